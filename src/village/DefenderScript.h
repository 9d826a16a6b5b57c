#pragma once
// The raid companion of an item with a defence range (a tower, a cannon): every half second it
// looks for an enemy unit within its range and, once it has one, strikes it every second for its
// kind's hitPoints until the unit falls or leaves the range; then it looks again. It never strikes
// its own side nor a building, and it makes no sound.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class BaseItemScript;

class DefenderScript : public platform::Component {
public:
    // Seconds between two looks for a target, and between two strikes.
    static constexpr float kSearchSeconds = 0.5f;
    static constexpr float kStrikeSeconds = 1.0f;

    // Gives the defender its item and starts watching for attackers.
    void SetData(BaseItemScript& baseItem);
    // Looks again half a second from now (any look still waiting is dropped).
    void SearchForAttacker();
    // Takes a target in range and strikes it, or goes on looking.
    void Defend();
    // Strikes the target a second from now while it stands within range; otherwise looks again.
    void DefendLoop();
    // Among the enemy units within the defence range that still have health, the one that comes
    // last in the village's table; nullptr when there is none.
    BaseItemScript* _GetNearestTargetItem() const;

    // The unit being shot, and where it stood when it was chosen.
    BaseItemScript* currentTarget() const { return _currentTarget.get(); }
    glm::vec3 currentTargetPoint() const { return _currentTargetPoint; }

private:
    platform::Routine SearchRoutine();
    platform::Routine StrikeRoutine();
    bool InRange(const BaseItemScript& unit) const;

    platform::Ref<BaseItemScript> _baseItem;
    platform::Ref<BaseItemScript> _currentTarget;
    glm::vec3 _currentTargetPoint{0.0f};
    platform::RoutineId _searchRoutine = 0;
};
