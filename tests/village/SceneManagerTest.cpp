// The scene manager at home: loading the saved village, resources, builders, removal.
#include <gtest/gtest.h>

#include <climits>

#include "VillageFixture.h"
#include "village/CameraEvent.h"

namespace {

constexpr int kArmyCamp = 2728;
constexpr int kGoldMine = 3265;
constexpr int kBarrack = 8833;

using SceneManagerTest = VillageFixture;

// A collector whose readiness the test sets, counting its collections.
class CountingProduction final : public ProductionScript {
public:
    int collected = 0;
    // Clears the readiness as it counts, so a second tap meets a collector that has nothing to
    // give.
    void Collect() override {
        ++collected;
        readyForCollection = false;
    }
};

TEST_F(SceneManagerTest, AFirstStartHasTheStartingResources) {
    SceneManagerCBT& m = build();
    EXPECT_EQ(m.numberOfGoldInStorage, 200);
    EXPECT_EQ(m.goldStorageCapacity, 500);
    EXPECT_EQ(m.numberOfElixirInStorage, 150);
    EXPECT_EQ(m.elixirStorageCapacity, 500);
    EXPECT_EQ(m.numberOfDiamondsInStorage, 300);
    EXPECT_EQ(m.gameMode, Common::GameMode::NORMAL);
}

// The rows set the counter first and then collect, so a row does not depend on the one before.
// Gold stops at its capacity, 450 + 100 giving 500, and a negative amount stops at zero, 100 - 300
// giving 0. Diamonds have no storage limit, 300 + 1000 giving 1300, and stop only at the largest
// int.
TEST_F(SceneManagerTest, CollectingStaysWithinTheCapacityAndConsumingNeverGoesBelowZero) {
    SceneManagerCBT& m = build();
    struct Collect {
        const char* type;
        int held, amount, expected;
    };
    for (const Collect& c : std::vector<Collect>{// sums beyond an int are held at its limits
                                                 {"gold", 450, INT_MAX, 500},
                                                 {"elixir", 10, INT_MIN, 0},
                                                 {"diamond", INT_MAX - 5, 1000, INT_MAX},
                                                 {"gold", 450, 100, 500},
                                                 {"elixir", 150, 100, 250},
                                                 {"gold", 100, -300, 0},
                                                 {"diamond", 300, 1000, 1300}}) {
        // Picks the counter that belongs to the named resource, so one loop can set and check all
        // three.
        int* counter = std::string(c.type) == "gold"     ? &m.numberOfGoldInStorage
                       : std::string(c.type) == "elixir" ? &m.numberOfElixirInStorage
                                                         : &m.numberOfDiamondsInStorage;
        *counter = c.held;
        m.CollectResource(c.type, c.amount);
        EXPECT_EQ(*counter, c.expected) << c.type << " " << c.held << " + " << c.amount;
    }
    m.CollectResource("wood", 50);
    // The last rows left gold at 0 and elixir at 250, so an unchanged sum shows that an unknown
    // resource goes nowhere.
    EXPECT_EQ(m.numberOfGoldInStorage + m.numberOfElixirInStorage, 250);

    m.numberOfElixirInStorage = 5;
    // Paying is all or nothing: with 5 held, a price of 10 is refused and the 5 stay. Exactly 10
    // is enough and leaves 0.
    EXPECT_FALSE(m.ConsumeResource("elixir", 10));
    EXPECT_EQ(m.numberOfElixirInStorage, 5);
    m.numberOfElixirInStorage = 10;
    EXPECT_TRUE(m.ConsumeResource("elixir", 10));
    EXPECT_EQ(m.numberOfElixirInStorage, 0);
    // An unknown resource is refused even at a price of nothing, and the last refresh is still
    // that of the elixir before it.
    EXPECT_FALSE(m.ConsumeResource("wood", 0));
    EXPECT_EQ(windows->calls.back(), "RefreshResource elixir 0");
}

// What the player collected is written at once and read back by the next village.
TEST_F(SceneManagerTest, ResourcesSurviveARestart) {
    build();
    manager().CollectResource("gold", 250);
    manager().ConsumeResource("elixir", 40);
    manager().CollectResource("diamond", 7);
    // No save is called for before the restart, so the amounts can only come from what the calls
    // themselves wrote.
    restart();
    SceneManagerCBT& again = build();
    // The starting amounts with the changes applied: 200 + 250 = 450 gold, 150 - 40 = 110 elixir
    // and 300 + 7 = 307 diamonds.
    EXPECT_EQ(again.numberOfGoldInStorage, 450);
    EXPECT_EQ(again.numberOfElixirInStorage, 110);
    EXPECT_EQ(again.numberOfDiamondsInStorage, 307);
    runtime.reset();
}

TEST_F(SceneManagerTest, TheDefaultVillageSpawnsTwentyUnitsStrollingInsideTheCamps) {
    build();
    const auto camps = manager().GetArmyCamps();
    ASSERT_EQ(camps.size(), 3u);
    auto insideACamp = [&camps](const BaseItemScript* unit, float margin) {
        for (const BaseItemScript* camp : camps) {
            const glm::vec3 p = camp->GetPosition();
            const glm::vec3 u = unit->GetPosition();
            // A camp covers 3 by 3 cells from its position, borders included. The margin widens
            // that square on all four sides; the check below uses 0, so no unit may step outside
            // at all.
            if (u.x >= p.x - margin && u.x <= p.x + 3 + margin && u.z >= p.z - margin && u.z <= p.z + 3 + margin) {
                return true;
            }
        }
        return false;
    };
    std::vector<BaseItemScript*> units = itemsNamed("SwordMan");
    const auto archers = itemsNamed("Archer");
    EXPECT_EQ(units.size(), 10u);
    EXPECT_EQ(archers.size(), 10u);
    units.insert(units.end(), archers.begin(), archers.end());
    // This must run before any time passes, as the units leave the corner on which they appear
    // once they start to stroll.
    for (const BaseItemScript* unit : units) {
        bool onACorner = false;
        for (const BaseItemScript* camp : camps) onACorner |= unit->GetPosition() == camp->GetPosition();
        EXPECT_TRUE(onACorner);
    }
    int walking = 0;
    for (int second = 0; second < 20; ++second) {
        run(1.0);
        for (const BaseItemScript* unit : units) {
            EXPECT_TRUE(insideACamp(unit, 0.0f)) << unit->GetPosition().x << "," << unit->GetPosition().z;
            // Adds 1 for a unit that is walking at that moment. Twenty units looked at twenty
            // times give 400 samples, and one walking sample is enough to show that they do not
            // just stand there.
            walking += unit->state == Common::State::WALK;
        }
    }
    EXPECT_GT(walking, 0);
    EXPECT_EQ(windows->calls.back(), "ShowGameOverlayWindow");
}

TEST_F(SceneManagerTest, ABuilderWorksItsBuildTimeThenComesHomeAndIsFreeAgain) {
    build();
    BaseItemScript* builder = manager().GetFreeBuilder();
    ASSERT_NE(builder, nullptr);
    // The builder is let home first, so the walk to the mine starts from its hut and the times
    // below are not stretched by an unfinished walk.
    run(15.0);  // the builder reaches its hut
    const std::string before = saveFile();
    BaseItemScript* mine = manager().PlaceNewItem(kGoldMine);  // 45 s to build
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(builder->buildingItem.get(), mine);
    EXPECT_EQ(manager().GetFreeBuilder(), nullptr);
    EXPECT_NE(saveFile(), before);
    EXPECT_NE(saveFile().find("\"instanceId\":" + std::to_string(mine->instanceId)), std::string::npos);

    // Nobody is free for a second building: nothing is added and nothing is written.
    const size_t count = manager().GetAllItems().size();
    const std::string withMine = saveFile();
    EXPECT_EQ(manager().PlaceNewItem(kBarrack), nullptr);
    EXPECT_TRUE(logged("All builders are busy!"));
    EXPECT_EQ(windows->buildersBusy, 1);
    EXPECT_EQ(manager().GetAllItems().size(), count);
    EXPECT_EQ(saveFile(), withMine);

    bool hammered = false;
    // Forty seconds are less than the 45 the mine needs, even without the walk, so the builder
    // must still be bound to it afterwards. The ATTACK state is also the one used for hammering.
    for (int i = 0; i < 40; ++i) {
        run(1.0);
        hammered |= builder->state == Common::State::ATTACK;
    }
    EXPECT_TRUE(hammered);
    EXPECT_EQ(builder->buildingItem.get(), mine);
    // Seventy seconds have now passed, which covers the walk as well as the 45 seconds of work.
    run(30.0);
    EXPECT_FALSE(builder->buildingItem);
    EXPECT_EQ(manager().GetFreeBuilder(), builder);
}

// Removing a building frees its cells at once, and the builder working on it goes home.
TEST_F(SceneManagerTest, RemovingABuildingFreesItsCellsAndSendsItsBuilderHome) {
    build();
    BaseItemScript* builder = manager().GetFreeBuilder();
    run(15.0);
    BaseItemScript* barrack = manager().PlaceNewItem(kBarrack);
    ASSERT_NE(barrack, nullptr);
    // Position and id are copied now because the barrack must not be read once it is demolished.
    const glm::vec3 at = barrack->GetPosition();
    const int id = barrack->instanceId;
    run(3.0);
    manager().DemolishItem(*barrack);
    // No time runs between the demolition and this check, so the 3 by 3 cells have to be freed
    // within the call. The same goes for the record in the file and for the builder, who is free
    // again before reaching home.
    EXPECT_TRUE(ground().IsPositionPlacable(at, 3, 3, -1));
    EXPECT_EQ(manager().GetItem(id), nullptr);
    EXPECT_EQ(saveFile().find("\"instanceId\":" + std::to_string(id)), std::string::npos);
    EXPECT_EQ(manager().GetFreeBuilder(), builder);
    run(20.0);
    EXPECT_EQ(builder->state, Common::State::IDLE);
    BaseItemScript* hut = builder->connectedItems.front().get();
    const auto front = hut->GetFrontCells();
    // The builder must end exactly on one of the cells in front of its hut, not merely near it.
    EXPECT_NE(std::find(front.begin(), front.end(), builder->GetPosition()), front.end());
}

// A building in the far corner has no front cell on the ground: its builder works where it stands.
TEST_F(SceneManagerTest, ABuilderWithNoFrontCellOnTheGroundStaysWhereItIs) {
    build();
    BaseItemScript* builder = manager().GetFreeBuilder();
    run(15.0);
    const glm::vec3 standing = builder->GetPosition();
    // The barrack covers cells 41 to 43 on both axes and 43 is the last cell, so the cells in
    // front of it are off the ground. It is added directly and the builder sent by hand, because
    // the test needs this exact place.
    BaseItemScript* corner = manager().AddItem(kBarrack, -1, 41, 41, true, true);
    builder->BuilderAction(*corner);
    run(10.0);
    EXPECT_EQ(builder->GetPosition(), standing);
    // With nowhere to walk to, the builder goes straight to work, and the job still ends and
    // releases it.
    EXPECT_EQ(builder->state, Common::State::ATTACK);
    run(60.0);
    EXPECT_FALSE(builder->buildingItem);
}

TEST_F(SceneManagerTest, TapsSelectAndTheGroundDeselects) {
    build();
    BaseItemScript* camp = manager().GetArmyCamps().front();
    BaseItemScript* other = manager().GetArmyCamps().back();
    manager().OnItemTap(CameraEvent{{}, camp});
    EXPECT_EQ(manager().selectedItem.get(), camp);
    // The second tap comes without letting go of the first camp, so the selection has to pass
    // straight from one to the other.
    manager().OnItemTap(CameraEvent{{}, other});
    EXPECT_EQ(manager().selectedItem.get(), other);
    EXPECT_EQ(sounds->played.back(), "TapOnItem");
    manager().OnTapGround(CameraEvent{{5, 0, 5}, nullptr});
    EXPECT_FALSE(manager().selectedItem);
    EXPECT_EQ(windows->calls.back(), "HideItemOptions");
}

TEST_F(SceneManagerTest, AMovedHutCallsItsBuilderOnlyOnceItIsPutDown) {
    build();
    BaseItemScript* hut = itemsNamed("BuilderHut").front();
    BaseItemScript* builder = hut->connectedItems.front().get();
    run(15.0);
    manager().OnItemTap(CameraEvent{{}, hut});
    // The hut is grabbed half a cell from its position and the drag ends at 6.5, so it comes to
    // rest on the whole cell 6, 6.
    manager().OnItemDragStart(CameraEvent{hut->GetPosition() + glm::vec3(0.5f), hut});
    manager().OnItemDrag(CameraEvent{{6.5f, 0, 6.5f}, hut});
    manager().OnItemDragStop(CameraEvent{});
    EXPECT_EQ(hut->GetPosition(), glm::vec3(6, 0, 6));
    // The end of the drag is not yet the end of the move: the hut is still selected and may be
    // dragged on. The tap on the ground puts it down, and only then does the builder set out.
    EXPECT_FALSE(builder->Walker->isWalking());
    manager().OnTapGround(CameraEvent{{30, 0, 30}, nullptr});
    EXPECT_TRUE(builder->Walker->isWalking());
    run(30.0);
    const auto front = hut->GetFrontCells();
    EXPECT_NE(std::find(front.begin(), front.end(), builder->GetPosition()), front.end());
    // Instance 1 is the hut of the default village, so its record must now carry the new cell.
    EXPECT_NE(saveFile().find("\"instanceId\":1,\"itemId\":3635,\"posX\":6,\"posZ\":6"), std::string::npos);
}

// A ready collector pays out on a tap and is not selected; one that is not ready is selected.
TEST_F(SceneManagerTest, TappingAReadyCollectorCollectsInsteadOfSelecting) {
    build();
    BaseItemScript* mine = itemsNamed("GoldMine").front();
    auto* production = mine->gameObject().addComponent<CountingProduction>();
    // The counting collector takes the place of the mine's own, so the test decides when it is
    // ready and no time has to pass.
    mine->Production = production;
    production->readyForCollection = true;
    manager().OnItemTap(CameraEvent{{}, mine});
    EXPECT_EQ(production->collected, 1);
    EXPECT_FALSE(manager().selectedItem);
    // The first tap used up the readiness, so the same tap on the same mine now selects it and
    // collects nothing.
    manager().OnItemTap(CameraEvent{{}, mine});
    EXPECT_EQ(production->collected, 1);
    EXPECT_EQ(manager().selectedItem.get(), mine);
}

TEST_F(SceneManagerTest, TheNearestCampIsTheStrictlyNearestAndTheOnlyOneNeedsNoMeasuring) {
    build();
    // The default village brings three camps of its own, which would upset the distances measured
    // here.
    manager().ClearScene();
    EXPECT_EQ(manager().GetNearestArmyCamp({0, 0, 0}), nullptr);
    BaseItemScript* only = manager().AddItem(kArmyCamp, -1, 30, 30, true, true);
    // With a single camp the answer is that camp, however far away it is.
    EXPECT_EQ(manager().GetNearestArmyCamp({0, 0, 0}), only);
    BaseItemScript* first = manager().AddItem(kArmyCamp, -1, 10, 10, true, true);
    BaseItemScript* tie = manager().AddItem(kArmyCamp, -1, 10, 20, true, true);
    EXPECT_EQ(manager().GetNearestArmyCamp({10, 0, 15}), first);  // equally far: the earlier one
    // One step further along z the distances are 6 and 4, so the later camp wins. At z = 15 both
    // are 5, and only a strictly smaller distance would replace the earlier one.
    EXPECT_EQ(manager().GetNearestArmyCamp({10, 0, 16}), tie);
    EXPECT_EQ(manager().GetNearestArmyCamp({29, 0, 29}), only);
}

TEST_F(SceneManagerTest, TheGridShowsForThreeSecondsAfterTheLastRequest) {
    SceneManagerCBT& m = build();
    platform::GameObject& grid = runtime->scene().createObject("Grid");
    grid.setActive(false);
    m.Grid = &grid;
    m.ShowGrid();
    EXPECT_TRUE(grid.activeSelf());
    run(2.0);
    // The second request comes at 2 s and moves the end from 3 s to 5 s. At 4 s the grid must
    // therefore still show, and at 5.1 s it must be gone.
    m.ShowGrid();
    run(2.0);
    EXPECT_TRUE(grid.activeSelf());
    run(1.1);
    EXPECT_FALSE(grid.activeSelf());
}

}  // namespace
