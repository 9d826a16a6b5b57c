// The scene manager's modes (home village and raid), the loading of each village, the camera's
// events, the raid's deployments and its end, and the effects it shows.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "village/AttackerScript.h"
#include "village/BaseItemScript.h"
#include "village/DataBaseManager.h"
#include "village/SceneManagerCBT.h"

using GameMode = Common::GameMode;

namespace {

// The counters show the number first, so 7 becomes "7x".
std::string counterText(int count) { return std::to_string(count) + "x"; }

}  // namespace

// With a window manager the village loads later, in the middle of the transition, so the balances
// below are set before it appears. Without one it has already loaded by then. The start amounts
// replace whatever balances were held.
void SceneManagerCBT::Init() {
    EnterNormalMode();
    numberOfGoldInStorage = kStartGold;
    numberOfElixirInStorage = kStartElixir;
    numberOfDiamondsInStorage = kStartDiamonds;
    goldStorageCapacity = kStorageCapacity;
    elixirStorageCapacity = kStorageCapacity;
    for (const char* resource : {"gold", "elixir", "diamond"}) StoreResource(resource);
}

void SceneManagerCBT::EnterNormalMode() {
    // The callback may run after this method has returned, so it holds a Ref and does nothing if
    // the manager is gone by then.
    const platform::Ref<SceneManagerCBT> self(this);
    auto enter = [self] {
        if (!self) return;
        self->gameMode = GameMode::NORMAL;
        self->LoadUserScene();
    };
    EnterThroughTransition(enter);
    // The music has to start after EnterThroughTransition, which stops all sounds and would
    // silence it.
    if (soundManager) soundManager->PlayMusic("BGM");
}

void SceneManagerCBT::EnterAttackMode() {
    const platform::Ref<SceneManagerCBT> self(this);
    auto enter = [self] {
        if (!self) return;
        self->gameMode = GameMode::ATTACK;
        // The observer is called with the mode already ATTACK but before the counters are reset,
        // so it still finds the previous raid's figures in them.
        if (raidObserver) raidObserver->raidBeginning(*self);
        self->_swordManExpended = 0;
        self->_archerExpended = 0;
        self->_diedUnitCount = 0;
        self->_raidEnded = false;
        self->_raidWon = false;
        self->LoadEnemyScene();
        if (self->uiManager) {
            // Nothing has been expended yet, so the full counts are shown. LoadEnemyScene has
            // already opened the attack overlay at this point.
            self->uiManager->SetAttackCounter("SwordManCounter", counterText(self->_swordManCount));
            self->uiManager->SetAttackCounter("ArcherCounter", counterText(self->_archerCount));
        }
    };
    EnterThroughTransition(enter);
}

// The mode changes only in the middle of the transition; until then the old mode holds. Without
// a window manager there is no transition and the change is immediate.
void SceneManagerCBT::EnterThroughTransition(const std::function<void()>& enter) {
    if (soundManager) soundManager->StopAllSounds();
    if (uiManager) {
        uiManager->CloseAllWindows();
        uiManager->ShowSceneEnteringWindow(enter);
    } else {
        enter();
    }
}

// The home village from the save file, with the army strolling around the camps.
void SceneManagerCBT::LoadUserScene() {
    // The old village goes first, because the records below are added to whatever the scene holds.
    ClearScene();
    _loadingVillage = true;
    if (DataBaseManager::instance) {
        const SceneData village = DataBaseManager::instance->GetScene();
        for (const ItemData& record : village.items) {
            AddItem(record.itemId, record.instanceId, record.posX, record.posZ, true, true);
        }
    }
    // The flag covers the saved records only. The strolling troops below are added after it has
    // been cleared.
    _loadingVillage = false;
    const std::vector<BaseItemScript*> camps = GetArmyCamps();
    // Without a camp no troops appear at all, neither the fixed army nor the trained one.
    if (!camps.empty()) {
        // The camps are held as Refs because items are added between the picks. A camp that has
        // gone yields null, and that one unit is skipped.
        const std::vector<platform::Ref<BaseItemScript>> campRefs(camps.begin(), camps.end());
        auto spawn = [this, &campRefs](int unitId, int count) {
            for (int i = 0; i < count; ++i) {
                BaseItemScript* camp = campRefs[platform::Random::Range(0, static_cast<int>(campRefs.size()))].get();
                if (!camp) continue;
                // The unit starts on its camp's position. It passes -1 where the saved records
                // pass their own instance id.
                BaseItemScript* unit = AddItem(unitId, -1, camp->GetPositionX(), camp->GetPositionZ(), true, true);
                if (unit) unit->WalkRandom(camp);
            }
        };
        spawn(_swordMan_ID, _swordManCount);
        spawn(_archer_ID, _archerCount);
        // The troops trained in the barracks come back too, as many as the camps house.
        for (int troopId : TrainingScript::StoredTrainedArmy(static_cast<std::size_t>(TrainingScript::ArmyRoom())))
            spawn(troopId, 1);
    }
    // Nodes and walls are brought up to date once, after everything has been added, and not item
    // by item.
    if (GroundManager::instance) GroundManager::instance->UpdateAllNodes();
    UpdateWalls();
    if (uiManager) uiManager->ShowGameOverlayWindow();
}

void SceneManagerCBT::LoadEnemyScene() {
    if (uiManager) uiManager->ShowAttackOverlayWindow();
    ClearScene();
    _loadingVillage = true;
    if (DataBaseManager::instance) {
        const platform::Ref<SceneManagerCBT> self(this);
        for (const ItemData& record : DataBaseManager::instance->GetEnemyScene().items) {
            // The last argument is false here and true for the home village, which tells the
            // enemy's items from the player's own.
            BaseItemScript* item = AddItem(record.itemId, record.instanceId, record.posX, record.posZ, true, false);
            if (!item) continue;
            // Each enemy item reports its own fall, walls included; OnEnemyItemDestroy then looks
            // at the whole village again to decide the result.
            item->OnItemDestroy.emplace_back([self](BaseItemScript& fallen) {
                if (self) self->OnEnemyItemDestroy(fallen);
            });
        }
    }
    _loadingVillage = false;
    if (GroundManager::instance) GroundManager::instance->UpdateAllNodes();
    UpdateWalls();
}

void SceneManagerCBT::ClearScene() {
    for (BaseItemScript* item : GetAllItems()) scene().destroy(item->gameObject());
    _order.clear();
    _itemInstances.clear();
    // The selected, dragged and last deployed items belonged to the old village, so their handles
    // are emptied together with the tables.
    selectedItem.reset();
    _dragItem.reset();
    _unit.reset();
}

// --- the camera's events ---------------------------------------------------------------------------

void SceneManagerCBT::OnItemDragStart(const CameraEvent& evt) {
    if (gameMode == GameMode::ATTACK || !evt.baseItem) return;
    // The item is remembered because later drag events go to the one the drag began with, whatever
    // item those events carry.
    _dragItem = evt.baseItem;
    _dragItem->OnItemDragStart(evt);
    if (_dragItem->kindName() == "Wall") UpdateWalls();
}

void SceneManagerCBT::OnItemDrag(const CameraEvent& evt) {
    if (gameMode == GameMode::ATTACK || !_dragItem) return;
    _dragItem->OnItemDrag(evt);
}

void SceneManagerCBT::OnItemDragStop(const CameraEvent& evt) {
    if (gameMode == GameMode::ATTACK || !_dragItem) return;
    _dragItem->OnItemDragStop(&evt);
    // The handle is tested again because the item's own OnItemDragStop has just run and the item
    // may no longer exist.
    if (_dragItem && _dragItem->kindName() == "Wall") UpdateWalls();
    _dragItem.reset();
}

// A ready collector pays out; anything else becomes the selected item.
void SceneManagerCBT::OnItemTap(const CameraEvent& evt) {
    if (gameMode == GameMode::ATTACK || !evt.baseItem) return;
    BaseItemScript* tapped = evt.baseItem.get();
    // Collecting returns early, so the current selection stays as it was.
    if (tapped->Production && tapped->Production->readyForCollection) {
        tapped->Production->Collect();
        return;
    }
    // The old item is deselected before the new one is selected. In the other order, tapping the
    // selected item again would leave it switched off.
    if (BaseItemScript* previous = selectedItem.get()) previous->SetSelected(false);
    selectedItem = tapped;
    tapped->SetSelected(true);
}

void SceneManagerCBT::OnTapGround(const CameraEvent& evt) {
    if (gameMode == GameMode::NORMAL) {
        if (BaseItemScript* previous = selectedItem.get()) {
            // The handle is emptied first, so whatever SetSelected(false) runs already finds no
            // selection.
            selectedItem.reset();
            previous->SetSelected(false);
        }
    } else if (gameMode == GameMode::ATTACK) {
        DeployUnit(evt.point);
    }
}

// One tap, one unit of the chosen type, as long as the army has one left; a tap off the ground
// lands on its nearest edge.
void SceneManagerCBT::DeployUnit(glm::vec3 point) {
    // Only the value 1 means an archer; any other value deploys a swordman.
    const bool archer = selectedUnit == 1;
    // This is a reference, so the increment below changes the member of the chosen type. With 10
    // swordmen and 3 expended, a tap makes it 4 and the counter shows "6x".
    int& expended = archer ? _archerExpended : _swordManExpended;
    const int count = archer ? _archerCount : _swordManCount;
    if (expended >= count) return;
    ++expended;
    if (uiManager) {
        uiManager->SetAttackCounter(archer ? "ArcherCounter" : "SwordManCounter", counterText(count - expended));
    }

    // Node indices run from 0 to nodeWidth - 1. If the width were 40, an x of 43.2 would become 39
    // and an x of -2 would become 0. The height is left alone.
    const float edge = static_cast<float>(GroundGrid::nodeWidth - 1);
    point.x = std::clamp(point.x, 0.0f, edge);
    point.z = std::clamp(point.z, 0.0f, edge);
    BaseItemScript* unit = AddItem(archer ? _archer_ID : _swordMan_ID, true, true);
    if (!unit) return;
    _unit = unit;
    // The unit is placed before it is told to attack, so the nearest target is sought from where
    // it was dropped.
    unit->SetPosition(point);
    if (unit->Attacker) unit->Attacker->AttackNearestTarget();
    const platform::Ref<SceneManagerCBT> self(this);
    unit->OnItemDestroy.emplace_back([self](BaseItemScript& died) {
        if (self) self->OnUnitDied(died);
    });
    PlaySound("Yeah");
}

// --- the raid's end ----------------------------------------------------------------------------------

// Victory once every enemy building other than the walls has fallen. A raid ends once: a wall a
// unit was still breaking that falls after the last building brings no second result.
void SceneManagerCBT::OnEnemyItemDestroy(BaseItemScript& /*item*/) {
    // This relies on the fallen item being marked isDestroyed, or being out of the list, by the
    // time the handler runs; otherwise the last building would still count as standing. Characters
    // are passed over because the deployed units are in the same list.
    const std::vector<BaseItemScript*> items = GetAllItems();
    const bool allFallen = std::all_of(items.begin(), items.end(), [](const BaseItemScript* it) {
        return it->isCharacter() || it->kindName() == "Wall" || it->isDestroyed;
    });
    if (!allFallen || _raidEnded) return;
    // The flag is shared with OnUnitDied, so whichever result comes first blocks the other.
    _raidEnded = true;
    _raidWon = true;
    platform::log("Raid won");
    if (uiManager) {
        uiManager->CloseAttackOverlayWindow();
        uiManager->ShowResultWindow(true, _swordManExpended, _archerExpended);
    }
}

// Defeat once the whole army has fallen.
void SceneManagerCBT::OnUnitDied(BaseItemScript& /*unit*/) {
    ++_diedUnitCount;
    // The deaths are compared with the whole army, not with the units deployed so far. With 10
    // swordmen and 5 archers the 15th death loses the raid; while one unit is still undeployed,
    // the raid stays open. _raidWon keeps the false it got when the raid began.
    if (_diedUnitCount != _swordManCount + _archerCount || _raidEnded) return;
    _raidEnded = true;
    platform::log("Raid lost");
    if (uiManager) {
        uiManager->CloseAttackOverlayWindow();
        uiManager->ShowResultWindow(false, _swordManExpended, _archerExpended);
    }
}

// Counts the same buildings as the victory check, leaving out characters and walls.
int SceneManagerCBT::DestroyedPercent() const {
    int buildings = 0, fallen = 0;
    for (const BaseItemScript* item : GetAllItems()) {
        if (item->isCharacter() || item->kindName() == "Wall") continue;
        ++buildings;
        if (item->isDestroyed) ++fallen;
    }
    // Multiplying before dividing keeps the integer division useful: 3 of 8 gives 300 / 8 = 37,
    // while 3 / 8 * 100 would give 0. The result is rounded down, so 100 appears only when every
    // building has fallen. A village without buildings gives 0 and avoids a division by zero.
    return buildings == 0 ? 0 : fallen * 100 / buildings;
}

// --- effects and presentation ------------------------------------------------------------------------

platform::GameObject* SceneManagerCBT::ShowParticle(const platform::PrefabRef& particle, glm::vec3 position) {
    // An unset prefab shows nothing and returns null.
    if (!particle) return nullptr;
    platform::GameObject* effect =
        scene().instantiate(particle, ParticlesContainer ? &ParticlesContainer->transform() : nullptr);
    if (effect) {
        effect->setActive(true);
        // The position is set after the effect has been placed under its container. The effect is
        // not removed here but handed to the caller.
        effect->transform().setPosition(position);
    }
    return effect;
}

void SceneManagerCBT::ShowGrid() {
    // A repeated call restarts the wait. Shown at second 0 and again at second 2, the grid
    // disappears at second 5; without the stop, the first routine would hide it at second 3.
    if (_ShowGridEnumerator != 0) stopCoroutine(_ShowGridEnumerator);
    _ShowGridEnumerator = startCoroutine(ShowGridRoutine());
}

platform::Routine SceneManagerCBT::ShowGridRoutine() {
    if (Grid) Grid->setActive(true);
    co_await platform::WaitForSeconds(3.0f);
    if (Grid) Grid->setActive(false);
    // Zero means that no routine is waiting, so the next ShowGrid has nothing to stop.
    _ShowGridEnumerator = 0;
}

void SceneManagerCBT::PlaySound(const std::string& clip) {
    // Without a sound manager the clip is silently skipped.
    if (soundManager) soundManager->PlaySound(clip);
}

void SceneManagerCBT::ShakeCamera(float amount, float duration) {
    if (cameraShake) cameraShake->ShakeCamera(amount, duration);
}
