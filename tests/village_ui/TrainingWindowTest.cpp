// The training window over a barrack of the default home village: paying and queueing, the cards
// drawn from the queue, removing through a card, and the first card's countdown.
#include <gtest/gtest.h>

#include <chrono>

#include "../village/VillageFixture.h"
#include "platform/ui/UiFactory.h"
#include "village_ui/TrainingWindowScript.h"

namespace {

constexpr int kSwordMan = 6704;  // trains for 20 s
constexpr int kArcher = 5492;    // trains for 25 s

class TrainingWindowTest : public VillageFixture {
protected:
    TrainTroopsWindowScript& open() {
        build();
        barrack = itemsNamed("Barrack").front();
        manager().selection().setSelected(barrack);
        platform::GameObject& canvas = platform::ui::makeCanvas(runtime->scene(), "TestCanvas");
        return village_ui::OpenTrainingWindow(canvas);
    }
    TrainingScript& training() { return *barrack->Training; }
    // Each card as "id count index", with "+" when its countdown shows.
    static std::vector<std::string> describe(const TrainTroopsWindowScript& window) {
        std::vector<std::string> out;
        for (const TrainingQueueTroopItemCtrl* card : window.cards()) {
            out.push_back(std::to_string(card->troopId()) + " " + card->CountText->text() + " " +
                          std::to_string(card->troopIndex()) + (card->ProgressPanel->activeSelf() ? " +" : ""));
        }
        return out;
    }

    BaseItemScript* barrack = nullptr;
};

TEST_F(TrainingWindowTest, EachTroopCostsTenElixirAndWithoutItNothingIsQueued) {
    TrainTroopsWindowScript& window = open();
    manager().economy().setAmount(village::Resource::Elixir, 25);
    for (int press = 0; press < 3; ++press) window.AddToTrainingQueue(kSwordMan);
    EXPECT_EQ(manager().economy().amount(village::Resource::Elixir), 5);
    EXPECT_EQ(training().trainingQueue, (std::vector<int>{kSwordMan, kSwordMan}));
    EXPECT_EQ(describe(window), std::vector<std::string>{"6704 2x 1 +"});
    EXPECT_EQ(window.cards().front()->TroopImage->sprite, "SwordManThumb");
}

// Full camps take no troop, and nothing is paid for one.
TEST_F(TrainingWindowTest, FullCampsTakeNoTroopAndChargeNothing) {
    TrainTroopsWindowScript& window = open();
    manager().economy().setAmount(village::Resource::Elixir, 100);
    std::string army = "6704";
    for (int i = 1; i < TrainingScript::ArmyRoom(manager().items()) - 1; ++i) army += ",6704";
    platform::PlayerPrefs::SetString(TrainingScript::kTrainedArmyKey, army);  // room for one more
    for (int press = 0; press < 3; ++press) window.AddToTrainingQueue(kArcher);
    EXPECT_EQ(training().trainingQueue, std::vector<int>{kArcher});
    EXPECT_EQ(manager().economy().amount(village::Resource::Elixir), 90);
}

TEST_F(TrainingWindowTest, ConsecutiveEqualTroopsShareACardAndOnlyTheFirstCountsDown) {
    TrainTroopsWindowScript& window = open();
    manager().economy().setAmount(village::Resource::Elixir, 100);
    for (int id : {kSwordMan, kSwordMan, kArcher, kSwordMan}) window.AddToTrainingQueue(id);
    EXPECT_EQ(describe(window), (std::vector<std::string>{"6704 2x 1 +", "5492 1x 2", "6704 1x 3"}));
    EXPECT_EQ(window.cards()[1]->TroopImage->sprite, "ArcherThumb");
    run(0.1);  // the cards of earlier redraws are gone by the frame's end
    EXPECT_EQ(window.TrainingTroopsContainer->transform().childCount(), 3);
}

TEST_F(TrainingWindowTest, ACardRemovesTheLastEntryOfItsRun) {
    TrainTroopsWindowScript& window = open();
    manager().economy().setAmount(village::Resource::Elixir, 100);
    for (int id : {kSwordMan, kSwordMan, kArcher}) window.AddToTrainingQueue(id);
    const double started = training().trainingStartTime;
    run(5.0);
    window.cards()[1]->OnClickRemoveButton();
    EXPECT_EQ(training().trainingQueue, (std::vector<int>{kSwordMan, kSwordMan}));
    EXPECT_EQ(training().trainingStartTime, started);
    EXPECT_EQ(describe(window), std::vector<std::string>{"6704 2x 1 +"});
    EXPECT_EQ(manager().economy().amount(village::Resource::Elixir), 70);  // nothing is refunded
}

TEST_F(TrainingWindowTest, RemovingTheFirstCardStartsTheNextTroopsCountdownFromThatMoment) {
    TrainTroopsWindowScript& window = open();
    manager().economy().setAmount(village::Resource::Elixir, 100);
    window.AddToTrainingQueue(kSwordMan);
    window.AddToTrainingQueue(kArcher);
    run(8.0);
    window.cards().front()->OnClickRemoveButton();
    EXPECT_EQ(describe(window), std::vector<std::string>{"5492 1x 0 +"});
    EXPECT_EQ(window.cards().front()->TimeText->text(), "0m 25s");
    EXPECT_EQ(training()._currentTrainingTroop, kArcher);
}

TEST_F(TrainingWindowTest, AWindowOpenedMidTrainingShowsTheTimeLeftOnceASecond) {
    build();
    barrack = itemsNamed("Barrack").front();
    training().AddToTrainingQueue(kSwordMan);
    run(8.0);
    manager().selection().setSelected(barrack);
    TrainTroopsWindowScript& window =
        village_ui::OpenTrainingWindow(platform::ui::makeCanvas(runtime->scene(), "TestCanvas"));
    const platform::Ref<TrainingQueueTroopItemCtrl> card(window.cards().front());
    EXPECT_EQ(card->TimeText->text(), "0m 12s");
    run(0.5);
    EXPECT_EQ(card->TimeText->text(), "0m 12s");
    run(0.55);
    EXPECT_EQ(card->TimeText->text(), "0m 11s");
    run(1.0);
    EXPECT_EQ(card->TimeText->text(), "0m 10s");
    // The troop comes out: its card goes and the window shows an empty queue.
    run(10.5);
    EXPECT_FALSE(card);
    EXPECT_TRUE(window.cards().empty());
}

// Real time runs on while the game is held: the countdown ends first, rests at zero and takes
// nothing off the queue; the barrack still trains the troop when the game goes on.
TEST_F(TrainingWindowTest, ACountdownEndingBeforeTheBarrackRemovesNoUntrainedTroop) {
    TrainTroopsWindowScript& window = open();
    manager().economy().setAmount(village::Resource::Elixir, 100);
    window.AddToTrainingQueue(kSwordMan);
    window.AddToTrainingQueue(kArcher);
    const int swordMen = static_cast<int>(itemsNamed("SwordMan").size());
    runtime->simulatedClock()->advance(60.0);
    run(2.0);
    EXPECT_EQ(window.cards().front()->TimeText->text(), "0m 0s");
    EXPECT_EQ(training().trainingQueue, (std::vector<int>{kSwordMan, kArcher}));
    EXPECT_EQ(training()._currentTrainingTroop, kSwordMan);
    run(18.5);
    EXPECT_EQ(static_cast<int>(itemsNamed("SwordMan").size()), swordMen + 1);
    EXPECT_EQ(describe(window), std::vector<std::string>{"5492 1x 0 +"});
}

// The countdown runs on real time, not on the device's date: moving the date either way shows
// the same time left, and the troop still comes out on time.
TEST_F(TrainingWindowTest, MovingTheDeviceDateLeavesTheCountdownAlone) {
    for (const std::chrono::hours by : {std::chrono::hours(24), std::chrono::hours(-24)}) {
        SCOPED_TRACE(by.count());
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>();
        TrainTroopsWindowScript& window = open();
        manager().economy().setAmount(village::Resource::Elixir, 100);
        window.AddToTrainingQueue(kSwordMan);
        run(5.5);
        EXPECT_EQ(window.cards().front()->TimeText->text(), "0m 15s");
        runtime->simulatedClock()->jumpDate(by);
        run(1.0);
        EXPECT_EQ(window.cards().front()->TimeText->text(), "0m 14s");
        EXPECT_EQ(training()._currentTrainingTroop, kSwordMan);
        run(14.5);
        EXPECT_TRUE(window.cards().empty());
    }
}

TEST_F(TrainingWindowTest, TheStocksShowTheScenesResourcesAndClosingRemovesTheWindow) {
    TrainTroopsWindowScript& window = open();
    EXPECT_EQ(window.GoldInfo->label->text(), std::to_string(manager().economy().amount(village::Resource::Gold)));
    EXPECT_EQ(window.ElixirInfo->label->text(), std::to_string(manager().economy().amount(village::Resource::Elixir)));
    EXPECT_EQ(window.DiamondInfo->label->text(),
              std::to_string(manager().economy().amount(village::Resource::Diamond)));
    EXPECT_EQ(runtime->scene().findObjectOfType<TrainTroopsWindowScript>(), &window);
    window.Close();
    run(0.1);
    EXPECT_EQ(runtime->scene().findObjectOfType<TrainTroopsWindowScript>(), nullptr);
    training().AddToTrainingQueue(kSwordMan);
    run(20.5);  // a troop coming out with the window closed calls no window
    EXPECT_TRUE(training().trainingQueue.empty());
}

}  // namespace
