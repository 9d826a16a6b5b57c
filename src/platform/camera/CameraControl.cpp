/*
 * Keeps a group of targets in view by moving a rig towards their average position and fitting the
 * zoom to the farthest of them. Each fixed step moves the rig, then eases the size towards what
 * the targets need and passes it to applyZoom. The smoothing keeps its velocities between steps,
 * so motion carries on evenly.
 */
#include "platform/camera/CameraControl.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Screen.h"

namespace platform {

void CameraControl::Awake() { applyZoom(); }

void CameraControl::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    move(dt);
    zoom(dt);
}

void CameraControl::setSize(float s) {
    size_ = s;
    applyZoom();
}

glm::vec3 CameraControl::desiredPosition() const {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (const Ref<GameObject>& target : m_Targets) {
        GameObject* go = target.get();
        if (!go || !go->activeInHierarchy()) continue;
        sum += go->transform().position();
        ++n;
    }
    const glm::vec3 here = transform().position();
    // With no active target the rig stays where it is, and the division by zero is avoided.
    if (n == 0) return here;
    glm::vec3 average = sum / static_cast<float>(n);
    average.y = here.y;
    return average;
}

float CameraControl::viewAspect() const {
    if (aspect > 0.0f) return aspect;
    if (Screen::height() > 0 && Screen::width() > 0) return static_cast<float>(Screen::width()) / Screen::height();
    return 16.0f / 9.0f;
}

float CameraControl::requiredSize() const {
    const Transform& rig = transform();
    // Measured from where the rig is heading, not where it is now, so the size fits once it
    // arrives.
    const glm::vec3 desiredLocal = rig.inverseTransformPoint(desiredPosition());
    const float a = viewAspect();
    float s = 0.0f;
    for (const Ref<GameObject>& target : m_Targets) {
        GameObject* go = target.get();
        if (!go || !go->activeInHierarchy()) continue;
        const glm::vec3 toTarget = rig.inverseTransformPoint(go->transform().position()) - desiredLocal;
        s = std::max(s, std::abs(toTarget.y));
        // The size is half the view's height, so sideways offsets are divided by the aspect: 16
        // units at 16:9 need a size of 9.
        s = std::max(s, std::abs(toTarget.x) / a);
    }
    s += m_ScreenEdgeBuffer;
    return std::max(s, m_MinSize);
}

void CameraControl::move(float dt) {
    transform().setPosition(smoothDamp(transform().position(), desiredPosition(), moveVelocity_, m_DampTime, dt));
}

void CameraControl::zoom(float dt) {
    size_ = smoothDamp(size_, requiredSize(), zoomSpeed_, m_DampTime, dt);
    applyZoom();
}

void CameraControl::SetStartPositionAndSize() {
    transform().setPosition(desiredPosition());
    size_ = requiredSize();
    // Left-over velocity would make the next step drift away from the position just set.
    moveVelocity_ = glm::vec3(0.0f);
    zoomSpeed_ = 0.0f;
    applyZoom();
}

void CameraControl::applyZoom() {
    if (zoomMode == ZoomMode::OrthographicSize) {
        if (applySize) applySize(size_);
        return;
    }
    GameObject* cam = m_Camera.get();
    if (!cam && transform().childCount() > 0) cam = &transform().GetChild(0)->gameObject();
    if (!cam) return;
    // The clamp keeps the tangent above zero and finite for the division below. A size of 10 at 60
    // degrees puts the camera at z of about -17.3.
    const float half = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f;
    const float z = -size_ / std::tan(half);
    glm::vec3 local = cam->transform().localPosition();
    // The first write, or a different camera, sets z outright; later ones add only the change.
    // With z going from -17 to -18, a camera shaken to -16.5 lands on -17.5.
    if (!wroteZ_ || zoomedCamera_.get() != cam)
        local.z = z;
    else
        local.z += z - writtenZ_;  // keeps offsets others add (a shake)
    cam->transform().setLocalPosition(local);
    writtenZ_ = z;
    wroteZ_ = true;
    zoomedCamera_ = cam;
}

}  // namespace platform
