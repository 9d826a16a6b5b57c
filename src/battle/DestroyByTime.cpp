/*
 * Subtracts each frame's time from lifetime and destroys the object at zero or below.
 */
#include "battle/DestroyByTime.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace battle {

void DestroyByTime::Update() {
    lifetime -= platform::Time::deltaTime();
    if (lifetime <= 0.0f) scene().destroy(gameObject());
}

}  // namespace battle
