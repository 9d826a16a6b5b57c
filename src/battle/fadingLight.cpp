/*
 * Takes deltaTime / duration off the light's intensity each frame while it is above 0; a duration
 * of 0 or less leaves the light unchanged.
 */
#include "battle/fadingLight.h"

#include "platform/core/Time.h"

namespace battle {

void fadingLight::Start() { lt = getComponent<platform::Light>(); }

void fadingLight::Update() {
    if (lt && lt->intensity > 0.0f && duration > 0.0f) lt->intensity -= platform::Time::deltaTime() / duration;
}

}  // namespace battle
