// The village's windows in the running scene: the transition's single call back, the item
// options popping in and out on their timings, the counting stocks, the raid result, the
// builders-busy notice and the remove button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VillageWindowsFixture.h"
#include "platform/ui/Graphic.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/DataBaseManager.h"
#include "village/VillageCore.h"
#include "village_ui/ItemOptionsWindowScript.h"
#include "village_ui/OverlayWindows.h"
#include "village_ui/UIManager.h"

namespace {

using testing_support::HeadlessGame;

// Runs the village scene on a simulated clock and checks what its windows show, when they show it
// and when they are gone. Each case builds a fresh village, so no state passes from one to the
// next. A test starts a change by tapping a named button, by sending an event to the selection, or
// by calling the manager or the UI directly. It then steps the runtime, since windows open,
// animate and end over frames, and reads the result back through object names, label texts and
// recorded animation triggers.
constexpr double kFrame = 1.0 / 60.0;

// The village scene with its home village loaded and its transition over.
struct Village : testing_support::VillageWindows {
    // The base class is fully built before this initialiser runs, so the windows are looked up in
    // a village that already exists.
    UIManager* ui = &windows();
    // Hands the tap straight to the selection with the item's own centre, so neither the camera
    // nor the screen position of the item matters.
    void select(BaseItemScript& item) { manager->selection().onItemTap(CameraEvent{item.GetCenterPosition(), &item}); }
};

TEST(VillageWindows, TheTransitionCoversTheScreenCallsBackOnceAndClosesItself) {
    Village v;
    ASSERT_NE(v.ui, nullptr);
    int calls = 0;
    v.ui->ShowSceneEnteringWindow([&calls] { ++calls; });
    auto* window = v.game.scene().findObjectOfType<SceneEnteringWindowScript>();
    ASSERT_NE(window, nullptr);
    // The two waits bracket the callback: it must not have run after 0.15 s and must have run once
    // after 0.40 s in total.
    v.game.runtime->runFor(0.15);
    EXPECT_EQ(calls, 0);  // not before the screen is covered
    v.game.runtime->runFor(0.25);
    EXPECT_EQ(calls, 1);
    window->IntermediateAction();  // a second call finds nothing left to run
    v.game.runtime->runFor(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(v.game.scene().findObjectOfType<SceneEnteringWindowScript>(), nullptr);
}

TEST(VillageWindows, TheAttackButtonChangesTheVillageOnlyUnderTheCover) {
    Village v;
    v.game.press("AttackButton");
    // The press itself takes two frames, about 0.03 s, so the mode is read while the transition is
    // still under way.
    EXPECT_EQ(v.manager->gameMode(), Common::GameMode::NORMAL);
    EXPECT_FALSE(v.game.active("AttackButton"));  // every window closed at once
    v.game.runtime->runFor(1.0);
    EXPECT_EQ(v.manager->gameMode(), Common::GameMode::ATTACK);
    EXPECT_EQ(v.text("SwordManCounter"), "10x");
    EXPECT_EQ(v.text("ArcherCounter"), "10x");
    // A ground tap with no item in attack mode spends one troop of the first kind, so only that
    // counter falls, from 10x to 9x.
    v.manager->selection().onTapGround(CameraEvent{{3, 0, 3}, nullptr});
    EXPECT_EQ(v.text("SwordManCounter"), "9x");
    EXPECT_EQ(v.text("ArcherCounter"), "10x");
}

// When each button received its "show" or "hide", in seconds after `start`.
struct Timings {
    std::vector<std::pair<std::string, double>> events;
    // Notes the first poll at which each button's trigger list holds the given trigger. The caller
    // owns `seen`, which keeps a button from being noted twice and has to be emptied before
    // another trigger is followed.
    void poll(ItemOptionsWindowScript& w, double now, const std::string& trigger, std::vector<std::string>& seen) {
        for (const auto* button : {&w.InfoButton, &w.UpgradeButton, &w.TrainButton, &w.RemoveButton}) {
            if (!*button) continue;
            const auto& got = (*button)->getComponent<OptionButtonMotion>()->triggers;
            const std::string name = (*button)->name();
            if (std::count(got.begin(), got.end(), trigger) > 0 &&
                std::find(seen.begin(), seen.end(), name) == seen.end()) {
                seen.push_back(name);
                events.emplace_back(name, now);
            }
        }
    }
};

struct OptionsCase {
    const char* kind;
    std::vector<std::string> shown;  // in the order they pop in
    // Equals one 0.08 s wait for each button shown: four give 0.32 s, three give 0.24 s.
    double destroyedAfter;           // seconds from the close to the window's end
};

TEST(VillageWindows, ItemOptionsPopInAndOutOneButtonAtATime) {
    const OptionsCase cases[] = {
        {"Barrack", {"RemoveButton", "TrainButton", "UpgradeButton", "InfoButton"}, 0.32},
        {"GoldMine", {"RemoveButton", "UpgradeButton", "InfoButton"}, 0.24},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Village v;
        BaseItemScript* item = v.first(c.kind);
        ASSERT_NE(item, nullptr);
        v.select(*item);
        ItemOptionsWindowScript* w = v.open<ItemOptionsWindowScript>();
        ASSERT_NE(w, nullptr);
        // The train button exists for both kinds of item and is merely inactive when the item has
        // no use for it.
        EXPECT_EQ(w->TrainButton->activeSelf(), c.shown.size() == 4);
        Timings shows;
        std::vector<std::string> seen;
        for (double t = 0.0; t < 0.5; t += kFrame) {
            // Polling comes before the step, so `t` is the time already simulated and the first
            // look happens before any frame has run.
            shows.poll(*w, t, "show", seen);
            v.game.runtime->step();
        }
        ASSERT_EQ(seen, c.shown);
        for (std::size_t i = 1; i < shows.events.size(); ++i) {
            // Triggers are only noticed at frame boundaries. A wait of 0.08 s is 4.8 frames, so it
            // can show as 4 frames (0.067 s) or 5 (0.083 s); one frame of tolerance admits both.
            EXPECT_NEAR(shows.events[i].second - shows.events[i - 1].second, 0.08, kFrame + 1e-6) << seen[i];
        }

        // Deselection: the hide order is the other way round, and the window ends after the waits.
        const platform::Ref<ItemOptionsWindowScript> options(w);
        v.manager->selection().onTapGround(CameraEvent{{0, 0, 0}, nullptr});
        EXPECT_TRUE(options);
        Timings hides;
        seen.clear();
        double gone = -1.0;
        // The loop must stop as soon as the window has ended, because the next poll would
        // dereference it. If it never ends, `gone` stays at -1 and the last check fails.
        for (double t = 0.0; t < 0.6 && gone < 0.0; t += kFrame) {
            hides.poll(*options, t, "hide", seen);
            v.game.runtime->step();
            if (!options) gone = t + kFrame;
        }
        // Info first, Remove last; Train (when there is one) after Upgrade.
        std::vector<std::string> expected{"InfoButton", "UpgradeButton"};
        if (c.shown.size() == 4) expected.push_back("TrainButton");
        expected.push_back("RemoveButton");
        EXPECT_EQ(seen, expected);
        EXPECT_NEAR(gone, c.destroyedAfter, 2 * kFrame);
    }
}

TEST(VillageWindows, DeselectingWhileTheButtonsStillPopInStartsTheHideAtOnce) {
    Village v;
    v.select(*v.first("Barrack"));
    const platform::Ref<ItemOptionsWindowScript> options(v.open<ItemOptionsWindowScript>());
    v.game.runtime->runFor(0.1);  // Remove and Train are in, Upgrade and Info not yet
    v.manager->selection().onTapGround(CameraEvent{{0, 0, 0}, nullptr});
    v.ui->CloseAllWindows();  // closing again while the buttons pop out starts nothing more
    ASSERT_TRUE(options);
    EXPECT_EQ(options->InfoButton->getComponent<OptionButtonMotion>()->triggers, std::vector<std::string>{"hide"});
    // This reaches 0.3 s after opening, past the 0.24 s at which Info's show is due, but only 0.2
    // s after the close, short of the 0.32 s that four buttons need to leave.
    v.game.runtime->runFor(0.2);
    ASSERT_TRUE(options);  // the show routine goes on meanwhile
    EXPECT_EQ(options->InfoButton->getComponent<OptionButtonMotion>()->triggers,
              (std::vector<std::string>{"hide", "show"}));
    v.game.runtime->runFor(0.2);
    EXPECT_FALSE(options);
    EXPECT_EQ(v.open<ItemOptionsWindowScript>(), nullptr);
    v.ui->HideItemOptions();  // nothing left to hide
}

TEST(VillageWindows, SelectingAnotherItemReplacesTheOptions) {
    Village v;
    v.select(*v.first("Barrack"));
    const platform::Ref<ItemOptionsWindowScript> first(v.open<ItemOptionsWindowScript>());
    v.select(*v.first("TownCenter"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->closing());
    // Both windows are alive here: the old one is popping out while the lookup already yields the
    // new one.
    EXPECT_NE(v.open<ItemOptionsWindowScript>(), first.get());
    EXPECT_FALSE(v.open<ItemOptionsWindowScript>()->closing());
    v.game.runtime->runFor(0.5);
    EXPECT_FALSE(first);
    EXPECT_NE(v.open<ItemOptionsWindowScript>(), nullptr);
}

TEST(VillageWindows, TheStocksCountOneAFrameToTheNewTotal) {
    Village v;
    v.manager->economy().collect(::village::Resource::Gold, 40);
    EXPECT_EQ(v.text("GoldInfoText"), "200");
    std::vector<std::string> shown;
    // Forty frames cover the count from 200 to 240, and five more show that it stops there. Entry
    // `i` is read after `i + 1` frames, so entry 39 is the first to hold 240.
    for (int i = 0; i < 45; ++i) {
        v.game.runtime->step();
        shown.push_back(v.text("GoldInfoText"));
    }
    EXPECT_EQ(shown[0], "201");
    EXPECT_EQ(shown[1], "202");
    EXPECT_EQ(shown[39], "240");
    EXPECT_EQ(shown[44], "240");

    ASSERT_TRUE(v.manager->economy().consume(::village::Resource::Diamond, 5));
    v.game.runtime->step();
    EXPECT_EQ(v.text("DiamondInfoText"), "299");
    // Counting down also goes one a frame: 299 needs four more frames to reach 295, and the rest
    // show that it does not overshoot.
    v.game.runtime->runFrames(10);
    EXPECT_EQ(v.text("DiamondInfoText"), "295");
    // The gold bar is filled to the stock over its capacity.
    auto* bar = v.game.scene().find("GoldInfoBar")->getComponent<platform::ui::Image>();
    EXPECT_NEAR(bar->fillAmount, 240.0f / 500.0f, 1e-4f);
}

struct ResultCase {
    bool victory;
    int swordMen, archers;
    const char* text;
    bool blackStars;
};

TEST(VillageWindows, TheResultShowsTheWordTheTroopsSentAndTheStars) {
    const ResultCase cases[] = {
        {false, 3, 0, "<color=#FF0000FF>Defeat</color>", true},
        {true, 7, 10, "<color=#FFF800FF>Victory</color>", false},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.text);
        Village v;
        v.game.press("AttackButton");
        v.game.runtime->runFor(1.0);
        v.ui->CloseAttackOverlayWindow();
        // The counts come from the arguments and not from the raid, so they need not match the
        // troops placed.
        v.ui->ShowResultWindow(c.victory, c.swordMen, c.archers);
        // The raid overlay and the result use the same counter names, so the lookups by name below
        // need the overlay gone first.
        v.game.runtime->step();  // the raid overlay is gone by the next frame
        EXPECT_FALSE(v.game.active("HomeButton"));
        EXPECT_EQ(v.text("ResultText"), c.text);
        EXPECT_EQ(v.text("SwordManCounter"), std::to_string(c.swordMen));
        EXPECT_EQ(v.text("ArcherCounter"), std::to_string(c.archers));
        ResultWindowScript* result = v.open<ResultWindowScript>();
        ASSERT_NE(result, nullptr);
        for (const auto* star : {&result->StarLeft, &result->StarCentre, &result->StarRight}) {
            const glm::vec4 colour = (*star)->color;
            if (c.blackStars) {
                EXPECT_EQ(colour, glm::vec4(0, 0, 0, 1));
            } else {
                // A sum above 1 only rules out black and leaves the exact shade free to change.
                EXPECT_GT(colour.r + colour.g + colour.b, 1.0f);  // the template's gold
            }
        }
        v.game.press("ReturnHomeButton");
        v.game.runtime->runFor(1.0);
        EXPECT_EQ(v.manager->gameMode(), Common::GameMode::NORMAL);
        EXPECT_FALSE(v.game.active("ResultText"));
        EXPECT_TRUE(v.game.active("AttackButton"));
    }
}

TEST(VillageWindows, TheBuildersBusyNoticeOpensWhenNoBuilderIsFreeAndItsButtonClosesIt) {
    Village v;
    ASSERT_NE(v.manager->modes().placeNewItem(7666), nullptr);  // the one builder walks to the new wall
    EXPECT_FALSE(v.game.active("BuildersBusyText"));
    // With the only builder taken, the second placement is refused with null, and that refusal
    // brings up the notice.
    EXPECT_EQ(v.manager->modes().placeNewItem(7666), nullptr);
    v.game.runtime->step();
    EXPECT_TRUE(v.game.active("BuildersBusyText"));
    v.game.press("BuildersBusyCloseButton");
    v.game.runtime->step();
    EXPECT_FALSE(v.game.active("BuildersBusyText"));
    v.ui->CloseAllWindows();  // the closed notice is still listed and is skipped
    v.game.runtime->step();
    // The attack button's disappearance shows that closing carried on past the notice to the other
    // windows.
    EXPECT_FALSE(v.game.active("AttackButton"));
}

TEST(VillageWindows, TheRemoveButtonDropsTheBuildingFromTheVillageAndTheSaveFile) {
    Village v;
    BaseItemScript* barrack = v.first("Barrack");
    // The id is copied now because the item must not be read after its removal.
    const int id = barrack->instanceId;
    v.select(*barrack);
    // Gives the buttons time to pop in, since the press below taps the button at its place on the
    // screen.
    v.game.runtime->runFor(0.5);
    v.game.press("RemoveButton");
    v.game.runtime->runFor(0.5);
    EXPECT_EQ(v.manager->items().get(id), nullptr);
    EXPECT_FALSE(v.manager->selection().selected());
    // The live item list and the saved scene are checked separately, as a building left in the
    // saved data would still be recorded there.
    const auto& saved = v.manager->links.database->GetScene().items;
    EXPECT_TRUE(std::none_of(saved.begin(), saved.end(), [id](const auto& r) { return r.instanceId == id; }));
    EXPECT_FALSE(v.game.active("RemoveButton"));
}

TEST(VillageWindows, TheInfoButtonOpensTheSelectedItemsRows) {
    Village v;
    v.select(*v.first("Cannon"));
    v.game.runtime->runFor(0.5);
    v.game.press("InfoButton");
    v.game.runtime->step();
    EXPECT_EQ(v.text("Title"), "Cannon");
    std::vector<std::string> properties;
    // The rows share one object name, so a lookup by name would not gather them all. The
    // comparison below also fixes their order, which is that of the scene's object list.
    for (const auto& obj : v.game.scene().objects()) {
        if (obj->name() == "Property" && obj->activeInHierarchy()) {
            properties.push_back(obj->getComponent<platform::ui::Text>()->text());
        }
    }
    EXPECT_EQ(properties,
              (std::vector<std::string>{"Grid Size", "Build Time", "Defence Range", "Health Points", "Hit Points"}));
    v.game.press("InfoCloseButton");
    v.game.runtime->step();
    EXPECT_FALSE(v.game.active("Title"));
}

}  // namespace
