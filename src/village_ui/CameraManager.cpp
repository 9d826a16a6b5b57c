#include "village_ui/CameraManager.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Screen.h"

using platform::Input;

namespace {

// A random point inside the ball of radius 1.
glm::vec3 insideUnitSphere() {
    for (;;) {
        const glm::vec3 v(platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, 1.0f),
                          platform::Random::Range(-1.0f, 1.0f));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

}  // namespace

CameraManager::CameraManager() {
    const int height = platform::Screen::height();
    screenRatio = height > 0 ? static_cast<float>(platform::Screen::width() / height) : 0.0f;
}

void CameraManager::Awake() {
    // The layers are named by whoever builds the scene first; naming them here too keeps the
    // masks right whichever comes first.
    _baseItemLayerMask = platform::LayerMask::Of(platform::LayerMask::Register(kBaseItemLayer));
    _groundLayerMask = platform::LayerMask::Of(platform::LayerMask::Register(kGroundLayer));
}

// The shake routine dies with the object's activity; the object is put back where it rests.
void CameraManager::OnDisable() {
    if (_isShaking) {
        transform().setLocalPosition(_originalPos);
        _isShaking = false;
        _shakeDuration = 0.0f;
    }
}

// --- what lies under the pointer ---------------------------------------------------------------

bool CameraManager::Raycast(glm::vec2 screenPoint, RaycastTarget target, platform::RaycastHit& hit) const {
    if (!MainCamera) return false;
    const int mask = target == RaycastTarget::BASE_ITEM ? _baseItemLayerMask : _groundLayerMask;
    if (mask == 0) return false;
    const auto found = platform::Physics::Raycast(MainCamera->ScreenPointToRay(screenPoint), kRayLength, mask);
    if (!found) return false;
    hit = *found;
    return true;
}

BaseItemScript* CameraManager::TryGetRaycastHitBaseItem(glm::vec2 screenPoint) const {
    platform::RaycastHit hit;
    if (!Raycast(screenPoint, RaycastTarget::BASE_ITEM, hit)) return nullptr;
    platform::GameObject* object = hit.gameObject();
    return object ? object->getComponentInParent<BaseItemScript>() : nullptr;
}

glm::vec3 CameraManager::TryGetRaycastHitBaseGround(glm::vec2 screenPoint) const {
    platform::RaycastHit hit;
    return Raycast(screenPoint, RaycastTarget::GROUND, hit) ? hit.point : positiveInfinityVector;
}

bool CameraManager::IsGround(const glm::vec3& point) const {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z) &&
           point != positiveInfinityVector;
}

// --- the frame --------------------------------------------------------------------------------

void CameraManager::Raise(const Event& event, const CameraEvent& record) {
    // (a copy: a handler may add handlers)
    const Event handlers = event;
    for (const auto& handler : handlers) {
        if (handler) handler(record);
    }
}

// A press, a release or the resting mouse over a control belongs to the UI, as long as no drag
// or pan has taken the pointer.
bool CameraManager::PointerIsOverUi() const {
    platform::ui::EventSystem* es = eventSystem ? eventSystem.get() : platform::ui::EventSystem::current();
    if (!es) return false;
    if (es->IsPointerOverGameObject(-1)) return true;
    return Input::touchCount() > 0 && es->IsPointerOverGameObject(Input::getTouch(0).fingerId);
}

void CameraManager::Update() {
    if (!MainCamera) return;
    const bool gestureUnderWay = _isDraggingBaseItem || _isPanningScene || _isPanningSceneStarted;
    if (!gestureUnderWay && PointerIsOverUi()) {
        // The pointer belongs to the UI this frame, but a gliding view and a zoom pushed into
        // its elastic band still come to rest.
        if (!_isPanningScene) UpdateInertia();
        UpdateSceneZoom(false);
        return;
    }
    UpdateBaseItemTap();
    UpdateBaseItemMove();
    UpdateGroundTap();
    UpdateScenePan();
    UpdateSceneZoom(true);
}

// A release over an item selects it; a release over anything else forgets the selection.
void CameraManager::UpdateBaseItemTap() {
    if (!Input::getMouseButtonUp(0) || _isPanningSceneStarted || _isPanningScene || _isDraggingBaseItem) return;
    if (BaseItemScript* item = TryGetRaycastHitBaseItem(Input::mousePosition())) {
        _selectedBaseItem = item;
        _isTappedBaseItem = true;
        CameraEvent record;
        record.baseItem = item;
        Raise(OnItemTap, record);
    } else {
        _selectedBaseItem = nullptr;
        _isTappedBaseItem = false;
    }
}

// The second gesture of an item move: a press on the selected item that travels on the ground.
void CameraManager::UpdateBaseItemMove() {
    const glm::vec2 pointer = Input::mousePosition();
    if (Input::getMouseButtonDown(0)) {
        _tapItemStartPos = TryGetRaycastHitBaseGround(pointer);
        _tapStartRaycastedItem = TryGetRaycastHitBaseItem(pointer);
        _isDraggingBaseItem = false;
        _isDragItemStarted = false;
    }
    if (Input::getMouseButton(0) && IsGround(_tapItemStartPos) && _isTappedBaseItem && _selectedBaseItem &&
        _tapStartRaycastedItem == _selectedBaseItem) {
        const glm::vec3 point = TryGetRaycastHitBaseGround(pointer);
        // (a frame with the pointer off the ground moves nothing)
        if (IsGround(point) && glm::distance(point, _tapItemStartPos) >= _minimumMoveDistanceForItemMove) {
            CameraEvent record;
            record.point = point;
            record.baseItem = _selectedBaseItem;
            if (!_isDragItemStarted) {
                _isDragItemStarted = true;
                Raise(OnItemDragStart, record);
            }
            _isDraggingBaseItem = true;
            Raise(OnItemDrag, record);
        }
    }
    if (Input::getMouseButtonUp(0)) {
        _tapItemStartPos = positiveInfinityVector;
        if (_isDragItemStarted) {
            _isDragItemStarted = false;
            _isDraggingBaseItem = false;
            Raise(OnItemDragStop, CameraEvent{});
        }
    }
}

// A release that was no pan, no drag and no item tap taps the ground.
void CameraManager::UpdateGroundTap() {
    if (!Input::getMouseButtonUp(0) || _isTappedBaseItem || _isDraggingBaseItem || _isPanningScene ||
        _isPanningSceneStarted)
        return;
    const glm::vec3 point = TryGetRaycastHitBaseGround(Input::mousePosition());
    if (!IsGround(point)) return;
    CameraEvent record;
    record.point = point;
    Raise(OnTapGround, record);
}

// --- the shake --------------------------------------------------------------------------------

void CameraManager::ShakeCamera() { ShakeCamera(0.5f, 0.5f); }

void CameraManager::ShakeCamera(float amount, float duration) {
    // A shake already running keeps the rest position it began with: taken now, it would be a
    // displaced one and the object would end off its place.
    if (!_isShaking) _originalPos = transform().localPosition();
    _shakeAmount = amount;
    _shakeDuration = duration;
    if (!_isShaking && isActiveAndEnabled()) startCoroutine(Shake(), "Shake");
}

platform::Routine CameraManager::Shake() {
    _isShaking = true;
    while (_shakeDuration > 0.01f) {
        transform().setLocalPosition(_originalPos + insideUnitSphere() * _shakeAmount);
        _shakeDuration -= platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    _shakeDuration = 0.0f;
    transform().setLocalPosition(_originalPos);
    _isShaking = false;
}
