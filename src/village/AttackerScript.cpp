#include "village/AttackerScript.h"

#include <glm/geometric.hpp>

#include "village/BaseItemScript.h"
#include "village/GroundManager.h"
#include "village/VillageCore.h"
#include "village/WalkerScript.h"

using State = Common::State;

namespace {

constexpr float kNoDistance = 999999.0f;

// True when the cell holding `point` lies inside the item's footprint.
bool inFootprint(const BaseItemScript& item, glm::vec3 point) {
    const int n = static_cast<int>(item.GetSize().x);
    const int x = GroundGrid::ToCell(point.x) - item.GetPositionX();
    const int z = GroundGrid::ToCell(point.z) - item.GetPositionZ();
    return x >= 0 && x < n && z >= 0 && z < n;
}

bool sameCell(glm::vec3 a, glm::vec3 b) {
    return GroundGrid::ToCell(a.x) == GroundGrid::ToCell(b.x) && GroundGrid::ToCell(a.z) == GroundGrid::ToCell(b.z);
}

}  // namespace

void AttackerScript::SetData(BaseItemScript& baseItem) { _baseItem = &baseItem; }

void AttackerScript::AttackNearestTarget() {
    if (BaseItemScript* target = _GetNearestTargetItem()) Attack(target);
}

// Straight-line distance between item positions (the lower corners of their footprints); a later
// item replaces the best only when strictly nearer. Ownership is not looked at: a raid's village
// holds only the enemy's buildings. A building without health left is never chosen: the strike
// loop turns away from such a target at once, so choosing it again would start the loop anew
// without end.
BaseItemScript* AttackerScript::_GetNearestTargetItem() const {
    const BaseItemScript* unit = _baseItem.get();
    const village::VillageCore* manager = (_baseItem ? _baseItem->villageCore.get() : nullptr);
    if (!unit || !manager) return nullptr;
    BaseItemScript* best = nullptr;
    float bestDistance = kNoDistance;
    for (BaseItemScript* item : manager->items().all()) {
        if (item == unit || item->isCharacter() || item->isDestroyed || item->healthPoints <= 0.0f ||
            item->kindName() == "Wall")
            continue;
        const float distance = glm::distance(item->GetPosition(), unit->GetPosition());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = item;
        }
    }
    return best;
}

std::vector<glm::vec3> AttackerScript::ApproachCells(const BaseItemScript& target) {
    std::vector<glm::vec3> cells = target.GetOuterCells();
    if (cells.empty() && static_cast<int>(target.GetSize().x) == 1) {
        // A single cell: the corners of its far sides (its own cell is blocked).
        const auto x = static_cast<float>(target.GetPositionX());
        const auto z = static_cast<float>(target.GetPositionZ());
        cells = {{x, 0.0f, z + 1.0f}, {x + 1.0f, 0.0f, z}, {x + 1.0f, 0.0f, z + 1.0f}};
    }
    const GroundManager* ground = target.ground();
    std::erase_if(cells, [ground](glm::vec3 cell) {
        const int x = GroundGrid::ToCell(cell.x);
        const int z = GroundGrid::ToCell(cell.z);
        return !GroundGrid::Inside(x, z) || (ground && !ground->grid().pathNodeWithoutWall(x, z));
    });
    return cells;
}

// The unit walks to the edge cell of the target nearest to it. When a wall stands on that path
// the wall becomes the target first; with an attack range the unit stops as soon as the target
// is within it.
void AttackerScript::Attack(BaseItemScript* target) {
    BaseItemScript* unit = _baseItem.get();
    WalkerScript* walker = unit ? unit->Walker.get() : nullptr;
    if (!unit || !walker || unit->isDestroyed) return;
    walker->OnBetweenWalk = nullptr;
    if (!target) return;
    _currentTarget = target;
    if (_strike != 0) stopCoroutine(_strike);
    _strike = 0;

    const platform::Ref<AttackerScript> self(this);
    const std::vector<glm::vec3> cells = ApproachCells(*target);
    if (!cells.empty()) {
        float bestDistance = kNoDistance;
        for (const glm::vec3& cell : cells) {
            const float distance = glm::distance(cell, unit->GetPosition());
            if (distance < bestDistance) {
                bestDistance = distance;
                _currentTargetPoint = cell;
            }
        }
        walker->WalkToPosition(_currentTargetPoint);
        if (walker->isWalking()) {
            walker->OnFinishWalk = [self] {
                if (self) self->AttackLoop();
            };
            if (BaseItemScript* wall = walker->GetNearestWallOnPath()) _currentTarget = wall;
        } else if (sameCell(unit->GetPosition(), _currentTargetPoint)) {
            // Already standing where it would walk to.
            AttackLoop();
            return;
        }
    }
    walker->OnBetweenWalk = [self] {
        if (self) self->CheckTargetBeyondRange();
    };
    CheckTargetBeyondRange();
}

void AttackerScript::CheckTargetBeyondRange() {
    if (!TargetWithinReach()) return;
    if (BaseItemScript* unit = _baseItem.get(); unit && unit->Walker) unit->Walker->CancelWalk();
    AttackLoop();
}

// Within the kind's attack range of the target's centre, or about to step onto the target's cells.
bool AttackerScript::TargetWithinReach() const {
    const BaseItemScript* unit = _baseItem.get();
    const BaseItemScript* target = _currentTarget.get();
    if (!unit || !target || !unit->itemData) return false;
    const float range = unit->itemData->configuration.attackRange;
    if (range > 0.0f && glm::distance(unit->GetPosition(), target->GetCenterPosition()) <= range) return true;
    const WalkerScript* walker = unit->Walker.get();
    return walker && walker->isWalking() && !target->isCharacter() && inFootprint(*target, walker->targetPosition());
}

void AttackerScript::AttackLoop() {
    BaseItemScript* unit = _baseItem.get();
    if (!unit || unit->isDestroyed) return;
    BaseItemScript* target = _currentTarget.get();
    if (target && target->healthPoints > 0.0f) {
        unit->LookAt(*target);
        unit->SetState(State::ATTACK);
        if (_strike != 0) stopCoroutine(_strike);  // one strike at a time
        _strike = startCoroutine(StrikeRoutine(this));
        return;
    }
    unit->SetState(State::IDLE);
    if (unit->Walker) unit->Walker->OnFinishWalk = nullptr;
    AttackNearestTarget();
}

platform::Routine AttackerScript::StrikeRoutine(platform::Ref<AttackerScript> self) {
    co_await platform::WaitForSeconds(kStrikeSeconds);
    if (!self) co_return;
    BaseItemScript* unit = _baseItem.get();
    if (!unit || unit->isDestroyed) co_return;
    _strike = 0;
    if (BaseItemScript* target = _currentTarget.get()) target->OnReceiveHit(*unit);
    AttackLoop();
    _PlayHitSound();
}

void AttackerScript::_PlayHitSound() {
    const BaseItemScript* unit = _baseItem.get();
    village::VillageCore* manager = (_baseItem ? _baseItem->villageCore.get() : nullptr);
    if (!unit || !manager) return;
    const std::string& kind = unit->kindName();
    if (kind == "SwordMan")
        manager->effects().playSound("Sword");
    else if (kind == "Archer" || kind == "ArcherTower")
        manager->effects().playSound("Bow");
}
