/*
 * Runs a defending item's cycle of waiting, looking and striking, built from coroutines that call
 * back into plain methods. SetData must come first, since a search without an item simply ends. A
 * search either takes a target and enters the strike loop or schedules the next search, and the
 * loop returns to searching once the target has fallen or is gone. A destroyed item schedules
 * nothing more.
 */
#include "village/DefenderScript.h"

#include <glm/geometric.hpp>

#include "village/BaseItemScript.h"
#include "village/VillageCore.h"

using State = Common::State;

void DefenderScript::SetData(BaseItemScript& baseItem) {
    _baseItem = &baseItem;
    SearchForAttacker();
}

void DefenderScript::SearchForAttacker() {
    if (_searchRoutine != 0) stopCoroutine(_searchRoutine);
    _searchRoutine = startCoroutine(SearchRoutine());
}

platform::Routine DefenderScript::SearchRoutine() {
    co_await platform::WaitForSeconds(kSearchSeconds);
    // Cleared before Defend, which may call SearchForAttacker: with the old id still set, that
    // call would stop the very routine it runs in.
    _searchRoutine = 0;
    BaseItemScript* item = _baseItem.get();
    if (!item || item->isDestroyed) co_return;
    // Idle comes first because Defend may switch to ATTACK at once.
    item->SetState(State::IDLE);
    Defend();
}

void DefenderScript::Defend() {
    BaseItemScript* target = _GetNearestTargetItem();
    if (!target) {
        SearchForAttacker();
        return;
    }
    _currentTarget = target;
    _currentTargetPoint = target->GetPosition();
    DefendLoop();
}

bool DefenderScript::InRange(const BaseItemScript& unit) const {
    const BaseItemScript* item = _baseItem.get();
    return item && item->itemData &&
           glm::distance(unit.GetPosition(), item->GetPosition()) <= item->itemData->configuration.defenceRange;
}

// Not the nearest: the last unit in range in table order, which is the one deployed last.
BaseItemScript* DefenderScript::_GetNearestTargetItem() const {
    const BaseItemScript* item = _baseItem.get();
    const village::VillageCore* manager = (_baseItem ? _baseItem->villageCore.get() : nullptr);
    if (!item || !manager) return nullptr;
    BaseItemScript* chosen = nullptr;
    for (BaseItemScript* other : manager->items().all()) {
        if (other->ownedItem == item->ownedItem || other == item || !other->isCharacter() ||
            other->healthPoints == 0.0f) {
            continue;
        }
        if (InRange(*other)) chosen = other;
    }
    return chosen;
}

// Once it has a target the defender stays on it until it falls, even when it walks out of range:
// a tower that has taken aim keeps shooting.
void DefenderScript::DefendLoop() {
    BaseItemScript* item = _baseItem.get();
    BaseItemScript* target = _currentTarget.get();
    if (!item || item->isDestroyed) return;
    if (target && target->healthPoints > 0.0f) {
        item->SetState(State::ATTACK);
        item->LookAt(*target);
        // Each routine lands one strike and returns through DefendLoop. Counted from SetData, a
        // unit already in range is found at 0.5 seconds and hit at about 1.5, then 2.5.
        startCoroutine(StrikeRoutine());
        return;
    }
    SearchForAttacker();
}

platform::Routine DefenderScript::StrikeRoutine() {
    // The component may be gone after the wait, so this reference is tested before any member is
    // read.
    const platform::Ref<DefenderScript> self(this);
    co_await platform::WaitForSeconds(kStrikeSeconds);
    if (!self) co_return;
    BaseItemScript* item = _baseItem.get();
    if (!item || item->isDestroyed) co_return;
    BaseItemScript* target = _currentTarget.get();
    if (target) target->OnReceiveHit(*item);
    DefendLoop();
}
