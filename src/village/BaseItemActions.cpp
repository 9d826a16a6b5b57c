// The companion items, the builder's work, the stroll of idle units and the joints of walls.
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "village/BaseItemScript.h"
#include "village/GroundManager.h"
#include "village/VillageCore.h"
#include "village/WalkerScript.h"

using State = Common::State;

namespace {

constexpr int kTowerTopId = 1502;
constexpr int kBuilderId = 3823;
constexpr float kTowerTopHeight = 1.2f;
constexpr float kHammerSeconds = 2.0f;
constexpr float kStrollPauseSeconds = 3.0f;

std::string cellText(glm::vec3 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.z)) + ")";
}

}  // namespace

void BaseItemScript::UpdateConnectedItems() {
    village::VillageCore* manager = villageCore.get();
    if (!manager || !itemData) return;
    const std::string& name = kindName();
    if (name == "Tower") {
        // The top piece sits on the tower's centre, 1.2 up, and mirrors its state and facing.
        if (connectedItems.empty()) {
            BaseItemScript* made = manager->items().add({.kindId = kTowerTopId, .owned = ownedItem});
            if (!made) return;
            connectedItems.emplace_back(made);
        }
        BaseItemScript* top = connectedItems.front().get();
        if (!top) return;
        const glm::vec3 size = GetSize();
        top->SetPosition(GetPosition() + glm::vec3(size.x / 2.0f, kTowerTopHeight, size.z / 2.0f));
        top->SetState(state);
        top->direction = direction;
        top->UpdateConnectedItems();
    } else if (name == "BuilderHut") {
        // While the hut is carried about, its builder waits; it comes over once the hut is set down.
        if (manager->gameMode() != Common::GameMode::NORMAL || manager->selection().selected() == this) return;
        if (connectedItems.empty()) {
            BaseItemScript* builder = manager->items().add({.kindId = kBuilderId, .owned = ownedItem});
            if (!builder) return;
            // With no front cell on the ground the builder stands at its hut.
            builder->SetPosition(GetRandomFrontCellPosition().value_or(GetPosition()));
            connectedItems.emplace_back(builder);
            builder->connectedItems.emplace_back(this);
        }
        if (BaseItemScript* builder = connectedItems.front().get()) builder->ReturnBuilder();
    }
}

void BaseItemScript::BuilderAction(BaseItemScript& building) {
    if (!isCharacter()) return;
    buildingItem = &building;
    _buildStartTime = platform::Time::time();
    platform::log("Builder goes to the building at " + cellText(building.GetPosition()));
    WalkToBuildingSite(building);
}

// To a random front cell of the building, with BuilderLoop when the walk ends. A builder that
// cannot walk there (no front cell on the ground, or none it can reach) works where it stands.
void BaseItemScript::WalkToBuildingSite(BaseItemScript& building) {
    if (!Walker) return;
    if (auto cell = building.GetRandomFrontCellPosition()) Walker->WalkToPosition(*cell);
    if (!Walker->isWalking()) {
        BuilderLoop();
        return;
    }
    const platform::Ref<BaseItemScript> self(this);
    Walker->OnFinishWalk = [self] {
        if (self) self->BuilderLoop();
    };
}

// The work: hammer for 2 seconds, walk to another front cell, again, until the building's build
// time is over; then home.
void BaseItemScript::BuilderLoop() {
    if (!Walker) return;
    BaseItemScript* building = buildingItem.get();
    if (building && building->itemData &&
        building->itemData->configuration.buildTime >= platform::Time::time() - _buildStartTime) {
        startCoroutine(BuilderWorkRoutine(this));
        return;
    }
    buildingItem.reset();
    Walker->OnFinishWalk = nullptr;
    ReturnBuilder();
}

platform::Routine BaseItemScript::BuilderWorkRoutine(platform::Ref<BaseItemScript> self) {
    if (BaseItemScript* building = buildingItem.get()) {
        LookAt(*building);
        SetState(State::ATTACK);
    }
    co_await platform::WaitForSeconds(kHammerSeconds);
    if (!self || !Walker) co_return;
    BaseItemScript* building = buildingItem.get();
    if (building) {
        WalkToBuildingSite(*building);
    } else {
        BuilderLoop();
    }
}

void BaseItemScript::ReturnBuilder() {
    if (kindName() != "Builder" || buildingItem || !Walker) return;
    BaseItemScript* hut = connectedItems.empty() ? nullptr : connectedItems.front().get();
    if (!hut) return;
    const auto cell = hut->GetRandomFrontCellPosition();
    if (!cell) {
        // No front cell of the hut lies on the ground: the builder stays where it is.
        SetState(State::IDLE);
        return;
    }
    Walker->WalkToPosition(*cell);
    const platform::Ref<BaseItemScript> self(this);
    Walker->OnFinishWalk = [self] {
        if (self) self->_OnFinishWalkReturnBuilder();
    };
}

void BaseItemScript::_OnFinishWalkReturnBuilder() {
    SetState(State::IDLE);
    if (Walker) Walker->OnFinishWalk = nullptr;
}

void BaseItemScript::AbandonBuilding() {
    if (!buildingItem) return;
    buildingItem.reset();
    stopAllCoroutines();
    if (Walker) Walker->CancelWalk();
    SetState(State::IDLE);
    ReturnBuilder();
}

void BaseItemScript::WalkRandom(BaseItemScript* parentItem) {
    if (!isCharacter()) return;
    stopAllCoroutines();
    _randomWalkParentItem = parentItem;
    _strollingWithoutParent = parentItem == nullptr;
    WalkToRandomPlace();
}

void BaseItemScript::WalkRandomLoop() { startCoroutine(WalkRandomRoutine(this)); }

platform::Routine BaseItemScript::WalkRandomRoutine(platform::Ref<BaseItemScript> self) {
    co_await platform::WaitForSeconds(kStrollPauseSeconds);
    if (self) WalkToRandomPlace();
}

// A cell of the parent's footprint, or a free cell anywhere without a parent. A parent that has
// been removed ends the stroll.
void BaseItemScript::WalkToRandomPlace() {
    if (!Walker) return;
    std::optional<glm::vec3> destination;
    if (const BaseItemScript* parent = _randomWalkParentItem.get()) {
        const int x = parent->GetPositionX();
        const int z = parent->GetPositionZ();
        const glm::vec3 size = parent->GetSize();
        destination = glm::vec3(static_cast<float>(platform::Random::Range(x, x + static_cast<int>(size.x))), 0.0f,
                                static_cast<float>(platform::Random::Range(z, z + static_cast<int>(size.z))));
    } else if (GroundManager* ground = this->ground(); _strollingWithoutParent && ground) {
        destination = ground->GetRandomFreePosition();
    }
    if (!destination) return;
    Walker->WalkToPosition(*destination);
    const platform::Ref<BaseItemScript> self(this);
    Walker->OnFinishWalk = [self] {
        if (self) self->WalkRandomLoop();
    };
}

void BaseItemScript::UpdateWall() {
    const village::VillageCore* manager = villageCore.get();
    if (!manager) return;
    auto isWall = [manager](glm::vec3 cell) {
        const BaseItemScript* item = manager->items().at(cell);
        return item && item->kindName() == "Wall";
    };
    const glm::vec3 p = GetPosition();
    wallFrame = (isWall(p + glm::vec3(1.0f, 0.0f, 0.0f)) ? 1 : 0) + (isWall(p + glm::vec3(0.0f, 0.0f, 1.0f)) ? 2 : 0);
    if (Renderer) Renderer->SetFrame(wallFrame);
}
