#pragma once
// The village's centre: the table of every placed item (buildings, walls, trees and walking
// units) by instance id in insertion order, adding and removing items, the switch between the
// home village (NORMAL) and a raid on the enemy village (ATTACK), the player's gold, elixir and
// diamonds, the raid army and its deployments, the builders, and the handlers of the camera's
// five events. It decides when a raid is won or lost.
//
// The resources outlive a restart: each change is written at once to the settings store under
// keys of the village's own (kGoldKey, kElixirKey, kDiamondKey); the save file keeps only the
// layout. A raid never writes the home village's save file.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "village/CameraEvent.h"
#include "village/Common.h"
#include "village/GroundManager.h"
#include "village/VillagePresentation.h"

class BaseItemScript;
class SceneManagerCBT;

// Someone who follows the raids from outside the village (the raid recorder, a raid replay).
class RaidObserver {
public:
    virtual ~RaidObserver() = default;
    // A raid begins: the mode is the raid's, its deployments are not reset yet and the enemy
    // village is not loaded yet. What the observer changes here (the unit chosen, the camera)
    // is what the raid starts from.
    virtual void raidBeginning(SceneManagerCBT& manager) = 0;
};

class SceneManagerCBT : public platform::Component, public GroundItemTable {
public:
    // The manager of the running village scene, or empty.
    static platform::Ref<SceneManagerCBT> instance;
    // Told of every raid that begins, in any village scene; nullptr: nobody.
    static RaidObserver* raidObserver;

    // Settings-store keys of the three resources.
    static constexpr const char* kGoldKey = "villageGold";
    static constexpr const char* kElixirKey = "villageElixir";
    static constexpr const char* kDiamondKey = "villageDiamonds";
    // What a new player starts with, and the two storage capacities.
    static constexpr int kStartGold = 200;
    static constexpr int kStartElixir = 150;
    static constexpr int kStartDiamonds = 300;
    static constexpr int kStorageCapacity = 500;

    // --- set in the scene ----------------------------------------------------------------------
    platform::PrefabRef BaseItem;                        // one village item with its companions
    platform::PrefabRef RenderQuad;                      // one sprite quad
    platform::Ref<platform::GameObject> Design;          // authoring-only content, hidden at start
    platform::Ref<platform::GameObject> ItemsContainer;  // parent of every item, at the origin
    platform::Ref<platform::GameObject> ParticlesContainer;
    platform::Ref<platform::GameObject> Grid;  // the grid overlay ShowGrid shows
    platform::Ref<VillageWindows> uiManager;
    platform::Ref<VillageSounds> soundManager;
    platform::Ref<VillageCameraShake> cameraShake;

    // --- state -----------------------------------------------------------------------------------
    // Home village or raid; changes only in the middle of a transition.
    Common::GameMode gameMode = Common::GameMode::NORMAL;
    // The player's resources and the two storages' capacities.
    int numberOfGoldInStorage = kStartGold;
    int numberOfElixirInStorage = kStartElixir;
    int numberOfDiamondsInStorage = kStartDiamonds;
    int goldStorageCapacity = kStorageCapacity;
    int elixirStorageCapacity = kStorageCapacity;
    // The item selected by a tap, or empty.
    platform::Ref<BaseItemScript> selectedItem;
    // The unit type a tap on the ground deploys in a raid: 0 sword man, 1 archer.
    int selectedUnit = 0;
    // The raid army (training troops at home does not change it) and what this raid has sent.
    int _swordManCount = 10;
    int _archerCount = 10;
    int _swordManExpended = 0;
    int _archerExpended = 0;
    // Catalogue ids of the two raid units.
    int _swordMan_ID = 6704;
    int _archer_ID = 5492;
    // Army units fallen in this raid.
    int _diedUnitCount = 0;

    ~SceneManagerCBT() override;

    // --- modes -----------------------------------------------------------------------------------
    // Enters the home village and resets the resources to their start values.
    void Init();
    // Closes the windows, plays the transition and loads the home village in its middle.
    void EnterNormalMode();
    // The same for a raid on a fresh copy of the enemy village, with the deployments reset.
    void EnterAttackMode();
    void LoadUserScene();
    void LoadEnemyScene();
    // Destroys every item's object and empties the table.
    void ClearScene();

    // --- items -----------------------------------------------------------------------------------
    // Adds an item of kind itemId at cell (posX, posZ); instanceId -1 draws a new id. Unless
    // immediate, a free builder is needed: without one nothing is added and nullptr comes back.
    BaseItemScript* AddItem(int itemId, int instanceId, int posX, int posZ, bool immediate, bool ownedItem);
    // Immediate: at cell (0, 0); otherwise at a random place where the kind fits, with a builder.
    BaseItemScript* AddItem(int itemId, bool immediate, bool ownedItem);
    // Takes an item out of the table, frees its cells and destroys its object. A builder at work
    // on it gives up the job and goes home.
    void RemoveItem(BaseItemScript& item);
    // A building bought in the home village: added with a builder and recorded in the save file.
    BaseItemScript* PlaceNewItem(int itemId);
    // The player removes a building of the home village: forgotten in the save file, then removed.
    void DemolishItem(BaseItemScript& item);
    int _GetUnusedInstanceId() const;

    // Every item in table order, and the table itself (instance id to item).
    std::vector<BaseItemScript*> GetAllItems() const;
    const std::unordered_map<int, platform::Ref<BaseItemScript>>& GetItemInstances() const { return _itemInstances; }
    // The item under this instance id, or nullptr.
    BaseItemScript* GetItem(int instanceId) const;
    // The item standing in the cell of a point, or nullptr.
    BaseItemScript* GetItemInPosition(glm::vec3 position) const;
    std::vector<BaseItemScript*> GetArmyCamps() const;
    // The camp nearest a point (the only one without measuring); nullptr without camps.
    BaseItemScript* GetNearestArmyCamp(glm::vec3 from) const;
    // The first builder, hut by hut, with no building to work on; nullptr when all are at work.
    BaseItemScript* GetFreeBuilder() const;
    // The item being dragged, or empty.
    const platform::Ref<BaseItemScript>& GetDragItem() const { return _dragItem; }
    void UpdateWalls();

    // --- the camera's events ---------------------------------------------------------------------
    void OnItemDragStart(const CameraEvent& evt);
    void OnItemDrag(const CameraEvent& evt);
    void OnItemDragStop(const CameraEvent& evt);
    void OnItemTap(const CameraEvent& evt);
    void OnTapGround(const CameraEvent& evt);

    // --- resources -------------------------------------------------------------------------------
    // Adds to "gold" or "elixir" within its capacity, or to "diamond" without bound.
    void CollectResource(const std::string& resourceType, int amount);
    // Pays `count` of a resource; false, with nothing changed, when there is not enough.
    bool ConsumeResource(const std::string& resourceType, int count);
    void RefreshResourceUIs(const std::string& resourceType);

    // --- raid results ----------------------------------------------------------------------------
    void OnEnemyItemDestroy(BaseItemScript& item);
    void OnUnitDied(BaseItemScript& unit);
    // The result of the current raid has been shown (victory or defeat).
    bool raidEnded() const { return _raidEnded; }
    // The current raid ended in a victory.
    bool raidWon() const { return _raidWon; }
    // The enemy buildings that fell, of those a victory needs (walls and troops do not count), in
    // whole percent rounded down, so that only a village that fell whole reads 100.
    int DestroyedPercent() const;

    // --- effects and presentation ----------------------------------------------------------------
    // A copy of a particle template under ParticlesContainer at a world point.
    platform::GameObject* ShowParticle(const platform::PrefabRef& particle, glm::vec3 position);
    // Shows the grid overlay for 3 seconds.
    void ShowGrid();
    void PlaySound(const std::string& clip);
    void ShakeCamera(float amount, float duration);

    // --- GroundItemTable -------------------------------------------------------------------------
    std::vector<GroundFootprint> GroundFootprints() const override;
    bool HasInstance(int instanceId) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnterThroughTransition(const std::function<void()>& enter);
    platform::Routine ShowGridRoutine();
    void DeployUnit(glm::vec3 point);
    void LoadResources();
    int* ResourceCounter(const std::string& resourceType);
    void StoreResource(const std::string& resourceType);

    // The table: ids in insertion order, and the item of each id.
    std::vector<int> _order;
    std::unordered_map<int, platform::Ref<BaseItemScript>> _itemInstances;
    platform::Ref<BaseItemScript> _dragItem;
    platform::Ref<BaseItemScript> _unit;
    platform::RoutineId _ShowGridEnumerator = 0;
    // The result of this raid has been shown, and whether it was a victory.
    bool _raidEnded = false;
    bool _raidWon = false;
    // A whole village is being added (its walls are joined once it stands).
    bool _loadingVillage = false;
};
