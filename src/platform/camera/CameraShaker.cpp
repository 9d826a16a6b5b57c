/*
 * Sums fading noise shakes once a frame and lays the result on the object's local pose. LateUpdate
 * takes the previous offset out, ages each shake, adds up their noise, drops the finished ones and
 * applies the new sum. appliedPos_ and appliedRot_ record what is on the transform now, so they
 * must change together with it. Awake registers the shaker for instance(), and disabling or
 * destroying it takes the offset out.
 */
#include "platform/camera/CameraShaker.h"

#include "platform/core/Motion.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

Ref<CameraShaker>& instanceRef() {
    static Ref<CameraShaker> instance;
    return instance;
}

}  // namespace

CameraShaker* CameraShaker::instance() { return instanceRef().get(); }

void CameraShaker::Awake() { instanceRef() = this; }

void CameraShaker::OnDestroy() {
    removeOffset();
    // A newer shaker may have registered since, and destroying the older one must not unregister
    // it.
    if (instanceRef().get() == this) instanceRef().reset();
}

void CameraShaker::OnDisable() { removeOffset(); }

void CameraShaker::shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    if (Motion::reduced()) return;  // the player asked for a still camera
    Shake s;
    s.magnitude = magnitude;
    s.roughness = std::max(0.0f, roughness);
    s.fadeIn = std::max(0.0f, fadeInTime);
    s.fadeOut = std::max(0.0f, fadeOutTime);
    // Each shake starts at its own place in the noise, the same from run to run.
    s.tick = 17.31f + 37.77f * static_cast<float>(++shakeCounter_);
    shakes_.push_back(s);
}

void CameraShaker::removeOffset() {
    Transform& t = transform();
    t.setLocalPosition(t.localPosition() - appliedPos_);
    // LateUpdate multiplies the offset on the right, so its inverse must also go on the right to
    // cancel it.
    t.setLocalRotation(t.localRotation() * glm::inverse(glm::quat(glm::radians(appliedRot_))));
    // Zeroed so that a second call in a row, as when OnDestroy follows OnDisable, takes nothing
    // out again.
    appliedPos_ = glm::vec3(0.0f);
    appliedRot_ = glm::vec3(0.0f);
}

void CameraShaker::LateUpdate() {
    removeOffset();
    const float dt = Time::deltaTime();
    glm::vec3 pos(0.0f), rot(0.0f);
    for (Shake& s : shakes_) {
        s.age += dt;
        s.tick += dt * s.roughness;
        float fade;
        // With fadeIn 1 and fadeOut 2, age 0.5 gives 0.5 and age 2 gives 0.5 again. A fade time of
        // 0 skips its own division.
        if (s.age < s.fadeIn)
            fade = s.age / s.fadeIn;
        else if (s.fadeOut > 0.0f)
            fade = 1.0f - (s.age - s.fadeIn) / s.fadeOut;
        else
            fade = 0.0f;
        fade = std::clamp(fade, 0.0f, 1.0f);
        // Smooth noise in -0.5..0.5 on three independent tracks.
        const glm::vec3 noise(glm::perlin(glm::vec2(s.tick, 0.0f)), glm::perlin(glm::vec2(0.0f, s.tick)),
                              glm::perlin(glm::vec2(s.tick, s.tick)));
        const glm::vec3 amount = noise * 0.5f * s.magnitude * fade;
        pos += amount * defaultPosInfluence;
        rot += amount * defaultRotInfluence;
    }
    shakes_.erase(
        std::remove_if(shakes_.begin(), shakes_.end(), [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; }),
        shakes_.end());
    if (shakes_.empty()) return;  // at rest: nothing applied
    Transform& t = transform();
    t.setLocalPosition(t.localPosition() + pos);
    t.setLocalRotation(t.localRotation() * glm::quat(glm::radians(rot)));
    appliedPos_ = pos;
    appliedRot_ = rot;
}

}  // namespace platform
