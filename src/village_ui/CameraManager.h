#pragma once
// The village camera and the player's pointer. One finger (or the left mouse button) taps items
// and the ground, drags the selected item and pans the view; two fingers (or the mouse wheel)
// zoom. What lies under the pointer is found by ray casts into the "BaseItemCollider" and
// "GroundCollider" layers, and what happened is raised as five events; the village core decides
// what a tap or a drag means. The manager also shakes its own object when a building falls.
//
// An item is moved in two gestures: a first tap selects it, and a press that starts on the
// selected item and moves at least `_minimumMoveDistanceForItemMove` on the ground drags it. A
// press that starts anywhere else pans the view once it has moved 1 world unit on the ground.
#include <functional>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"

class CameraBoundScript;

class CameraManager : public platform::Component {
public:
    // The record passed to every handler: the ground point and the item concerned.
    using CameraEvent = ::CameraEvent;
    // One of the camera's events: its handlers, run in the order they were added, each with the
    // event's record. An event without handlers is skipped.
    using Event = std::vector<std::function<void(const CameraEvent&)>>;
    // Which layer a ray test looks into.
    enum class RaycastTarget { BASE_ITEM = 0, GROUND = 1 };

    // Names of the two layers the pointer is tested against.
    static constexpr const char* kBaseItemLayer = "BaseItemCollider";
    static constexpr const char* kGroundLayer = "GroundCollider";
    // How far a ray from the camera reaches, in world units.
    static constexpr float kRayLength = 1000.0f;
    // Ground distance a press must move before it pans the view.
    static constexpr float kPanStartDistance = 1.0f;
    // Below this length a gliding view stops.
    static constexpr float kStopGlideSpeed = 0.05f;

    // The orthographic village camera that pan, zoom and clamping move; set by the scene. The
    // shake moves the manager's own object, so the camera is best that object's child.
    platform::Ref<platform::Camera> MainCamera;
    // The rectangle the view is kept inside; set by the scene (no clamping without one).
    platform::Ref<CameraBoundScript> bound;
    // The UI event system that answers whether the pointer is over a control; the one in charge
    // when not set.
    platform::Ref<platform::ui::EventSystem> eventSystem;

    // A release over an item: `baseItem` is the item, `point` zero.
    Event OnItemTap;
    // The first frame of a drag of the selected item: the ground point and the item.
    Event OnItemDragStart;
    // Every frame of the drag in which the pointer is at least the move distance from the press
    // point (the start frame included, after OnItemDragStart).
    Event OnItemDrag;
    // The release after a drag; the record is empty (no point, no item).
    Event OnItemDragStop;
    // A release over the ground and no item: the ground point, no item.
    Event OnTapGround;

    // Sentinel ground point meaning "the ray hit no ground".
    glm::vec3 positiveInfinityVector{std::numeric_limits<float>::infinity()};
    // Screen width over height in whole pixels, divided as integers (1920x1080 gives 1, 2400x1080
    // gives 2); the pinch zoom is divided by it. Worked out when the manager is made.
    float screenRatio = 1.0f;
    // World distance on the ground the pointer must move from the press point before the selected
    // item is dragged.
    float _minimumMoveDistanceForItemMove = 0.2f;
    // Largest and smallest orthographic size.
    float _maxZoomFactor = 30.0f;
    float _minZoomFactor = 3.0f;
    // Width of the elastic band inside each zoom limit: the size can be pushed into it and
    // springs back out.
    float _clampZoomOffset = 2.0f;
    // Radius of the shake displacement and remaining shake time; set by each shake request.
    float _shakeAmount = 5.0f;
    float _shakeDuration = 1.0f;

    CameraManager();

    // A short shake of half a unit for half a second (a building falling in a raid).
    void ShakeCamera();
    // Starts a shake, or renews the amount and duration of the one running.
    void ShakeCamera(float amount, float duration);
    // Pushes the camera back inside the bound rectangle; run after every camera move.
    void ClampCamera();

    // The item under a screen point (origin bottom-left), or nullptr.
    BaseItemScript* TryGetRaycastHitBaseItem(glm::vec2 screenPoint) const;
    // The ground point under a screen point, or `positiveInfinityVector` when there is none.
    glm::vec3 TryGetRaycastHitBaseGround(glm::vec2 screenPoint) const;

    // What the gestures stand at (the windows and the tests read them).
    bool isTappedBaseItem() const { return _isTappedBaseItem; }
    bool isDraggingBaseItem() const { return _isDraggingBaseItem; }
    bool isPanningScene() const { return _isPanningScene; }
    bool isZoomingStarted() const { return _isZoomingStarted; }
    bool isShaking() const { return _isShaking; }
    BaseItemScript* selectedBaseItem() const { return _selectedBaseItem.get(); }
    glm::vec3 panVelocity() const { return _panVelocity; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // The frame's steps, in the order they run.
    bool PointerIsOverUi() const;
    void UpdateBaseItemTap();
    void UpdateBaseItemMove();
    void UpdateGroundTap();
    void UpdateScenePan();
    void UpdateInertia();
    void UpdateSceneZoom(bool readInput);
    void CountPointers();

    bool Raycast(glm::vec2 screenPoint, RaycastTarget target, platform::RaycastHit& hit) const;
    bool IsGround(const glm::vec3& point) const;
    void MoveCamera(const glm::vec3& offset);
    static void Raise(const Event& event, const CameraEvent& record);
    platform::Routine Shake();

    int _baseItemLayerMask = 0;
    int _groundLayerMask = 0;

    glm::vec3 _tapItemStartPos{std::numeric_limits<float>::infinity()};
    glm::vec3 _tapGroundStartPosition{0.0f};
    bool _isTappedBaseItem = false;
    bool _isDraggingBaseItem = false;
    bool _isPanningScene = false;
    platform::Ref<BaseItemScript> _selectedBaseItem;
    platform::Ref<BaseItemScript> _tapStartRaycastedItem;
    bool _isDragItemStarted = false;
    int _previousTouchCount = 0;
    bool _touchCountChanged = false;
    glm::vec2 _touchPosition{0.0f};
    bool _canPan = false;
    bool _isPanningSceneStarted = false;
    glm::vec3 _touchPoint1{0.0f};
    glm::vec3 _touchPoint2{0.0f};
    bool _isZoomingStarted = false;
    float _previousPinchDistance = 0.0f;
    float _oldZoom = -1.0f;
    glm::vec3 _previousPanPoint{0.0f};
    glm::vec3 _panVelocity{0.0f};
    bool _isShaking = false;
    glm::vec3 _originalPos{0.0f};
};
