// How the village camera moves: the pan that keeps the grabbed ground point under the finger, the
// glide after it, the pinch and wheel zoom with their elastic band, and the clamp to the bound.
#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"
#include "village_ui/CameraBoundScript.h"
#include "village_ui/CameraManager.h"

using platform::Input;
using platform::TouchPhase;

namespace {

// The fraction of the way a value moves toward its rest in this frame: twice the frame time.
float settleFraction() { return std::clamp(2.0f * platform::Time::deltaTime(), 0.0f, 1.0f); }

}  // namespace

// How many pointers are down and where the pan reads them: the mouse, the single touch, or the
// midpoint of the first two. A lifted first finger counts as none.
void CameraManager::CountPointers() {
    _touchCountChanged = false;
    const int touches = Input::touchCount();
    int count = 0;
    if (touches > 0) {
        const TouchPhase first = Input::getTouch(0).phase;
        if (first != TouchPhase::Ended && first != TouchPhase::Canceled) {
            count = touches;
            _touchPosition = touches == 1 ? Input::getTouch(0).position
                                          : (Input::getTouch(0).position + Input::getTouch(1).position) * 0.5f;
        }
    } else {
        count = Input::getMouseButtonDown(0) || Input::getMouseButton(0) ? 1 : 0;
        _touchPosition = Input::mousePosition();
    }
    if (count != 0 && count != _previousTouchCount) _touchCountChanged = true;
    _canPan = count > 0;
    _previousTouchCount = count;
}

void CameraManager::UpdateScenePan() {
    CountPointers();
    if (_isDraggingBaseItem) return;
    if (_touchCountChanged) _tapGroundStartPosition = TryGetRaycastHitBaseGround(_touchPosition);
    if (_canPan) {
        const glm::vec3 point = TryGetRaycastHitBaseGround(_touchPosition);
        // A pointer off the ground grabs nothing and moves nothing; the ground it reaches next
        // is grabbed where it is, so the view never jumps.
        if (IsGround(point)) {
            if (_touchCountChanged || !IsGround(_previousPanPoint)) _previousPanPoint = point;
            if (!IsGround(_tapGroundStartPosition)) _tapGroundStartPosition = point;
            if (!_isPanningSceneStarted && glm::distance(_tapGroundStartPosition, point) >= kPanStartDistance) {
                _previousPanPoint = point;
                _isPanningSceneStarted = true;
            }
            if (_isPanningSceneStarted) {
                // The grabbed point is kept, so it stays under the finger as the finger moves.
                _isPanningScene = true;
                const glm::vec3 offset = _previousPanPoint - point;
                _panVelocity = offset;
                MoveCamera(offset);
            }
        }
    } else {
        _isPanningScene = false;
        _isPanningSceneStarted = false;
    }
    if (!_isPanningScene) UpdateInertia();
}

// The view glides on with the last pan frame's displacement, fading at twice the frame time.
void CameraManager::UpdateInertia() {
    if (glm::length(_panVelocity) < kStopGlideSpeed) {
        _panVelocity = glm::vec3(0.0f);
        return;
    }
    _panVelocity = glm::mix(_panVelocity, glm::vec3(0.0f), settleFraction());
    MoveCamera(_panVelocity);
}

void CameraManager::MoveCamera(const glm::vec3& offset) {
    platform::Transform& t = MainCamera->transform();
    t.setLocalPosition(t.localPosition() + offset);
    ClampCamera();
}

// The wheel and the pinch change the orthographic size; near each limit the size is pulled back
// out of the elastic band. Without input (the pointer over the UI) only the band acts.
void CameraManager::UpdateSceneZoom(bool readInput) {
    if (_isDraggingBaseItem) return;
    platform::Camera& camera = *MainCamera;
    const float size = camera.orthographicSize;
    const float wheel = readInput ? Input::getAxis("Mouse ScrollWheel") : 0.0f;
    float zoom = wheel == 0.0f ? size : size - wheel;

    const int touches = Input::touchCount();
    // A pinch lasts while exactly two fingers are down: with one finger left its last two ground
    // points would stay apart as they were and the view would zoom on by itself every frame.
    if (touches != 2 || !readInput) _isZoomingStarted = false;
    if (readInput && touches == 2) {
        const glm::vec3 p1 = TryGetRaycastHitBaseGround(Input::getTouch(0).position);
        const glm::vec3 p2 = TryGetRaycastHitBaseGround(Input::getTouch(1).position);
        if (IsGround(p1) && IsGround(p2)) {
            _touchPoint1 = p1;
            _touchPoint2 = p2;
            if (!_isZoomingStarted) {
                _isZoomingStarted = true;
                _previousPinchDistance = glm::distance(p1, p2);
            }
            // The starting distance is kept: the size changes until the ground under the fingers
            // is as far apart as when they landed, so the ground follows the fingers.
            const float ratio = std::max(screenRatio, 1.0f);
            zoom = size + (_previousPinchDistance - glm::distance(_touchPoint1, _touchPoint2)) / (2.0f * ratio);
        }
    }

    zoom -= wheel;  // (one wheel step changes the size by twice its value)
    zoom = std::clamp(zoom, _minZoomFactor, _maxZoomFactor);
    if (zoom < _minZoomFactor + _clampZoomOffset) {
        zoom = glm::mix(zoom, _minZoomFactor + _clampZoomOffset, settleFraction());
    } else if (zoom > _maxZoomFactor - _clampZoomOffset) {
        zoom = glm::mix(zoom, _maxZoomFactor - _clampZoomOffset, settleFraction());
    }
    if (zoom == _oldZoom) return;
    camera.orthographicSize = zoom;
    ClampCamera();
    _oldZoom = zoom;
}

// Keeps the bound's corners at or beyond the screen's edges. k is world units per pixel; the
// vertical corrections run along the ground diagonal, the screen's vertical for this camera.
// Each is a one-step estimate that the next frame refines.
void CameraManager::ClampCamera() {
    const CameraBoundScript* rectangle = bound.get();
    if (!rectangle || !MainCamera) return;
    platform::Camera& camera = *MainCamera;
    platform::Transform& t = camera.transform();
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    if (height <= 0.0f) return;
    const float k = 2.0f * camera.orthographicSize / height;

    const glm::vec3 topLeft = camera.WorldToScreenPoint(rectangle->CameraClampTopLeftPosition);
    glm::vec3 position = t.localPosition();
    if (topLeft.x > 0.0f) position += t.right() * (k * topLeft.x);
    if (topLeft.y < height) {
        const float d = k * (height - topLeft.y);
        position.x -= d;
        position.z -= d;
    }
    t.setLocalPosition(position);

    const glm::vec3 bottomRight = camera.WorldToScreenPoint(rectangle->CameraClampBottomRightPosition);
    position = t.localPosition();
    if (bottomRight.x < width) position += t.right() * (k * (bottomRight.x - width));
    if (bottomRight.y > 0.0f) {
        const float d = k * bottomRight.y;
        position.x += d;
        position.z += d;
    }
    t.setLocalPosition(position);
}
