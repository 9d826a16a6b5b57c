/*
 * Runs the table of placed items and the player's resource totals. The table is a pair, a list of
 * ids for the order and a map from id to item, and adding and removing change both together.
 * Adding finds a builder if one is needed, instantiates the prefab, registers the item, sets it up
 * and then marks its ground cells; removing takes it out of the table before freeing the cells and
 * destroying the object. Buying and demolishing wrap these two and also update the saved layout in
 * home mode. A resource change is stored at once and then shown.
 */
#include "village/SceneManagerCBT.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "village/BaseItemScript.h"
#include "village/DataBaseManager.h"
#include "village/Items.h"
#include "village/WalkerScript.h"

platform::Ref<SceneManagerCBT> SceneManagerCBT::instance;
RaidObserver* SceneManagerCBT::raidObserver = nullptr;

// Clears the static only while it still points here, so that a manager that has since taken over
// in Awake stays registered.
SceneManagerCBT::~SceneManagerCBT() {
    if (instance == this) instance = nullptr;
}

void SceneManagerCBT::Awake() {
    instance = this;
    if (Design) Design->setActive(false);
    _order.clear();
    _itemInstances.clear();
    // The table is emptied before the ground is given it and told to update all nodes, so the
    // update cannot meet old entries.
    if (GroundManager::instance) {
        GroundManager::instance->itemTable = this;
        GroundManager::instance->UpdateAllNodes();
    }
    LoadResources();
    EnterNormalMode();
}

void SceneManagerCBT::OnDestroy() {
    // The ground must not keep a table that is going away; a table set by another manager is left
    // alone.
    if (GroundManager::instance && GroundManager::instance->itemTable == this) {
        GroundManager::instance->itemTable = nullptr;
    }
    if (instance == this) instance = nullptr;
}

// --- the table ------------------------------------------------------------------------------------

BaseItemScript* SceneManagerCBT::AddItem(int itemId, int instanceId, int posX, int posZ, bool immediate,
                                         bool ownedItem) {
    const ItemsCollection::ItemData* kind = Items::GetItem(itemId);
    if (kind == nullptr || !BaseItem) {
        platform::log("No item kind " + std::to_string(itemId) + " to add");
        return nullptr;
    }
    // The builder is found before anything is created, so a refusal leaves the table and the scene
    // unchanged.
    BaseItemScript* builder = nullptr;
    if (!immediate) {
        builder = GetFreeBuilder();
        if (builder == nullptr) {
            platform::log("All builders are busy!");
            if (uiManager) uiManager->ShowBuildersBusyWindow();
            return nullptr;
        }
    }
    platform::GameObject* object =
        scene().instantiate(BaseItem, ItemsContainer ? &ItemsContainer->transform() : nullptr);
    BaseItemScript* item = object ? object->getComponent<BaseItemScript>() : nullptr;
    if (item == nullptr) return nullptr;
    object->setActive(true);
    // A taken id is never overwritten: asked for id 12345 while the table holds it, the item gets
    // a fresh one. Callers must therefore read instanceId from the returned item.
    if (instanceId == -1 || _itemInstances.contains(instanceId)) instanceId = _GetUnusedInstanceId();
    item->instanceId = instanceId;
    _order.push_back(instanceId);
    _itemInstances[instanceId] = item;
    // Ownership first, so the companions made during set-up share it.
    item->ownedItem = ownedItem;
    item->SetItemData(itemId, posX, posZ);
    item->SetState(Common::State::IDLE);

    if (!immediate) {
        if (item->UI) item->UI->ShowProgressUI(true);
        // builder cannot be null here, because the non-immediate path returned earlier without
        // one. A walking unit or a kind with no build time needs a free builder to be added but
        // gives it no job.
        if (!kind->configuration.isCharacter && kind->configuration.buildTime > 0.0f) builder->BuilderAction(*item);
    }
    if (!kind->configuration.isCharacter && GroundManager::instance) {
        GroundManager::instance->UpdateBaseItemNodes(item->Footprint(), GroundGrid::Action::ADD);
    }
    // A whole village being loaded joins its walls once, at the end.
    if (kind->name == "Wall" && !_loadingVillage) UpdateWalls();
    return item;
}

BaseItemScript* SceneManagerCBT::AddItem(int itemId, bool immediate, bool ownedItem) {
    if (immediate) return AddItem(itemId, -1, 0, 0, true, ownedItem);
    const ItemsCollection::ItemData* kind = Items::GetItem(itemId);
    if (kind == nullptr || !GroundManager::instance) return nullptr;
    const auto place = GroundManager::instance->GetRandomFreePositionForItem(kind->gridSize, kind->gridSize);
    if (!place) {
        platform::log("No room on the ground for a " + kind->name);
        return nullptr;
    }
    return AddItem(itemId, -1, static_cast<int>(place->x), static_cast<int>(place->z), false, ownedItem);
}

void SceneManagerCBT::RemoveItem(BaseItemScript& item) {
    const auto found = _itemInstances.find(item.instanceId);
    // Only the item itself leaves: a cleared village's stragglers never touch the new table.
    if (found == _itemInstances.end() || found->second.get() != &item) {
        scene().destroy(item.gameObject());
        return;
    }
    _itemInstances.erase(found);
    std::erase(_order, item.instanceId);
    if (selectedItem.get() == &item) selectedItem.reset();
    if (_dragItem.get() == &item) _dragItem.reset();
    // The cells of a removed building are free at once, not only after the next load.
    if (!item.isCharacter() && !item.isDestroyed && GroundManager::instance) {
        GroundManager::instance->UpdateBaseItemNodes(item.Footprint(), GroundGrid::Action::REMOVE);
    }
    // The removed item is already out of the map, so it is not visited. AbandonBuilding must not
    // add or remove items, which could invalidate this loop's iterators.
    for (const auto& [id, other] : _itemInstances) {
        if (other && other->buildingItem.get() == &item) other->AbandonBuilding();
    }
    scene().destroy(item.gameObject());
}

BaseItemScript* SceneManagerCBT::PlaceNewItem(int itemId) {
    BaseItemScript* item = AddItem(itemId, false, true);
    // The cell was drawn at random inside AddItem, so the position is read back from the item.
    // During a raid nothing is recorded.
    if (item && gameMode == Common::GameMode::NORMAL && DataBaseManager::instance && item->itemData) {
        DataBaseManager::instance->UpdateItemData(item->instanceId, item->itemData->id, item->GetPositionX(),
                                                  item->GetPositionZ());
    }
    return item;
}

void SceneManagerCBT::DemolishItem(BaseItemScript& item) {
    // The record goes first, because RemoveItem gives the object up for destruction and the item
    // should not be read after that.
    if (gameMode == Common::GameMode::NORMAL && item.ownedItem && DataBaseManager::instance) {
        DataBaseManager::instance->RemoveItem(item.instanceId);
    }
    RemoveItem(item);
}

int SceneManagerCBT::_GetUnusedInstanceId() const {
    int id = 0;
    do {
        id = platform::Random::Range(10000, 99999);
    } while (_itemInstances.contains(id));
    return id;
}

// Returns a snapshot, so a caller may add or remove items while looping over it, though a removed
// item's pointer must not be used. Ids whose reference is empty are left out.
std::vector<BaseItemScript*> SceneManagerCBT::GetAllItems() const {
    std::vector<BaseItemScript*> items;
    items.reserve(_order.size());
    for (int id : _order) {
        if (BaseItemScript* item = GetItem(id)) items.push_back(item);
    }
    return items;
}

BaseItemScript* SceneManagerCBT::GetItem(int instanceId) const {
    const auto found = _itemInstances.find(instanceId);
    return found == _itemInstances.end() ? nullptr : found->second.get();
}

BaseItemScript* SceneManagerCBT::GetItemInPosition(glm::vec3 position) const {
    if (!GroundManager::instance) return nullptr;
    const auto id = GroundManager::instance->GetItemInPosition(position);
    return id ? GetItem(*id) : nullptr;
}

std::vector<BaseItemScript*> SceneManagerCBT::GetArmyCamps() const {
    std::vector<BaseItemScript*> camps;
    for (BaseItemScript* item : GetAllItems()) {
        if (item->kindName() == "ArmyCamp") camps.push_back(item);
    }
    return camps;
}

BaseItemScript* SceneManagerCBT::GetNearestArmyCamp(glm::vec3 from) const {
    const std::vector<BaseItemScript*> camps = GetArmyCamps();
    if (camps.empty()) return nullptr;
    if (camps.size() == 1) return camps.front();
    BaseItemScript* best = nullptr;
    // A camp has to be nearer than this to be chosen. The strict comparison keeps the earlier of
    // equals: distances 5, 3, 3 choose the second camp.
    float bestDistance = 999999.0f;
    for (BaseItemScript* camp : camps) {
        const float distance = glm::distance(camp->GetPosition(), from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = camp;
        }
    }
    return best;
}

// One builder a hut: the first connected item of each hut, free while it has no building.
BaseItemScript* SceneManagerCBT::GetFreeBuilder() const {
    for (BaseItemScript* item : GetAllItems()) {
        // A hut without connected items is passed over, since front() on an empty list is
        // undefined.
        if (item->kindName() != "BuilderHut" || item->connectedItems.empty()) continue;
        BaseItemScript* builder = item->connectedItems.front().get();
        if (builder && !builder->buildingItem) return builder;
    }
    return nullptr;
}

void SceneManagerCBT::UpdateWalls() {
    for (BaseItemScript* item : GetAllItems()) {
        if (item->kindName() == "Wall") item->UpdateWall();
    }
}

std::vector<GroundFootprint> SceneManagerCBT::GroundFootprints() const {
    std::vector<GroundFootprint> footprints;
    footprints.reserve(_order.size());
    for (BaseItemScript* item : GetAllItems()) footprints.push_back(item->Footprint());
    return footprints;
}

bool SceneManagerCBT::HasInstance(int instanceId) const { return GetItem(instanceId) != nullptr; }

// --- resources --------------------------------------------------------------------------------------

// What the player collected stays collected: the totals come back from the settings store.
void SceneManagerCBT::LoadResources() {
    // The capacities come first because they bound the clamps: a stored 700 gold loads as 500, a
    // stored -5 as 0. The start amounts are the fallback for keys not yet stored.
    goldStorageCapacity = kStorageCapacity;
    elixirStorageCapacity = kStorageCapacity;
    numberOfGoldInStorage = std::clamp(platform::PlayerPrefs::GetInt(kGoldKey, kStartGold), 0, goldStorageCapacity);
    numberOfElixirInStorage =
        std::clamp(platform::PlayerPrefs::GetInt(kElixirKey, kStartElixir), 0, elixirStorageCapacity);
    numberOfDiamondsInStorage = std::max(0, platform::PlayerPrefs::GetInt(kDiamondKey, kStartDiamonds));
}

// Returns a pointer into this object, so callers read and change the total through it; an unknown
// name gives nullptr, on which they leave everything as it is.
int* SceneManagerCBT::ResourceCounter(const std::string& resourceType) {
    if (resourceType == "gold") return &numberOfGoldInStorage;
    if (resourceType == "elixir") return &numberOfElixirInStorage;
    if (resourceType == "diamond") return &numberOfDiamondsInStorage;
    return nullptr;
}

void SceneManagerCBT::StoreResource(const std::string& resourceType) {
    if (resourceType == "gold") platform::PlayerPrefs::SetInt(kGoldKey, numberOfGoldInStorage);
    if (resourceType == "elixir") platform::PlayerPrefs::SetInt(kElixirKey, numberOfElixirInStorage);
    if (resourceType == "diamond") platform::PlayerPrefs::SetInt(kDiamondKey, numberOfDiamondsInStorage);
}

void SceneManagerCBT::CollectResource(const std::string& resourceType, int amount) {
    int* counter = ResourceCounter(resourceType);
    if (counter == nullptr) return;
    // Saturating addition stops at the int limit instead of overflowing, and only then is the cap
    // applied: 450 gold plus 100 becomes 500 and the other 50 are lost. Diamonds have no cap but
    // that limit.
    if (resourceType == "gold")
        *counter = std::clamp(platform::saturatingAdd(*counter, amount), 0, goldStorageCapacity);
    else if (resourceType == "elixir")
        *counter = std::clamp(platform::saturatingAdd(*counter, amount), 0, elixirStorageCapacity);
    else
        *counter = platform::saturatingAdd(*counter, amount);
    StoreResource(resourceType);
    RefreshResourceUIs(resourceType);
}

bool SceneManagerCBT::ConsumeResource(const std::string& resourceType, int count) {
    int* counter = ResourceCounter(resourceType);
    // Nothing is deducted unless the whole price is covered: with 200 gold, a price of 250 returns
    // false and a price of 200 leaves 0.
    if (counter == nullptr || *counter < count) return false;
    *counter -= count;
    StoreResource(resourceType);
    RefreshResourceUIs(resourceType);
    return true;
}

void SceneManagerCBT::RefreshResourceUIs(const std::string& resourceType) {
    const int* counter = ResourceCounter(resourceType);
    // Sends the new total and not the change; without windows only the display is skipped.
    if (counter != nullptr && uiManager) uiManager->RefreshResource(resourceType, *counter);
}
