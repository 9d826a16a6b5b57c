#pragma once
// The walking companion of every village item. Given a destination it asks the ground for a path,
// turns the item to face each step, moves it along the path at the kind's speed in cells per
// second, switches its state between WALK and IDLE, and tells whoever ordered the walk when a node
// is reached and when the walk is over. In a raid it decides whether a unit goes around the
// enemy walls (at most 4 cells longer) or straight through them.
//
// Callers order the walk first and attach their actions afterwards: ordering a walk clears both.
#include <functional>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "village/GroundGrid.h"

class BaseItemScript;

class WalkerScript : public platform::Component {
public:
    // How much longer the way around the walls may be before a raider walks through them.
    static constexpr float kMaxDetour = 4.0f;

    // Run when a walk ends at its last node (kept after it runs).
    std::function<void()> OnFinishWalk;
    // Run each time an intermediate node is reached.
    std::function<void()> OnBetweenWalk;

    // Takes the item and its kind's speed.
    void SetData(BaseItemScript& baseItem);
    // Orders a walk to a point; see the .cpp for the raid's choice of path.
    void WalkToPosition(glm::vec3 position);
    // Walks a given path; a path without nodes ends the walk at once.
    void WalkThePath(const GroundPath& path);
    // The raid's choice: the way around the walls when it is longer by more than 0 and at most
    // kMaxDetour, else the way through them. A path without nodes has length 0.
    static const GroundPath& ChooseRaidPath(const GroundPath& throughWalls, const GroundPath& aroundWalls);
    // Heads straight for one point.
    void MoveToPosition(glm::vec3 position);
    // Stops where the item stands and forgets both actions; the state is left as it is.
    void CancelWalk();
    // Ends the walk: IDLE, then the finish action.
    void FinishWalk();
    // The first intact wall standing on a node of the last path that started, or nullptr.
    BaseItemScript* GetNearestWallOnPath() const;

    // What the walk is doing now: under way, at what pace, along which path, toward which node.
    bool isWalking() const { return _isWalking; }
    float speed() const { return _speed; }
    const GroundPath& path() const { return _path; }
    int currentNodeIndex() const { return _currentNodeIndex; }
    glm::vec3 targetPosition() const { return _targetPosition; }

protected:
    void Update() override;

private:
    void WalkUpdate();
    void _WalkNextNode();

    platform::Ref<BaseItemScript> _baseItem;
    float _speed = 5.0f;
    glm::vec3 _targetPosition{0.0f};
    bool _isWalking = false;
    GroundPath _path;
    int _currentNodeIndex = 0;
};
