// Collectors on the real-time clock and barracks with their training queues, in the default home
// village.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <glm/geometric.hpp>

#include "VillageFixture.h"

namespace {

constexpr int kBarrack = 8833;
constexpr int kSwordMan = 6704;  // trains for 20 s
constexpr int kArcher = 5492;    // trains for 25 s

using std::chrono::hours;
using std::chrono::seconds;

// Records the collect notifications a collector shows and hides.
class RecordingOverlays final : public ItemOverlaysLink {
public:
    std::vector<std::string> notices;
    void ShowCollectNotificationUI(bool show, const std::string& product) override {
        notices.push_back((show ? "show " : "hide ") + product);
    }
};

class ProductionTrainingTest : public VillageFixture {
protected:
    // Real time runs on while the game is held (one frame takes it all, the game clock moves by
    // at most one frame's bound), then one more frame sees it.
    void holdGame(seconds by) {
        runtime->simulatedClock()->advance(static_cast<double>(by.count()));
        run(0.02);
    }
    // Moves only the device's calendar date, then lets one frame see it.
    void jumpDate(seconds by) {
        runtime->simulatedClock()->jumpDate(by);
        run(0.02);
    }
    BaseItemScript& collector(const std::string& kind) {
        BaseItemScript* item = itemsNamed(kind).front();
        overlays = item->gameObject().addComponent<RecordingOverlays>();
        item->UI = overlays;
        return *item;
    }
    int stock(const std::string& product) {
        return product == "gold" ? manager().economy().amount(village::Resource::Gold)
                                 : manager().economy().amount(village::Resource::Elixir);
    }
    int count(const std::string& kind) { return static_cast<int>(itemsNamed(kind).size()); }

    // Null until collector() is called, then the recorder of the latest collector; a test that
    // replaces the runtime must call collector() again before reading it.
    RecordingOverlays* overlays = nullptr;
};

// Both collectors make 60 units an hour: one whole unit, and so readiness, a minute into the period.
TEST_F(ProductionTrainingTest, ACollectorIsReadyAfterOneWholeUnitAndPaysAHundredOnce) {
    for (const auto& [kind, product] : {std::pair{"GoldMine", "gold"}, std::pair{"ElixirCollector", "elixir"}}) {
        SCOPED_TRACE(kind);
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>();
        build();
        BaseItemScript& item = collector(kind);
        const int before = stock(product);
        holdGame(seconds(59));
        EXPECT_FALSE(item.Production->readyForCollection);
        item.Production->Collect();  // less than a unit: nothing happens
        EXPECT_EQ(stock(product), before);

        holdGame(seconds(1));
        EXPECT_TRUE(item.Production->readyForCollection);
        manager().selection().onItemTap(CameraEvent{{}, &item});
        EXPECT_EQ(stock(product), before + 100);
        EXPECT_FALSE(item.Production->readyForCollection);
        EXPECT_EQ(overlays->notices,
                  (std::vector<std::string>{std::string("show ") + product, std::string("hide ") + product}));
        EXPECT_EQ(sounds->played.back(), "Collect");
        EXPECT_FALSE(manager().selection().selected());

        // The period started again at the tap.
        holdGame(seconds(59));
        EXPECT_FALSE(item.Production->readyForCollection);
        item.Production->Collect();
        EXPECT_EQ(stock(product), before + 100);
        holdGame(seconds(1));
        EXPECT_TRUE(item.Production->readyForCollection);
    }
}

TEST_F(ProductionTrainingTest, ADayOfWaitingStillPaysAHundredAndAFullStoreStillResets) {
    build();
    BaseItemScript& mine = collector("GoldMine");
    manager().economy().setAmount(village::Resource::Gold, 450);
    holdGame(hours(24));
    mine.Production->Collect();
    EXPECT_EQ(manager().economy().amount(village::Resource::Gold), 500);
    mine.Production->Collect();  // a new period has begun: nothing more
    EXPECT_EQ(manager().economy().amount(village::Resource::Gold), 500);
    holdGame(hours(24));
    mine.Production->Collect();
    EXPECT_EQ(manager().economy().amount(village::Resource::Gold), 500);
    EXPECT_FALSE(mine.Production->readyForCollection);
}

TEST_F(ProductionTrainingTest, CollectorsStandStillInARaid) {
    build();
    manager().modes().enterRaid();
    holdGame(hours(1));
    for (BaseItemScript* item : manager().items().all()) {
        if (item->Production) {
            EXPECT_FALSE(item->Production->readyForCollection) << item->kindName();
        }
    }
}

// The device's date is no clock of production: a day forward pays nothing early, a day back
// stalls nothing, and the minute of real time still makes the collector ready.
TEST_F(ProductionTrainingTest, MovingTheDeviceDateNeitherPaysNorStallsACollector) {
    for (const hours by : {hours(24), hours(-24)}) {
        SCOPED_TRACE(by.count());
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>();
        build();
        BaseItemScript& mine = collector("GoldMine");
        const int before = stock("gold");
        holdGame(seconds(30));
        jumpDate(by);
        EXPECT_FALSE(mine.Production->readyForCollection);
        mine.Production->Collect();
        EXPECT_EQ(stock("gold"), before);
        holdGame(seconds(30));
        EXPECT_TRUE(mine.Production->readyForCollection);
        mine.Production->Collect();
        EXPECT_EQ(stock("gold"), before + 100);
    }
}

TEST_F(ProductionTrainingTest, TheQueueTrainsInOrderEachTroopForItsOwnTime) {
    build();
    TrainingScript& barrack = *itemsNamed("Barrack").front()->Training;
    // The village starts with ten of each troop, so the tests measure growth and not totals.
    const int swordMen = count("SwordMan");
    const int archers = count("Archer");
    int redraws = 0;
    barrack.OnQueueChanged = [&redraws] { ++redraws; };
    barrack.AddToTrainingQueue(kSwordMan);
    barrack.AddToTrainingQueue(kArcher);
    // An idle barrack starts the first entry inside the call; the troop in training stays at the
    // front of trainingQueue until it is done.
    EXPECT_EQ(barrack._currentTrainingTroop, kSwordMan);

    run(19.9);
    EXPECT_EQ(count("SwordMan"), swordMen);
    run(0.2);
    EXPECT_EQ(count("SwordMan"), swordMen + 1);
    EXPECT_EQ(barrack.trainingQueue, std::vector<int>{kArcher});
    EXPECT_EQ(barrack._currentTrainingTroop, kArcher);
    // Adding raises no callback: of two additions and one finished troop, the finished one is what
    // counted.
    EXPECT_EQ(redraws, 1);

    // The archer's 25 s begin when the sword man is done at about 20 s: 19.9 + 0.2 + 24.7 = 44.8
    // is still short of 45, and 0.2 more reaches it.
    run(24.7);
    EXPECT_EQ(count("Archer"), archers);
    run(0.2);
    EXPECT_EQ(count("Archer"), archers + 1);
    EXPECT_TRUE(barrack.trainingQueue.empty());
    // -1 stands for no troop in training.
    EXPECT_EQ(barrack._currentTrainingTroop, -1);
    EXPECT_EQ(redraws, 2);
}

// Removing entries: which troop trains afterwards, and from when.
TEST_F(ProductionTrainingTest, RemovingFromTheQueue) {
    struct Case {
        const char* name;
        std::vector<int> queue;
        int removed;
        std::vector<int> left;
        bool restarts;  // the troop now first trains its full time from the removal
    };
    const Case cases[] = {
        {"the troop in training, two waiting", {kSwordMan, kArcher, kSwordMan}, 0, {kArcher, kSwordMan}, true},
        {"a later entry", {kSwordMan, kArcher, kSwordMan}, 1, {kSwordMan, kSwordMan}, false},
        {"the only troop", {kArcher}, 0, {}, false},
        {"an index past the end", {kArcher}, 3, {kArcher}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>();
        build();
        TrainingScript& barrack = *itemsNamed("Barrack").front()->Training;
        for (int id : c.queue) barrack.AddToTrainingQueue(id);
        // Read after all additions: the first one started the clock and the later ones just wait.
        const double started = barrack.trainingStartTime;
        // Shorter than either training time, so no troop has left the queue before the removal.
        run(10.0);
        barrack.RemoveFromTrainingQueue(c.removed);
        EXPECT_EQ(barrack.trainingQueue, c.left);
        if (c.left.empty()) {
            EXPECT_EQ(barrack._currentTrainingTroop, -1);
            continue;
        }
        EXPECT_EQ(barrack._currentTrainingTroop, c.left.front());
        EXPECT_EQ(barrack.trainingStartTime > started, c.restarts);
        const std::string first = c.left.front() == kArcher ? "Archer" : "SwordMan";
        const int before = count(first);
        const float full = c.left.front() == kArcher ? 25.0f : 20.0f;
        // After a restart the archer needs its full 25 s; a sword man left in place needs 20 - 10
        // = 10 s more, and an untouched archer 25 - 10 = 15 s.
        const double due = c.restarts ? full : full - 10.0;
        run(due - 0.2);
        EXPECT_EQ(count(first), before);
        run(0.4);
        EXPECT_EQ(count(first), before + 1);
    }
}

TEST_F(ProductionTrainingTest, AnIdleBarrackStartsANewTroopAtOnce) {
    build();
    TrainingScript& barrack = *itemsNamed("Barrack").front()->Training;
    barrack.AddToTrainingQueue(kArcher);
    barrack.RemoveFromTrainingQueue(0);
    run(30.0);
    // Read after the idle time, so that an archer left over from the removed order would not pass
    // for the new one.
    const int archers = count("Archer");
    barrack.AddToTrainingQueue(kArcher);
    EXPECT_EQ(barrack._currentTrainingTroop, kArcher);
    run(25.1);
    EXPECT_EQ(count("Archer"), archers + 1);
}

TEST_F(ProductionTrainingTest, ATrainedTroopComesOutAtTheBarrackAndStrollsAroundTheNearestCamp) {
    build();
    BaseItemScript& barrack = *itemsNamed("Barrack").front();
    const auto before = itemsNamed("SwordMan");
    barrack.Training->AddToTrainingQueue(kSwordMan);
    run(20.1);
    BaseItemScript* troop = nullptr;
    for (BaseItemScript* unit : itemsNamed("SwordMan")) {
        if (std::find(before.begin(), before.end(), unit) == before.end()) troop = unit;
    }
    ASSERT_NE(troop, nullptr);
    // A tenth of a second into its walk it is still by the front cell it came out at.
    const glm::vec3 out = troop->GetPosition();
    float nearestFrontCell = 1e9f;
    for (const glm::vec3& cell : barrack.GetFrontCells()) {
        nearestFrontCell = std::min(nearestFrontCell, glm::distance(cell, out));
    }
    EXPECT_LT(nearestFrontCell, 0.5f) << out.x << "," << out.z;
    const BaseItemScript* camp = manager().items().nearestArmyCamp(out);
    ASSERT_NE(camp, nullptr);
    run(40.0);
    const glm::vec3 p = camp->GetPosition();
    const glm::vec3 at = troop->GetPosition();
    EXPECT_TRUE(at.x >= p.x && at.x <= p.x + 3 && at.z >= p.z && at.z <= p.z + 3) << at.x << "," << at.z;
}

TEST_F(ProductionTrainingTest, ATroopOfABarrackWithNoFrontCellOnTheGroundStaysWhereItIs) {
    build();
    BaseItemScript* corner = manager().items().add({.kindId = kBarrack, .cellX = 41, .cellZ = 41});
    const int swordMen = count("SwordMan");
    corner->Training->AddToTrainingQueue(kSwordMan);
    run(20.1);
    ASSERT_EQ(count("SwordMan"), swordMen + 1);
    BaseItemScript* troop = manager().items().all().back();
    EXPECT_EQ(troop->GetPosition(), corner->GetPosition());
    run(10.0);
    EXPECT_EQ(troop->GetPosition(), corner->GetPosition());
    EXPECT_TRUE(corner->Training->trainingQueue.empty());
}

// The camps house twenty trained troops each (the default village has three): the village brings
// back no more than that, and a barrack takes no troop into its queue once those trained and those
// waiting fill them.
TEST_F(ProductionTrainingTest, TheCampsHouseTwentyTrainedTroopsEach) {
    auto army = [](int troops) {
        std::string list;
        for (int i = 0; i < troops; ++i) list += i ? ",6704" : "6704";
        return list;
    };
    platform::PlayerPrefs::SetString(TrainingScript::kTrainedArmyKey, army(100000));
    build();
    EXPECT_EQ(TrainingScript::ArmyRoom(manager().items()), 60);
    EXPECT_EQ(count("SwordMan"), 10 + 60);  // the raid army's ten and the sixty the camps house
    TrainingScript* barrack = itemsNamed("Barrack").front()->Training.get();
    EXPECT_TRUE(TrainingScript::ArmyFull(manager().items()));
    EXPECT_FALSE(barrack->AddToTrainingQueue(kArcher));
    EXPECT_TRUE(barrack->trainingQueue.empty());

    // Fifty-eight trained: two more fit, counting those waiting in the queue.
    platform::PlayerPrefs::SetString(TrainingScript::kTrainedArmyKey, army(58));
    EXPECT_TRUE(barrack->AddToTrainingQueue(kArcher));
    EXPECT_TRUE(barrack->AddToTrainingQueue(kArcher));
    EXPECT_FALSE(barrack->AddToTrainingQueue(kArcher));
    EXPECT_EQ(barrack->trainingQueue.size(), 2u);

    // A camp removed while they train: the troops come out but only what the camps house is kept.
    manager().items().remove(*itemsNamed("ArmyCamp").front());
    platform::PlayerPrefs::SetString(TrainingScript::kTrainedArmyKey, army(39));
    run(50.1);
    EXPECT_TRUE(barrack->trainingQueue.empty());
    EXPECT_EQ(TrainingScript::StoredTrainedArmy().size(), 40u);
    EXPECT_EQ(count("Archer"), 10 + 2);
    runtime.reset();
}

TEST_F(ProductionTrainingTest, TheTrainedArmySurvivesARestartButQueuesDoNot) {
    build();
    TrainingScript* barrack = itemsNamed("Barrack").front()->Training.get();
    const int swordMen = count("SwordMan");
    const int archers = count("Archer");
    barrack->AddToTrainingQueue(kSwordMan);
    barrack->AddToTrainingQueue(kArcher);
    barrack->AddToTrainingQueue(kArcher);
    run(45.1);  // two out, the third in training
    // The list grows as troops finish, in that order: the sword man at 20 s, the archer at 45 s;
    // the third is not in it yet.
    EXPECT_EQ(platform::PlayerPrefs::GetString(TrainingScript::kTrainedArmyKey), "6704,5492");
    restart();
    build();
    EXPECT_EQ(count("SwordMan"), swordMen + 1);
    EXPECT_EQ(count("Archer"), archers + 1);
    EXPECT_TRUE(itemsNamed("Barrack").front()->Training->trainingQueue.empty());
    // Entries that are no walking kind are skipped.
    platform::PlayerPrefs::SetString(TrainingScript::kTrainedArmyKey, "6704,x,8833,,5492");
    EXPECT_EQ(TrainingScript::StoredTrainedArmy(), (std::vector<int>{kSwordMan, kArcher}));
    runtime.reset();
}

}  // namespace
