// The village core at home: loading the saved village, resources, builders, removal.
#include <gtest/gtest.h>

#include <climits>

#include "VillageFixture.h"
#include "village/CameraEvent.h"

namespace {

constexpr int kArmyCamp = 2728;
constexpr int kGoldMine = 3265;
constexpr int kBarrack = 8833;

using VillageCoreTest = VillageFixture;

// A collector whose readiness the test sets, counting its collections.
class CountingProduction final : public ProductionScript {
public:
    int collected = 0;
    void Collect() override {
        ++collected;
        // Clearing the flag makes a second tap find the collector not ready, which the tapping
        // test below relies on.
        readyForCollection = false;
    }
};

// The data directory and the settings store are new for each test, so these are true starting
// values and not the remains of an earlier village.
TEST_F(VillageCoreTest, AFirstStartHasTheStartingResources) {
    village::VillageCore& m = build();
    EXPECT_EQ(m.economy().amount(village::Resource::Gold), 200);
    EXPECT_EQ(m.economy().capacity(village::Resource::Gold), 500);
    EXPECT_EQ(m.economy().amount(village::Resource::Elixir), 150);
    EXPECT_EQ(m.economy().capacity(village::Resource::Elixir), 500);
    EXPECT_EQ(m.economy().amount(village::Resource::Diamond), 300);
    EXPECT_EQ(m.gameMode(), Common::GameMode::NORMAL);
}

TEST_F(VillageCoreTest, CollectingStaysWithinTheCapacityAndConsumingNeverGoesBelowZero) {
    village::VillageCore& m = build();
    village::VillageEconomy& economy = m.economy();
    using village::Resource;
    struct Collect {
        Resource resource;
        int held, amount, expected;
    };
    // The rows rely on the first start's capacity of 500 for gold and elixir: 450 + 100 would be
    // 550 and is cut to 500, while 100 - 300 stops at 0. Diamonds have no such limit, so 300 +
    // 1000 gives the full 1300.
    for (const Collect& c : std::vector<Collect>{// sums beyond an int are held at its limits
                                                 {Resource::Gold, 450, INT_MAX, 500},
                                                 {Resource::Elixir, 10, INT_MIN, 0},
                                                 {Resource::Diamond, INT_MAX - 5, 1000, INT_MAX},
                                                 {Resource::Gold, 450, 100, 500},
                                                 {Resource::Elixir, 150, 100, 250},
                                                 {Resource::Gold, 100, -300, 0},
                                                 {Resource::Diamond, 300, 1000, 1300}}) {
        // The held amount is set afresh for each row, so no row depends on the result of the one
        // before it.
        economy.setAmount(c.resource, c.held);
        economy.collect(c.resource, c.amount);
        EXPECT_EQ(economy.amount(c.resource), c.expected)
            << village::resourceName(c.resource) << " " << c.held << " + " << c.amount;
    }
    // A product of another name is none of the three resources.
    EXPECT_EQ(village::resourceNamed("wood"), std::nullopt);
    EXPECT_EQ(village::resourceNamed("gold"), Resource::Gold);
    EXPECT_EQ(village::resourceNamed("diamond"), Resource::Diamond);

    // A price that cannot be paid in full takes nothing: with 5 held and 10 asked, the call
    // returns false and 5 remain. Paying exactly what is held succeeds and leaves 0.
    economy.setAmount(Resource::Elixir, 5);
    EXPECT_FALSE(economy.consume(Resource::Elixir, 10));
    EXPECT_EQ(economy.amount(Resource::Elixir), 5);
    economy.setAmount(Resource::Elixir, 10);
    EXPECT_TRUE(economy.consume(Resource::Elixir, 10));
    EXPECT_EQ(economy.amount(Resource::Elixir), 0);
    // The window is told the new total, here 0, and not the 10 that were spent.
    EXPECT_EQ(windows->calls.back(), "RefreshResource elixir 0");
}

// What the player collected is written at once and read back by the next village.
TEST_F(VillageCoreTest, ResourcesSurviveARestart) {
    build();
    manager().economy().collect(village::Resource::Gold, 250);
    manager().economy().consume(village::Resource::Elixir, 40);
    manager().economy().collect(village::Resource::Diamond, 7);
    // The first village is destroyed and the store reopened here, so the amounts below cannot come
    // from memory: 200 + 250 = 450, 150 - 40 = 110 and 300 + 7 = 307. The gold stays under its
    // capacity of 500, so no cut hides a lost value.
    restart();
    village::VillageCore& again = build();
    EXPECT_EQ(again.economy().amount(village::Resource::Gold), 450);
    EXPECT_EQ(again.economy().amount(village::Resource::Elixir), 110);
    EXPECT_EQ(again.economy().amount(village::Resource::Diamond), 307);
    runtime.reset();
}

TEST_F(VillageCoreTest, TheDefaultVillageSpawnsTwentyUnitsStrollingInsideTheCamps) {
    build();
    const auto camps = manager().items().armyCamps();
    ASSERT_EQ(camps.size(), 3u);
    // A camp is taken as the 3 by 3 square starting at its position, with both edges counted as
    // inside; the margin widens it on all four sides.
    auto insideACamp = [&camps](const BaseItemScript* unit, float margin) {
        for (const BaseItemScript* camp : camps) {
            const glm::vec3 p = camp->GetPosition();
            const glm::vec3 u = unit->GetPosition();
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
    // No frame has run since the village was built, so each unit must still stand exactly on the
    // position of one of the camps.
    for (const BaseItemScript* unit : units) {
        bool onACorner = false;
        for (const BaseItemScript* camp : camps) onACorner |= unit->GetPosition() == camp->GetPosition();
        EXPECT_TRUE(onACorner);
    }
    // Positions are checked at every one-second sample, but a single sample in the WALK state is
    // enough to show that the units do stroll.
    int walking = 0;
    for (int second = 0; second < 20; ++second) {
        run(1.0);
        for (const BaseItemScript* unit : units) {
            EXPECT_TRUE(insideACamp(unit, 0.0f)) << unit->GetPosition().x << "," << unit->GetPosition().z;
            walking += unit->state == Common::State::WALK;
        }
    }
    EXPECT_GT(walking, 0);
    // The overlay is still the last recorded window call, so twenty seconds of strolling asked
    // nothing more of the windows.
    EXPECT_EQ(windows->calls.back(), "ShowGameOverlayWindow");
}

TEST_F(VillageCoreTest, ABuilderWorksItsBuildTimeThenComesHomeAndIsFreeAgain) {
    build();
    BaseItemScript* builder = manager().builders().freeBuilder();
    ASSERT_NE(builder, nullptr);
    run(15.0);  // the builder reaches its hut
    // No frame runs between this reading and the next one, so a changed text shows that placing a
    // building writes the save file within the call itself.
    const std::string before = saveFile();
    BaseItemScript* mine = manager().modes().placeNewItem(kGoldMine);  // 45 s to build
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(builder->buildingItem.get(), mine);
    EXPECT_EQ(manager().builders().freeBuilder(), nullptr);
    EXPECT_NE(saveFile(), before);
    EXPECT_NE(saveFile().find("\"instanceId\":" + std::to_string(mine->instanceId)), std::string::npos);

    // Nobody is free for a second building: nothing is added and nothing is written.
    const size_t count = manager().items().all().size();
    const std::string withMine = saveFile();
    EXPECT_EQ(manager().modes().placeNewItem(kBarrack), nullptr);
    EXPECT_TRUE(logged("All builders are busy!"));
    EXPECT_EQ(windows->buildersBusy, 1);
    EXPECT_EQ(manager().items().all().size(), count);
    EXPECT_EQ(saveFile(), withMine);

    // These 40 seconds are shorter than the 45 s build time, so the builder must still be assigned
    // at the end. ATTACK is also the state of a builder at work, and one sample of it will do.
    bool hammered = false;
    for (int i = 0; i < 40; ++i) {
        run(1.0);
        hammered |= builder->state == Common::State::ATTACK;
    }
    EXPECT_TRUE(hammered);
    EXPECT_EQ(builder->buildingItem.get(), mine);
    // This makes 70 seconds since placing, enough for the walk and the 45 s of work together. Only
    // then is the builder released and offered again.
    run(30.0);
    EXPECT_FALSE(builder->buildingItem);
    EXPECT_EQ(manager().builders().freeBuilder(), builder);
}

// Removing a building frees its cells at once, and the builder working on it goes home.
TEST_F(VillageCoreTest, RemovingABuildingFreesItsCellsAndSendsItsBuilderHome) {
    build();
    BaseItemScript* builder = manager().builders().freeBuilder();
    run(15.0);
    BaseItemScript* barrack = manager().modes().placeNewItem(kBarrack);
    ASSERT_NE(barrack, nullptr);
    // Position and id are copied while the building is still in the table, because the checks
    // after the demolition need them and the table no longer finds the item then.
    const glm::vec3 at = barrack->GetPosition();
    const int id = barrack->instanceId;
    run(3.0);
    manager().modes().demolish(*barrack);
    // No frame has run since demolish, so the cells, the table entry, the saved entry and the
    // builder are all released by that one call.
    EXPECT_TRUE(ground().IsPositionPlacable(at, 3, 3, -1));
    EXPECT_EQ(manager().items().get(id), nullptr);
    EXPECT_EQ(saveFile().find("\"instanceId\":" + std::to_string(id)), std::string::npos);
    EXPECT_EQ(manager().builders().freeBuilder(), builder);
    run(20.0);
    EXPECT_EQ(builder->state, Common::State::IDLE);
    // A builder's first connected item is its hut. Being home means standing exactly on one of the
    // hut's front cells, not on the hut itself.
    BaseItemScript* hut = builder->connectedItems.front().get();
    const auto front = hut->GetFrontCells();
    EXPECT_NE(std::find(front.begin(), front.end(), builder->GetPosition()), front.end());
}

// A building in the far corner has no front cell on the ground: its builder works where it stands.
TEST_F(VillageCoreTest, ABuilderWithNoFrontCellOnTheGroundStaysWhereItIs) {
    build();
    BaseItemScript* builder = manager().builders().freeBuilder();
    run(15.0);
    const glm::vec3 standing = builder->GetPosition();
    // Unlike placeNewItem, this only adds the item, so the test hands the job to the builder
    // itself through BuilderAction.
    BaseItemScript* corner = manager().items().add({.kindId = kBarrack, .cellX = 41, .cellZ = 41});
    builder->BuilderAction(*corner);
    run(10.0);
    // The exact comparison shows that the builder did not take even part of a step, yet it entered
    // the working state. After another 60 seconds the job must have ended, so a missing path does
    // not leave the builder assigned for good.
    EXPECT_EQ(builder->GetPosition(), standing);
    EXPECT_EQ(builder->state, Common::State::ATTACK);
    run(60.0);
    EXPECT_FALSE(builder->buildingItem);
}

TEST_F(VillageCoreTest, TapsSelectAndTheGroundDeselects) {
    build();
    BaseItemScript* camp = manager().items().armyCamps().front();
    BaseItemScript* other = manager().items().armyCamps().back();
    manager().selection().onItemTap(CameraEvent{{}, camp});
    EXPECT_EQ(manager().selection().selected(), camp);
    // A tap on another item moves the selection directly, without a tap on the ground in between.
    manager().selection().onItemTap(CameraEvent{{}, other});
    EXPECT_EQ(manager().selection().selected(), other);
    EXPECT_EQ(sounds->played.back(), "TapOnItem");
    // A tap on the ground carries a position and a null item.
    manager().selection().onTapGround(CameraEvent{{5, 0, 5}, nullptr});
    EXPECT_FALSE(manager().selection().selected());
    EXPECT_EQ(windows->calls.back(), "HideItemOptions");
}

TEST_F(VillageCoreTest, AMovedHutCallsItsBuilderOnlyOnceItIsPutDown) {
    build();
    BaseItemScript* hut = itemsNamed("BuilderHut").front();
    BaseItemScript* builder = hut->connectedItems.front().get();
    run(15.0);
    manager().selection().onItemTap(CameraEvent{{}, hut});
    // The hut is grabbed half a cell in from its corner and dragged to 6.5, which leaves its
    // position at 6 on both axes. The tap before this selects it.
    manager().selection().onItemDragStart(CameraEvent{hut->GetPosition() + glm::vec3(0.5f), hut});
    manager().selection().onItemDrag(CameraEvent{{6.5f, 0, 6.5f}, hut});
    manager().selection().onItemDragStop(CameraEvent{});
    EXPECT_EQ(hut->GetPosition(), glm::vec3(6, 0, 6));
    // The end of the drag has already moved the hut, but it does not count as putting it down. The
    // tap on the ground does, and only then does the builder set out.
    EXPECT_FALSE(builder->Walker->isWalking());
    manager().selection().onTapGround(CameraEvent{{30, 0, 30}, nullptr});
    EXPECT_TRUE(builder->Walker->isWalking());
    run(30.0);
    const auto front = hut->GetFrontCells();
    EXPECT_NE(std::find(front.begin(), front.end(), builder->GetPosition()), front.end());
    // This is a match on raw text, so it depends on the order of the saved fields and on there
    // being no spaces between them. It also expects the first hut of the default village to have
    // instance id 1.
    EXPECT_NE(saveFile().find("\"instanceId\":1,\"itemId\":3635,\"posX\":6,\"posZ\":6"), std::string::npos);
}

// A ready collector pays out on a tap and is not selected; one that is not ready is selected.
TEST_F(VillageCoreTest, TappingAReadyCollectorCollectsInsteadOfSelecting) {
    build();
    BaseItemScript* mine = itemsNamed("GoldMine").front();
    // The counting collector is attached to the mine's own object and set as its Production, so
    // the taps reach it through the normal selection code.
    auto* production = mine->gameObject().addComponent<CountingProduction>();
    mine->Production = production;
    production->readyForCollection = true;
    manager().selection().onItemTap(CameraEvent{{}, mine});
    EXPECT_EQ(production->collected, 1);
    EXPECT_FALSE(manager().selection().selected());
    // Collect() has cleared the ready flag by now, so the same tap selects the mine and the count
    // stays at 1.
    manager().selection().onItemTap(CameraEvent{{}, mine});
    EXPECT_EQ(production->collected, 1);
    EXPECT_EQ(manager().selection().selected(), mine);
}

TEST_F(VillageCoreTest, TheNearestCampIsTheStrictlyNearestAndTheOnlyOneNeedsNoMeasuring) {
    build();
    // The default camps are removed so that only the camps added below are measured; with none
    // left the answer is null.
    manager().items().clear();
    EXPECT_EQ(manager().items().nearestArmyCamp({0, 0, 0}), nullptr);
    BaseItemScript* only = manager().items().add({.kindId = kArmyCamp, .cellX = 30, .cellZ = 30});
    EXPECT_EQ(manager().items().nearestArmyCamp({0, 0, 0}), only);
    BaseItemScript* first = manager().items().add({.kindId = kArmyCamp, .cellX = 10, .cellZ = 10});
    BaseItemScript* tie = manager().items().add({.kindId = kArmyCamp, .cellX = 10, .cellZ = 20});
    // From z 15 the camps at z 10 and z 20 are both 5 cells away. From z 16 they are 6 and 4 away,
    // so the later one wins.
    EXPECT_EQ(manager().items().nearestArmyCamp({10, 0, 15}), first);  // equally far: the earlier one
    EXPECT_EQ(manager().items().nearestArmyCamp({10, 0, 16}), tie);
    EXPECT_EQ(manager().items().nearestArmyCamp({29, 0, 29}), only);
}

TEST_F(VillageCoreTest, TheGridShowsForThreeSecondsAfterTheLastRequest) {
    village::VillageCore& m = build();
    platform::GameObject& grid = runtime->scene().createObject("Grid");
    // The grid starts hidden, so only showGrid can have made it active.
    grid.setActive(false);
    m.links.grid = &grid;
    m.effects().showGrid();
    EXPECT_TRUE(grid.activeSelf());
    run(2.0);
    m.effects().showGrid();
    // Four seconds have passed since the first request but only two since the second, so a visible
    // grid shows that the second request restarted the count. Another 1.1 s makes 3.1 and hides
    // it.
    run(2.0);
    EXPECT_TRUE(grid.activeSelf());
    run(1.1);
    EXPECT_FALSE(grid.activeSelf());
}

}  // namespace
