/*
 * A one-second coroutine arms a flag that Update checks each frame, and the virtual expire()
 * decides whether the object is hidden or destroyed.
 */
#include "battle/Deactivator.h"

#include "platform/core/Engine.h"

namespace battle {

void Deactivator::Start() {
    trigger = false;
    startCoroutine(armAfterOneSecond());
}

platform::Routine Deactivator::armAfterOneSecond() {
    co_await platform::WaitForSeconds(1.0f);
    trigger = true;
}

void Deactivator::Update() {
    if (trigger) expire();
}

void Deactivator::expire() { gameObject().setActive(false); }

void Destructor::expire() { scene().destroy(gameObject()); }

}  // namespace battle
