#pragma once
// The raid companion of a deployed unit: it picks the nearest building that still stands, walks a
// grid path to a cell on that building's edge and strikes it once a second for its kind's
// hitPoints. A wall standing on the way is broken first. A unit with an attack range stops as
// soon as its target's centre is within that range; any unit stops in front of its target's
// cells rather than walk onto them, so a sword man strikes a wall from the cell before it.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class BaseItemScript;

class AttackerScript : public platform::Component {
public:
    // Seconds between two strikes; the first comes this long after the unit stops.
    static constexpr float kStrikeSeconds = 1.0f;

    // Gives the attacker its unit.
    void SetData(BaseItemScript& baseItem);
    // Picks the nearest standing building and goes for it; with none the unit stays where it is.
    void AttackNearestTarget();
    // Goes for this target: walks to the nearest cell on its edge, breaking the first wall on the
    // way, and strikes it there (or from where its range reaches).
    void Attack(BaseItemScript* target);
    // Run at every node of the walk: stops and strikes once the target is within reach.
    void CheckTargetBeyondRange();
    // Strikes the target a second from now while it stands; once it has fallen, the next target.
    void AttackLoop();
    // The nearest building of the village that still stands and has health left (units and walls
    // are never chosen); on equal distances the one earlier in the table. nullptr when none is left.
    BaseItemScript* _GetNearestTargetItem() const;

    // What the unit is going for now, and the cell it walks to.
    BaseItemScript* currentTarget() const { return _currentTarget.get(); }
    glm::vec3 currentTargetPoint() const { return _currentTargetPoint; }

    // The cells a unit may stand on to strike an item: the corners of its footprint's edge that a
    // unit can step on, in the item's outer-cell order (a single cell's free corners for a kind of
    // size 1). Cells off the ground or inside a building's blocked core are left out.
    static std::vector<glm::vec3> ApproachCells(const BaseItemScript& target);

private:
    platform::Routine StrikeRoutine(platform::Ref<AttackerScript> self);
    bool TargetWithinReach() const;
    void _PlayHitSound();

    platform::Ref<BaseItemScript> _baseItem;
    platform::Ref<BaseItemScript> _currentTarget;
    glm::vec3 _currentTargetPoint{0.0f};
    platform::RoutineId _strike = 0;
};
