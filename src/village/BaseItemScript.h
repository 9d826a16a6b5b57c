#pragma once
// One placed thing of the village: a building, a wall, a tree or a walking unit. Its position is
// the lower corner of its square footprint in grid coordinates and its scale is the kind's
// gridSize, so a building covers gridSize x gridSize cells from its whole-cell position; a unit may
// stand anywhere and covers none. The camera finds an item under the pointer through the collider
// of its object and reports it in a CameraEvent; the village core turns those events into the
// selection and the two-gesture drag below.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"
#include "village/Common.h"
#include "village/GroundGrid.h"
#include "village/ItemCompanions.h"
#include "village/ItemsCollection.h"

struct CameraEvent;
class DataBaseManager;
class GroundManager;
namespace village {
class VillageCore;
}
class AttackerScript;
class DefenderScript;
class WalkerScript;

class BaseItemScript : public platform::Component {
public:
    // --- parts of the item template (set by the template) ----------------------------------------
    platform::Ref<platform::GameObject> Container;     // the sub-object holding the pictures
    platform::Ref<platform::BoxCollider> BoxCollider;  // tap and drag target; off for units
    platform::Ref<ItemRendererLink> Renderer;
    platform::Ref<platform::GameObject> UIRoot;         // parent of the overlays
    platform::Ref<platform::GameObject> ParticlesRoot;  // parent of the effects
    platform::Ref<WalkerScript> Walker;
    platform::Ref<AttackerScript> Attacker;
    platform::Ref<DefenderScript> Defender;
    platform::Ref<ProductionScript> Production;
    platform::Ref<TrainingScript> Training;
    platform::Ref<ItemOverlaysLink> UI;
    platform::Ref<ItemEffectsLink> Particles;

    // --- the item ----------------------------------------------------------------------------------
    // Id in the village core's table and in the save file.
    int instanceId = -1;
    Common::State state = Common::State::IDLE;
    Common::Direction direction = Common::Direction::BOTTOM;
    // The kind, from the item catalogue; nullptr until SetItemData.
    const ItemsCollection::ItemData* itemData = nullptr;
    float healthPoints = 0.0f;
    // Set once health has reached 0; a destroyed item stays in the village, drawn fallen.
    bool isDestroyed = false;
    // The player's items and units; false for the enemy village's items.
    bool ownedItem = false;
    // Companion items: a tower's top piece, a hut's builder, a builder's hut.
    std::vector<platform::Ref<BaseItemScript>> connectedItems;
    // Raised once, with this item, when damage destroys it.
    std::vector<std::function<void(BaseItemScript&)>> OnItemDestroy;
    // The joint picture a wall shows: +1 with a wall at (x + 1, z), +2 with one at (x, z + 1).
    int wallFrame = 0;

    // The village core whose table holds this item; set as the item is made.
    platform::Ref<village::VillageCore> villageCore;
    // The ground and the save file of the item's village; nullptr without them.
    GroundManager* ground() const;
    DataBaseManager* database() const;

    // For a builder: the building it works on, and when it was given it (game time).
    platform::Ref<BaseItemScript> buildingItem;

    // --- set-up and basic accessors ----------------------------------------------------------------
    // Takes the kind from the catalogue and places the item at cell (posX, posZ); see the .cpp.
    void SetItemData(int itemId, int posX, int posZ);
    // The kind's name, or "" before set-up.
    const std::string& kindName() const;
    // A walking unit of the kind (occupies no cells).
    bool isCharacter() const;

    // The position in grid coordinates (no grid update).
    void SetPosition(glm::vec3 position);
    glm::vec3 GetPosition() const;
    // The position truncated to whole cells.
    int GetPositionX() const;
    int GetPositionZ() const;
    // The scale, the kind's gridSize on every axis; GetSize gives (scale x, 0, scale z).
    void SetSize(glm::vec3 size);
    glm::vec3 GetSize() const;
    // Position + half the size on x and z.
    glm::vec3 GetCenterPosition() const;
    // What the ground grids need of this item.
    GroundFootprint Footprint() const;

    // Stores a new state (a change only) and updates the connected items.
    void SetState(Common::State newState);
    // Stores a facing and updates the connected items.
    void SetDirection(Common::Direction newDirection);
    // Faces the entry of the facing map nearest the screen angle (no wrap-around at 360; on a tie
    // the entry earlier in the map wins).
    void SetAngle(float angle);
    // Faces a point (or another item's centre) as seen on screen through the village camera.
    void LookAt(glm::vec3 point);
    void LookAt(const BaseItemScript& item);
    // Keeps the companion items in step: a tower's top piece, a hut's builder.
    void UpdateConnectedItems();

    // --- selection and dragging --------------------------------------------------------------------
    // Shows or hides the selection and the options; a deselected item standing where it may not
    // goes back to where its drag began.
    void SetSelected(bool isTrue);
    // Picks the item up: its cells are freed while it is carried.
    void OnItemDragStart(const CameraEvent& evt);
    // Moves it, snapped to whole cells, under the pointer.
    void OnItemDrag(const CameraEvent& evt);
    // Drops the item where it stands when it may stand there (marks its cells and saves it).
    void OnItemDragStop(const CameraEvent* evt = nullptr);
    // True when the footprint fits where the item stands (its own cells count as free).
    bool _IsInPlacablePosition() const;

    // --- cells around the item ---------------------------------------------------------------------
    // The cells just beyond the far sides (x + i, z + n), then (x + n, z + j), far corner last;
    // cells off the ground are left out.
    std::vector<glm::vec3> GetFrontCells() const;
    // One front cell other than the far corner, drawn at random; nothing when none is on the ground.
    std::optional<glm::vec3> GetRandomFrontCellPosition() const;
    // The border of the (n + 1) x (n + 1) square from the position; empty below size 2.
    std::vector<glm::vec3> GetOuterCells() const;

    // --- builders, strolling, walls, damage ---------------------------------------------------------
    // Sends this builder to work on a building.
    void BuilderAction(BaseItemScript& building);
    // The builder's work step, run whenever one of its walks ends.
    void BuilderLoop();
    // Sends an idle builder home to its hut.
    void ReturnBuilder();
    // The end of the walk home: idle.
    void _OnFinishWalkReturnBuilder();
    // Drops the builder's job at once (its building was removed) and sends it home.
    void AbandonBuilding();
    // Strolls around the parent's footprint (anywhere free on the ground without a parent).
    void WalkRandom(BaseItemScript* parentItem);
    void WalkRandom() { WalkRandom(nullptr); }
    // Waits 3 seconds, then strolls to the next place.
    void WalkRandomLoop();
    // Picks the joint picture from the walls at (x + 1, z) and (x, z + 1).
    void UpdateWall();
    // Takes one hit of the enemy kind's hitPoints; see the .cpp.
    void OnReceiveHit(const BaseItemScript& enemy);

    // The facing map in its order.
    const std::vector<std::pair<float, Common::Direction>>& angleToDirectionMap() const { return _angleToDirectionMap; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WalkToBuildingSite(BaseItemScript& building);
    platform::Routine BuilderWorkRoutine(platform::Ref<BaseItemScript> self);
    platform::Routine WalkRandomRoutine(platform::Ref<BaseItemScript> self);
    void WalkToRandomPlace();
    void RaiseItemDestroy();

    std::vector<std::pair<float, Common::Direction>> _angleToDirectionMap;
    glm::vec3 _oldPosition{0.0f};
    glm::vec3 _deltaDistance{0.0f};
    float _buildStartTime = 0.0f;
    platform::Ref<BaseItemScript> _randomWalkParentItem;
    bool _strollingWithoutParent = false;
    bool _destroyRaised = false;
};
