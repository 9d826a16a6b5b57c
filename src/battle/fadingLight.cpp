#include "battle/fadingLight.h"

#include "platform/core/Motion.h"
#include "platform/core/Time.h"

namespace battle {

// With reduced motion the light does not flash at all.
void fadingLight::Start() {
    lt = getComponent<platform::Light>();
    if (lt && platform::Motion::reduced()) lt->intensity = 0.0f;
}

void fadingLight::Update() {
    if (lt && lt->intensity > 0.0f && duration > 0.0f) lt->intensity -= platform::Time::deltaTime() / duration;
}

}  // namespace battle
