/*
 * Turns a catalogue entry into a standing item and then carries it through facing, dragging,
 * damage and removal. SetItemData has to come first, since it stores the kind that placing, damage
 * and production read. Position and size live only in the transform, and the centre, the footprint
 * and the cell lists are worked out from them on each call. A drag frees the item's cells at its
 * start and marks them again at an accepted drop, with _oldPosition as the way back from a refused
 * one. Changes of place, state or facing end in UpdateConnectedItems, so that companions follow.
 */
#include "village/BaseItemScript.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "village/AttackerScript.h"
#include "village/CameraEvent.h"
#include "village/DataBaseManager.h"
#include "village/DefenderScript.h"
#include "village/GroundManager.h"
#include "village/Items.h"
#include "village/Utilities.h"
#include "village/VillageCore.h"
#include "village/WalkerScript.h"

using Direction = Common::Direction;
using State = Common::State;

namespace {

// kindName() returns a reference, so the empty name needs a string that outlives the call.
const std::string kNoName;
constexpr glm::vec4 kPlacableColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRefusedColor{1.0f, 0.0f, 0.0f, 1.0f};

bool onGround(int x, int z) { return GroundGrid::Inside(x, z); }

}  // namespace

void BaseItemScript::Awake() {
    _angleToDirectionMap = {
        {0.0f, Direction::BOTTOM_RIGHT}, {51.0f, Direction::BOTTOM},    {110.0f, Direction::BOTTOM_LEFT},
        {153.0f, Direction::LEFT},       {190.0f, Direction::TOP_LEFT}, {220.0f, Direction::TOP},
        {290.0f, Direction::TOP_RIGHT},  {357.0f, Direction::RIGHT},
    };
}

// Set-up from the catalogue: the kind, size and health, the companions, then the place.
void BaseItemScript::SetItemData(int itemId, int posX, int posZ) {
    itemData = Items::GetItem(itemId);
    // An unknown id leaves the item without a kind: kindName() gives "", hits are ignored and no
    // position counts as placable. Size, position and companions are not touched.
    if (itemData == nullptr) {
        platform::log("No item kind " + std::to_string(itemId) + " in the catalogue");
        return;
    }
    gameObject().setName(itemData->name + " [INSTANCE]");
    const float size = static_cast<float>(itemData->gridSize);
    SetSize({size, size, size});
    healthPoints = itemData->configuration.healthPoints;

    // The parts receive the item only now, when its kind, size and health are already set and can
    // be read.
    if (Renderer) Renderer->Init(*this);
    if (Walker) Walker->SetData(*this);
    if (Attacker) Attacker->SetData(*this);
    if (Training) Training->SetData(*this);
    if (UI) UI->SetData(*this);
    if (Particles) Particles->SetData(*this);
    if (itemData->configuration.productionRate > 0.0f && Production) Production->SetData(*this);
    // An empty list is what makes UpdateConnectedItems create the top piece or the builder.
    connectedItems.clear();
    if (itemData->configuration.defenceRange > 0.0f && Defender) Defender->SetData(*this);
    if (BoxCollider) BoxCollider->setEnabled(!isCharacter());

    SetPosition({static_cast<float>(posX), 0.0f, static_cast<float>(posZ)});
    // Gives a refused drop a place to return to even before the first accepted drag start. The
    // companions come last because their places are worked out from this position and size.
    _oldPosition = GetPosition();
    UpdateConnectedItems();
}

GroundManager* BaseItemScript::ground() const {
    const village::VillageCore* core = villageCore.get();
    return core ? core->links.ground.get() : nullptr;
}

DataBaseManager* BaseItemScript::database() const {
    const village::VillageCore* core = villageCore.get();
    return core ? core->links.database.get() : nullptr;
}

const std::string& BaseItemScript::kindName() const { return itemData ? itemData->name : kNoName; }

bool BaseItemScript::isCharacter() const { return itemData && itemData->configuration.isCharacter; }

void BaseItemScript::SetPosition(glm::vec3 position) { transform().setLocalPosition(position); }

glm::vec3 BaseItemScript::GetPosition() const { return transform().localPosition(); }

// The cast cuts toward zero: 4.7 gives 4, and -0.5 gives 0 rather than -1.
int BaseItemScript::GetPositionX() const { return static_cast<int>(GetPosition().x); }

int BaseItemScript::GetPositionZ() const { return static_cast<int>(GetPosition().z); }

void BaseItemScript::SetSize(glm::vec3 size) { transform().setLocalScale(size); }

glm::vec3 BaseItemScript::GetSize() const {
    const glm::vec3& scale = transform().localScale();
    return {scale.x, 0.0f, scale.z};
}

glm::vec3 BaseItemScript::GetCenterPosition() const {
    const glm::vec3 size = GetSize();
    // A building of size 3 at x = 4 has its centre at x = 5.5.
    return GetPosition() + glm::vec3(size.x / 2.0f, 0.0f, size.z / 2.0f);
}

GroundFootprint BaseItemScript::Footprint() const {
    return GroundFootprint{instanceId, GetPosition(), transform().localScale(), kindName(), isCharacter()};
}

void BaseItemScript::SetState(State newState) {
    // Stops a repeated state from running the companion update again; SetDirection has no such
    // check.
    if (newState == state) return;
    state = newState;
    UpdateConnectedItems();
}

void BaseItemScript::SetDirection(Direction newDirection) {
    direction = newDirection;
    UpdateConnectedItems();
}

// Compares the angle with each key and keeps the smallest difference. For 80 the key 51 is 29 away
// and 110 is 30 away, so the item faces BOTTOM. With an empty map the present facing stays.
void BaseItemScript::SetAngle(float angle) {
    float best = 999.0f;
    Direction chosen = direction;
    for (const auto& [key, facing] : _angleToDirectionMap) {
        const float difference = std::fabs(key - angle);
        if (difference < best) {
            best = difference;
            chosen = facing;
        }
    }
    SetDirection(chosen);
}

// The facing follows the target as seen on screen: the angle at the item from the screen's
// picture of "one cell toward -z" to the target.
void BaseItemScript::LookAt(glm::vec3 point) {
    const glm::vec3 position = transform().position();
    const glm::vec2 a = Utilities::GetScreenPosition(position + glm::vec3(0.0f, 0.0f, -1.0f));
    const glm::vec2 b = Utilities::GetScreenPosition(position);
    const glm::vec2 c = Utilities::GetScreenPosition(point);
    SetAngle(Utilities::ClockwiseAngleOf3Points(a, b, c));
}

void BaseItemScript::LookAt(const BaseItemScript& item) { LookAt(item.GetCenterPosition()); }

void BaseItemScript::SetSelected(bool isTrue) {
    village::VillageCore* manager = villageCore.get();
    if (UI) UI->ShowSelectionUI(isTrue);
    if (isTrue) {
        UpdateConnectedItems();
        if (manager) manager->effects().playSound("TapOnItem");
        if (manager && manager->links.windows) manager->links.windows->ShowItemOptions(*this);
        return;
    }
    // A refused drop goes back to where the drag began and is recorded there.
    if (!_IsInPlacablePosition()) {
        // The position has to go back first, because OnItemDragStop does nothing while the item
        // stands where it may not.
        SetPosition(_oldPosition);
        OnItemDragStop(nullptr);
    }
    if (manager && manager->links.windows) manager->links.windows->HideItemOptions();
    UpdateConnectedItems();
}

void BaseItemScript::OnItemDragStart(const CameraEvent& evt) {
    // The offset from pointer to item keeps the grabbed spot under the pointer, so the item does
    // not jump its corner there.
    _deltaDistance = GetPosition() - evt.point;
    if (GroundManager* ground = this->ground()) ground->UpdateBaseItemNodes(Footprint(), GroundGrid::Action::REMOVE);
    // An item picked up again from a refused place keeps its earlier _oldPosition. Dragged from x
    // = 10 to a red 14, dropped and picked up once more, it still returns to 10.
    if (!_IsInPlacablePosition()) return;
    if (Renderer) Renderer->ShowGroundPatch(false);
    if (UI) UI->ShowSelectionGrid(true);
    _oldPosition = GetPosition();
}

// The item snaps to whole cells under the finger; the grid turns green where it may stand.
void BaseItemScript::OnItemDrag(const CameraEvent& evt) {
    // Grabbed at 11.3 with the item at x = 10, the offset is -1.3; a pointer at 12.8 then gives
    // floor(11.5) = 11.
    const glm::vec3 target(std::floor(evt.point.x + _deltaDistance.x), 0.0f,
                           std::floor(evt.point.z + _deltaDistance.z));
    const glm::vec3 offset = target - GetPosition();
    // While the pointer stays within the same cell nothing is redone, which also keeps the tap
    // sound to one per step.
    if (glm::dot(offset, offset) < 1e-10f) return;
    SetPosition(target);
    UpdateConnectedItems();
    if (UI) UI->SetSelectionGridColor(_IsInPlacablePosition() ? kPlacableColor : kRefusedColor);
    if (villageCore) villageCore->effects().playSound("Tap1");
}

void BaseItemScript::OnItemDragStop(const CameraEvent* /*evt*/) {
    // A refused drop leaves the cells unmarked, the grid showing and nothing saved, until the item
    // is dragged to a good place or deselected.
    if (!_IsInPlacablePosition()) return;
    if (Renderer) Renderer->ShowGroundPatch(true);
    if (UI) UI->ShowSelectionGrid(false);
    // Marks the cells at the final position, the counterpart of the REMOVE in OnItemDragStart.
    if (GroundManager* ground = this->ground()) ground->UpdateBaseItemNodes(Footprint(), GroundGrid::Action::ADD);
    village::VillageCore* manager = villageCore.get();
    // Only the home village is saved; the raid's village is a fresh copy every time.
    const bool home = manager && manager->gameMode() == Common::GameMode::NORMAL && ownedItem;
    DataBaseManager* database = this->database();
    if (home && database && itemData) {
        database->UpdateItemData(
            {.instanceId = instanceId, .itemId = itemData->id, .posX = GetPositionX(), .posZ = GetPositionZ()});
    }
    if (manager) manager->effects().playSound("TapOnItem");
}

bool BaseItemScript::_IsInPlacablePosition() const {
    const GroundManager* ground = this->ground();
    // Without a ground or a kind, the place counts as refused.
    if (!ground || !itemData) return false;
    return ground->IsPositionPlacable(GetPosition(), itemData->gridSize, itemData->gridSize, instanceId);
}

std::vector<glm::vec3> BaseItemScript::GetFrontCells() const {
    const int n = static_cast<int>(GetSize().x);
    const int x = GetPositionX();
    const int z = GetPositionZ();
    std::vector<glm::vec3> cells;
    auto add = [&cells](int cx, int cz) {
        if (onGround(cx, cz)) cells.emplace_back(static_cast<float>(cx), 0.0f, static_cast<float>(cz));
    };
    // Size 2 at (4, 4) gives (4, 6) and (5, 6) here, then (6, 4), (6, 5) and (6, 6) below. The
    // second loop runs to n inclusive, which is what adds the far corner.
    for (int i = 0; i < n; ++i) add(x + i, z + n);
    for (int j = 0; j <= n; ++j) add(x + n, z + j);
    return cells;
}

std::optional<glm::vec3> BaseItemScript::GetRandomFrontCellPosition() const {
    const int n = static_cast<int>(GetSize().x);
    const glm::vec3 farCorner(static_cast<float>(GetPositionX() + n), 0.0f, static_cast<float>(GetPositionZ() + n));
    std::vector<glm::vec3> cells = GetFrontCells();
    // Exact comparison of floats works because both sides are built from whole numbers. If the
    // corner was off the ground, there is nothing to erase.
    std::erase(cells, farCorner);
    if (cells.empty()) return std::nullopt;
    return cells[platform::Random::Range(0, static_cast<int>(cells.size()))];
}

// Size 2 at (4, 4) gives the 8 border cells of the 3 x 3 square from (4, 4) to (6, 6), without (5,
// 5). The low sides lie on the item's own cells, the high sides just past them. Unlike
// GetFrontCells, this does not leave out cells off the ground, so callers must check. The order is
// by x, then z.
std::vector<glm::vec3> BaseItemScript::GetOuterCells() const {
    const int n = static_cast<int>(GetSize().x);
    std::vector<glm::vec3> cells;
    if (n < 2) return cells;
    const int x = GetPositionX();
    const int z = GetPositionZ();
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            if (i == 0 || j == 0 || i == n || j == n) {
                cells.emplace_back(static_cast<float>(x + i), 0.0f, static_cast<float>(z + j));
            }
        }
    }
    return cells;
}

// Damage: the energy bar shows what is left; at 0 the item falls, frees its cells and raises
// OnItemDestroy, once. A fallen building shakes the view and leaves a cloud.
void BaseItemScript::OnReceiveHit(const BaseItemScript& enemy) {
    // A fallen item takes no more hits, so the steps of the fall below run once.
    if (isDestroyed || !itemData) return;
    if (UI) UI->ShowEnergyBarUI(true);
    if (Particles) Particles->ShowHit(enemy);
    // An enemy without a kind takes nothing off. With 100 full health, a hit of 30 leaves 70 and
    // sets the bar to 0.7.
    healthPoints -= enemy.itemData ? enemy.itemData->configuration.hitPoints : 0.0f;
    const float full = itemData->configuration.healthPoints;
    if (UI) UI->SetEnergyBarProgress(full > 0.0f ? healthPoints / full : 0.0f);
    if (healthPoints > 0.0f) return;

    healthPoints = 0.0f;
    // The walk and the routines end before the state changes, so that no waiting step, such as the
    // builder's hammering, goes on for a fallen item.
    if (Walker) Walker->CancelWalk();
    stopAllCoroutines();
    SetState(State::DESTROYED);
    isDestroyed = true;
    if (UI) UI->ShowEnergyBarUI(false);
    if (GroundManager* ground = this->ground()) ground->UpdateBaseItemNodes(Footprint(), GroundGrid::Action::REMOVE);
    if (!isCharacter() && kindName() != "Wall") {
        if (villageCore) villageCore->effects().shakeCamera(0.5f, 0.5f);
        if (Particles) Particles->ShowDestructionParticle();
    }
    // Comes last, so listeners find the item already marked destroyed and its cells freed.
    RaiseItemDestroy();
}

void BaseItemScript::RaiseItemDestroy() {
    if (_destroyRaised) return;
    // Set before the calls, so a listener that leads back here cannot raise the event a second
    // time.
    _destroyRaised = true;
    const auto listeners = OnItemDestroy;  // a listener may subscribe or clear others
    for (const auto& listener : listeners) {
        if (listener) listener(*this);
    }
}

void BaseItemScript::Update() {
    if (Renderer) Renderer->UpdateRenderers();
    const village::VillageCore* manager = villageCore.get();
    // The same productionRate test decides in SetItemData whether Production receives its item. In
    // other game modes nothing is produced.
    if (manager && manager->gameMode() == Common::GameMode::NORMAL && itemData &&
        itemData->configuration.productionRate > 0.0f && Production) {
        Production->UpdateProduction();
    }
}

// Removing an item removes its companions: a tower's top piece, a hut's builder, a builder's hut.
void BaseItemScript::OnDestroy() {
    village::VillageCore* manager = villageCore.get();
    if (!manager) return;
    // A hut and its builder list each other, so removing either takes the other along. Looping
    // over a copy stays valid if connectedItems changes meanwhile, and the test in the loop skips
    // a companion that is already gone.
    const auto companions = connectedItems;
    for (const auto& companion : companions) {
        if (companion) manager->items().remove(*companion);
    }
}
