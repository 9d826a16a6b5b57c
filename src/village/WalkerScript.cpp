#include "village/WalkerScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "village/BaseItemScript.h"
#include "village/GroundManager.h"
#include "village/VillageCore.h"

void WalkerScript::SetData(BaseItemScript& baseItem) {
    _baseItem = &baseItem;
    if (baseItem.itemData) _speed = baseItem.itemData->configuration.speed;
}

// At home every walk goes over the walls. In a raid the way around them is taken only when it is
// longer, by at most kMaxDetour; otherwise the unit walks through and breaks what stands in its way.
void WalkerScript::WalkToPosition(glm::vec3 position) {
    CancelWalk();
    BaseItemScript* item = _baseItem.get();
    GroundManager* ground = item ? item->ground() : nullptr;
    const village::VillageCore* manager = (_baseItem ? _baseItem->villageCore.get() : nullptr);
    if (!item || !ground || !manager) return;
    const glm::vec3 from = item->GetPosition();
    if (manager->gameMode() == Common::GameMode::NORMAL) {
        WalkThePath(ground->GetPath(from, position, false));
    } else if (manager->gameMode() == Common::GameMode::ATTACK) {
        const GroundPath through = ground->GetPath(from, position, false);
        const GroundPath around = ground->GetPath(from, position, true);
        WalkThePath(ChooseRaidPath(through, around));
    }
}

const GroundPath& WalkerScript::ChooseRaidPath(const GroundPath& throughWalls, const GroundPath& aroundWalls) {
    const float detour = aroundWalls.GetDistanceAlongPath() - throughWalls.GetDistanceAlongPath();
    return detour > 0.0f && detour <= kMaxDetour ? aroundWalls : throughWalls;
}

void WalkerScript::WalkThePath(const GroundPath& path) {
    if (path.nodes.empty()) {
        FinishWalk();
        return;
    }
    if (BaseItemScript* item = _baseItem.get()) item->SetState(Common::State::WALK);
    _path = path;
    _currentNodeIndex = 0;
    MoveToPosition(_path.nodes.front());
}

void WalkerScript::MoveToPosition(glm::vec3 position) {
    _isWalking = true;
    _targetPosition = position;
    if (BaseItemScript* item = _baseItem.get()) item->LookAt(position);
}

void WalkerScript::Update() {
    if (_isWalking) WalkUpdate();
}

// speed cells a second in a straight line, landing exactly on the node in the frame that would
// pass it.
void WalkerScript::WalkUpdate() {
    BaseItemScript* item = _baseItem.get();
    if (!item) return;
    const glm::vec3 position = item->GetPosition();
    const glm::vec3 toTarget = _targetPosition - position;
    const float distance = glm::length(toTarget);
    const float f = distance > 0.0f ? std::clamp(platform::Time::deltaTime() * _speed / distance, 0.0f, 1.0f) : 1.0f;
    glm::vec3 next = f >= 1.0f ? _targetPosition : position + f * toTarget;
    const glm::vec3 left = _targetPosition - next;
    const bool arrived = glm::dot(left, left) < 1e-10f;
    if (arrived) next = _targetPosition;  // exactly on the node, whatever the rounding
    item->SetPosition(next);
    item->UpdateConnectedItems();
    if (arrived) _WalkNextNode();
}

void WalkerScript::_WalkNextNode() {
    if (!_path.nodes.empty() && _currentNodeIndex < static_cast<int>(_path.nodes.size()) - 1) {
        ++_currentNodeIndex;
        MoveToPosition(_path.nodes[static_cast<size_t>(_currentNodeIndex)]);
        if (OnBetweenWalk) {
            const auto between = OnBetweenWalk;  // the action may order a new walk
            between();
        }
        return;
    }
    FinishWalk();
}

void WalkerScript::FinishWalk() {
    BaseItemScript* item = _baseItem.get();
    if (item) item->SetState(Common::State::IDLE);
    _isWalking = false;
    if (item) _targetPosition = item->GetPosition();
    // The between action is dropped before the finish action runs, so that a new walk the finish
    // action orders keeps the between action its caller attaches.
    OnBetweenWalk = nullptr;
    if (OnFinishWalk) {
        const auto finish = OnFinishWalk;  // the action may order a new walk, replacing itself
        finish();
    }
}

void WalkerScript::CancelWalk() {
    _isWalking = false;
    if (BaseItemScript* item = _baseItem.get()) _targetPosition = item->GetPosition();
    OnFinishWalk = nullptr;
    OnBetweenWalk = nullptr;
}

BaseItemScript* WalkerScript::GetNearestWallOnPath() const {
    const village::VillageCore* manager = (_baseItem ? _baseItem->villageCore.get() : nullptr);
    if (!manager) return nullptr;
    for (const glm::vec3& node : _path.nodes) {
        BaseItemScript* item = manager->items().at(node);
        if (item && !item->isDestroyed && item->kindName() == "Wall") return item;
    }
    return nullptr;
}
