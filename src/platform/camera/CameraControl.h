#pragma once
// The two-target follow camera of the battle: keeps every active target in view. Each physics
// step (FixedUpdate) the rig (this object) glides toward the targets' average position (its own
// height kept) and the zoom glides to the size that frames them all, both smoothed over
// m_DampTime seconds. SetStartPositionAndSize() jumps to that framing at once.
//
// The frame is measured in the rig's own space: the size is half the visible height needed, that
// is the largest of every target's vertical offset and horizontal offset / aspect, plus
// m_ScreenEdgeBuffer, and never below m_MinSize. The size is kept in `size()` and applied by the
// zoom mode: OrthographicSize hands it to `applySize` (which the scene wires to its camera's
// orthographic size); Distance moves the camera child (`m_Camera`, else the first child) back
// along its local z so a perspective camera of `fieldOfView` sees that half-height. The distance
// is applied as a change of the child's z, so a CameraShaker on the same child keeps working.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class CameraControl : public Component {
public:
    enum class ZoomMode { OrthographicSize, Distance };

    // Seconds the camera takes to settle on a new framing.
    float m_DampTime = 0.2f;
    // Space kept between the outermost target and the edge of the view, world units.
    float m_ScreenEdgeBuffer = 4.0f;
    // The closest zoom: the size never goes below this.
    float m_MinSize = 6.5f;
    // What to keep in view; missing or inactive targets are skipped.
    std::vector<Ref<GameObject>> m_Targets;
    // The camera object under the rig (Distance mode); the first child when unset.
    Ref<GameObject> m_Camera;

    ZoomMode zoomMode = ZoomMode::OrthographicSize;
    // Width over height of the view; 0 takes the screen's.
    float aspect = 0.0f;
    // Vertical field of view in degrees (Distance mode).
    float fieldOfView = 60.0f;
    // Receives the size in OrthographicSize mode.
    std::function<void(float)> applySize;

    // Jumps to the framing of the targets at once (no smoothing).
    void SetStartPositionAndSize();
    // The current size (half the visible height) and the framing the camera is moving toward.
    float size() const { return size_; }
    void setSize(float s);
    glm::vec3 desiredPosition() const;
    float requiredSize() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void move(float dt);
    void zoom(float dt);
    void applyZoom();
    float viewAspect() const;

    float size_ = 6.5f;
    float writtenZ_ = 0.0f;  // the camera child's z as the zoom last set it (Distance mode)
    bool wroteZ_ = false;
    Ref<GameObject> zoomedCamera_;
    float zoomSpeed_ = 0.0f;
    glm::vec3 moveVelocity_{0.0f};
};

}  // namespace platform
