#pragma once
// The rectangle the village camera may show, placed in the scene: its size is centred on the
// object and turned by the object's rotation and scale, and its two corners are what the camera
// manager keeps at or beyond the screen's edges.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

// A rectangle: position and size. The bound uses only the size.
struct BoundRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class CameraBoundScript : public platform::Component {
public:
    // World position of the top-left corner of the allowed view.
    glm::vec3 CameraClampTopLeftPosition{0.0f};
    // World position of the bottom-right corner.
    glm::vec3 CameraClampBottomRightPosition{0.0f};

    // The size of the allowed view area, centred on the object.
    const BoundRect& Bound() const { return _Bound; }
    // Sets the size and works the corners out again.
    void setBound(const BoundRect& bound);
    // Works the corners out from the object's placement: with o the local vector (-width/2,
    // +height/2, 0) turned by the object's rotation and scale, top-left = position + o and
    // bottom-right = position - o.
    void _UpdateBoundPositions();

protected:
    void Awake() override;
    // At the end of a frame in which the object was moved, turned or scaled, the corners follow.
    void LateUpdate() override;

private:
    BoundRect _Bound;
    glm::mat4 _placement{0.0f};  // the object's world placement when the corners were last worked out
};
