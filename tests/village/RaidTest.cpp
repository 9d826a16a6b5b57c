// The raid: switching modes, deployments and their counters, victory and defeat, and the save
// file left alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "VillageFixture.h"
#include "village/CameraEvent.h"

namespace {

constexpr int kBreaker = 9904;  // hits for 100000: every hit fells its target

// Each test begins inside a raid: the village is built, the raid is entered, and one striking unit
// is put on the field. The striker is a character, so it does not count among the buildings, and
// it has its own kind name, so it never turns up among the deployed sword men or archers.
class RaidTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        build();
        // The kind has to be registered before an item of that kind can be added at the end of
        // SetUp.
        addKind(kBreaker, "Breaker", 1,
                {.isCharacter = true, .healthPoints = 1.0f, .hitPoints = 100000.0f, .product = {}});
        manager().modes().enterRaid();
        // The striker is added after the raid has begun because entering a raid loads another
        // scene. For the same reason a test that enters a further raid or goes home should not
        // strike with this pointer afterwards.
        breaker = manager().items().add({.kindId = kBreaker, .cellX = 0, .cellZ = 0});
    }
    // The tap takes the ordinary selection path with no item under it, so the game mode decides
    // what it means. In a raid it deploys one unit of the chosen type at the point.
    void tapGround(glm::vec3 point) { manager().selection().onTapGround(CameraEvent{point, nullptr}); }
    std::vector<BaseItemScript*> deployed(const std::string& name) { return itemsNamed(name); }
    // The blow is delivered directly, with no walking and no time passing. The tests read the
    // results straight afterwards, so they also rely on the raid counting a loss within the hit
    // itself.
    void fell(BaseItemScript& item) { item.OnReceiveHit(*breaker); }

    BaseItemScript* breaker = nullptr;  // a unit standing in the corner, to strike with
};

TEST_F(RaidTest, TheRaidLoadsTheEnemyVillageWithFullCounters) {
    EXPECT_EQ(manager().gameMode(), Common::GameMode::ATTACK);
    size_t buildings = 0;
    for (BaseItemScript* item : manager().items().all()) {
        // The striker was added by SetUp and did not come with the enemy village, so the ownership
        // check does not apply to it.
        if (item == breaker) continue;
        EXPECT_FALSE(item->ownedItem) << item->kindName();
        // The bool adds 1 for a building and 0 for a character.
        buildings += !item->isCharacter();
    }
    // 44 is also the number of records in the built-in enemy village, so a record dropped on
    // loading would show here.
    EXPECT_EQ(buildings, 44u);
    EXPECT_TRUE(itemsNamed("BuilderHut").empty());
    EXPECT_EQ(windows->counters["SwordManCounter"], "10x");
    EXPECT_EQ(windows->counters["ArcherCounter"], "10x");
}

TEST_F(RaidTest, TheEleventhTapOfATypeDeploysNothingAndNextStartsAfresh) {
    // The taps run from x = 5 to x = 15. The first ten use up the sword men and the eleventh finds
    // the counter at zero, so it must neither deploy a unit nor push the counter below 0.
    for (int i = 0; i < 11; ++i) tapGround({5.0f + i, 0, 5});
    EXPECT_EQ(deployed("SwordMan").size(), 10u);
    EXPECT_EQ(windows->counters["SwordManCounter"], "0x");
    // Value 1 deploys archers and value 0 sword men. The archers have their own count of ten, so
    // the spent sword men do not hold them back: three taps leave 7.
    manager().raid().chosenUnit = static_cast<village::RaidUnit>(1);
    for (int i = 0; i < 3; ++i) tapGround({5, 0, 8.0f + i});
    EXPECT_EQ(deployed("Archer").size(), 3u);
    EXPECT_EQ(windows->counters["ArcherCounter"], "7x");
    EXPECT_EQ(sounds->played.back(), "Yeah");

    manager().modes().enterRaid();  // the next button
    EXPECT_EQ(windows->counters["SwordManCounter"], "10x");
    EXPECT_EQ(windows->counters["ArcherCounter"], "10x");
    EXPECT_TRUE(deployed("Archer").empty());
    // The chosen type is not set again after the new raid began, so these taps also show that the
    // choice of archers carries over. All twelve land on one point, which shows that a unit does
    // not block the place for the next one.
    for (int i = 0; i < 12; ++i) tapGround({3, 0, 3});
    EXPECT_EQ(deployed("Archer").size(), 10u);
    manager().raid().chosenUnit = static_cast<village::RaidUnit>(0);
    for (int i = 0; i < 12; ++i) tapGround({3, 0, 3});
    EXPECT_EQ(deployed("SwordMan").size(), 10u);
}

TEST_F(RaidTest, ATapOffTheGroundDeploysAtItsNearestEdgeExactly) {
    // Two coordinates are off the ground: x = -3 is brought to 0 and z = 50 to 43, each axis by
    // itself, while the height 0.25 passes through unchanged.
    tapGround({-3.0f, 0.25f, 50.0f});
    tapGround({12.3f, 0, 7.6f});
    // The checks below rely on the units being listed in the order they were deployed.
    const auto units = deployed("SwordMan");
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->GetPosition(), glm::vec3(0.0f, 0.25f, 43.0f));
    EXPECT_EQ(units[1]->GetPosition(), glm::vec3(12.3f, 0, 7.6f));  // not snapped to a cell
    EXPECT_TRUE(units[0]->ownedItem);
}

TEST_F(RaidTest, VictoryOnceEveryBuildingButTheWallsHasFallen) {
    std::vector<BaseItemScript*> buildings;
    std::vector<BaseItemScript*> walls;
    for (BaseItemScript* item : manager().items().all()) {
        if (item->isCharacter()) continue;
        (item->kindName() == "Wall" ? walls : buildings).push_back(item);
    }
    // With the walls alone gone no result may appear, since they count neither towards victory nor
    // towards the percentage.
    for (BaseItemScript* wall : walls) fell(*wall);
    EXPECT_TRUE(windows->results.empty());
    // One unit of each type is sent so that the result has figures to report. Both are still
    // standing at the end, so the 1 and 1 checked below count units sent, not units lost.
    tapGround({1, 0, 1});
    manager().raid().chosenUnit = static_cast<village::RaidUnit>(1);
    tapGround({1, 0, 2});
    // The loop stops one short of the end, leaving the last building as the only thing between the
    // raid and victory.
    for (size_t i = 0; i + 1 < buildings.size(); ++i) fell(*buildings[i]);
    EXPECT_TRUE(windows->results.empty());
    EXPECT_EQ(buildings.size(), 8u);
    EXPECT_EQ(manager().raid().destroyedPercent(), 87);  // 7 of 8, rounded down
    fell(*buildings.back());
    ASSERT_EQ(windows->results.size(), 1u);
    EXPECT_TRUE(windows->results[0].victory);
    EXPECT_TRUE(manager().raid().won());
    EXPECT_EQ(manager().raid().destroyedPercent(), 100);
    EXPECT_EQ(windows->results[0].swordMen, 1);
    EXPECT_EQ(windows->results[0].archers, 1);
    EXPECT_EQ(windows->calls.back(), "CloseAttackOverlayWindow");
}

// No unit is deployed here, so victory depends on the buildings alone, and an army that was never
// sent does not count as a defeat.
TEST_F(RaidTest, VictoryWithTheWallsStillStanding) {
    for (BaseItemScript* item : manager().items().all()) {
        if (!item->isCharacter() && item->kindName() != "Wall") fell(*item);
    }
    ASSERT_EQ(windows->results.size(), 1u);
    EXPECT_TRUE(windows->results[0].victory);
}

TEST_F(RaidTest, DefeatWhenTheTwentiethUnitFalls) {
    // Ten of each type is the whole army. Defeat needs all twenty to fall, so a raid with units
    // still in reserve is not lost.
    for (int i = 0; i < 10; ++i) tapGround({2, 0, 2});
    manager().raid().chosenUnit = static_cast<village::RaidUnit>(1);
    for (int i = 0; i < 10; ++i) tapGround({2, 0, 3});
    const auto swordMen = deployed("SwordMan");
    const auto archers = deployed("Archer");
    std::vector<BaseItemScript*> army(swordMen.begin(), swordMen.end());
    army.insert(army.end(), archers.begin(), archers.end());
    ASSERT_EQ(army.size(), 20u);
    for (size_t i = 0; i < 19; ++i) fell(*army[i]);
    // If this blow were counted, the tally would reach 20 while army[19] still stands, and the
    // defeat would come one unit early.
    fell(*army[0]);  // a second blow at a fallen unit counts nothing
    EXPECT_TRUE(windows->results.empty());
    // The striker is a character too and is still standing, yet the defeat comes: only deployed
    // units are counted.
    fell(*army[19]);
    ASSERT_EQ(windows->results.size(), 1u);
    EXPECT_FALSE(windows->results[0].victory);
    EXPECT_FALSE(manager().raid().won());
    EXPECT_EQ(manager().raid().destroyedPercent(), 0);
    EXPECT_EQ(windows->results[0].swordMen, 10);
    EXPECT_EQ(windows->results[0].archers, 10);
}

// Someone following the raids hears of each as it begins, before its deployments are reset, and
// what it sets then (the troop chosen, the army) is what the raid starts from.
TEST_F(RaidTest, AnObserverHearsEachRaidBeginAndSetsWhatItStartsFrom) {
    // The observer reads the raid's old count before changing anything, which is how the test
    // tells that it is called ahead of the reset.
    struct Observer final : village::RaidObserver {
        village::VillageCore* core = nullptr;
        int heard = 0;
        int sentBefore = -1;
        void raidBeginning(village::VillageRaid& raid, village::RaidSetup& setup) override {
            ++heard;
            sentBefore = raid.sent(village::RaidUnit::SwordMan);
            EXPECT_EQ(core->gameMode(), Common::GameMode::ATTACK);
            raid.chosenUnit = village::RaidUnit::Archer;
            setup.army.archers = 2;
        }
    } observer;
    observer.core = &manager();
    // This deployment belongs to the raid from SetUp. It gives the observer a count of 1 to find;
    // after the reset it would read 0.
    tapGround({4, 0, 4});
    village::VillageRaid::observer = &observer;
    manager().modes().enterRaid();
    // The pointer is static and the observer is a local of this test, so it must be cleared before
    // the test ends or a later raid would call a dead object.
    village::VillageRaid::observer = nullptr;
    EXPECT_EQ(observer.heard, 1);
    EXPECT_EQ(observer.sentBefore, 1);
    EXPECT_EQ(windows->counters["ArcherCounter"], "2x");
    // The army was cut to two archers, so the third tap deploys nothing. No type is chosen here:
    // the observer's choice is still in force.
    for (int i = 0; i < 3; ++i) tapGround({4, 0, 4});
    EXPECT_EQ(deployed("Archer").size(), 2u);
    EXPECT_TRUE(deployed("SwordMan").empty());
}

// Whatever happens in a raid, the home village's file stays as it was, byte for byte.
TEST_F(RaidTest, ARaidNeverWritesTheHomeVillagesFile) {
    const auto file = database().FilePath();
    const std::string before = saveFile();
    // The time is compared as well as the text, because a rewrite with the same contents would
    // leave the text equal.
    const auto written = std::filesystem::last_write_time(file);
    BaseItemScript* townCentre = itemsNamed("TownCenter").front();
    // A whole drag is played through the selection, and then the item's own drag stop is called
    // directly, so both ways by which a move could reach the save are tried.
    manager().selection().onItemTap(CameraEvent{{}, townCentre});
    manager().selection().onItemDragStart(CameraEvent{{23, 0, 23}, townCentre});
    manager().selection().onItemDrag(CameraEvent{{5, 0, 5}, townCentre});
    manager().selection().onItemDragStop(CameraEvent{});
    townCentre->OnItemDragStop();
    EXPECT_FALSE(manager().selection().selected());
    manager().modes().demolish(*itemsNamed("Barrack").front());
    EXPECT_EQ(manager().modes().placeNewItem(3265), nullptr);  // no builder in the enemy village
    for (int i = 0; i < 5; ++i) tapGround({3, 0, 3});
    // Time has to pass so that anything the raid does later, while the units are moving and
    // fighting, is covered too.
    run(5.0);
    EXPECT_EQ(saveFile(), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);

    manager().modes().enterHome();  // home again: the saved village as it was
    EXPECT_EQ(manager().gameMode(), Common::GameMode::NORMAL);
    // The hut is missing from the enemy village and the five deployed sword men are gone, so one
    // hut and ten sword men can only come from the home village.
    EXPECT_EQ(itemsNamed("BuilderHut").size(), 1u);
    EXPECT_EQ(itemsNamed("SwordMan").size(), 10u);
}

TEST_F(RaidTest, TheModeChangesOnlyInTheMiddleOfTheTransition) {
    // The windows now keep the transition waiting until runTransition is called, which lets the
    // test look at the state in between.
    windows->holdTransitions = true;
    manager().modes().enterHome();
    EXPECT_EQ(manager().gameMode(), Common::GameMode::ATTACK);
    // A mode switched too early would treat this as a tap at home and deploy nothing.
    tapGround({4, 0, 4});  // still a raid: a unit is deployed
    EXPECT_EQ(deployed("SwordMan").size(), 1u);
    windows->runTransition();
    EXPECT_EQ(manager().gameMode(), Common::GameMode::NORMAL);
    EXPECT_EQ(windows->calls.back(), "ShowGameOverlayWindow");
}

}  // namespace
