// What the village's windows show of the game's state: the shop's cards dimmed while every
// builder is at work and bright again once one is free, the build times as the cards write them,
// the builders' count, the raid's chosen unit, the result's stars by outcome, and the options'
// row beside the selected item, on the screen and off the home overlay at each phone size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VillageWindowsFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/VillageCore.h"
#include "village_ui/ItemOptionsWindowScript.h"
#include "village_ui/OverlayWindows.h"
#include "village_ui/ShopWindowScript.h"
#include "village_ui/TrainingWindowScript.h"
#include "village_ui/UIManager.h"
#include "village_ui/WindowPictures.h"
#include "village_ui/WindowStyle.h"

namespace {

using platform::ui::Rect;
using testing_support::HeadlessGame;

struct Village : testing_support::VillageWindows {
    // Returns the cards on view in the order of the scene's objects, which the tests index by.
    // Cards already marked for destruction are left out, as a change of tab can leave the old
    // view's cards in the scene for a while. The pointers hold for the current view, so fetch them
    // again after pressing another tab.
    std::vector<SubCategoryItemScript*> kindCards() {
        std::vector<SubCategoryItemScript*> cards;
        for (const auto& obj : game.scene().objects()) {
            auto* card = obj->getComponent<SubCategoryItemScript>();
            if (card && obj->activeInHierarchy() && !obj->destroyRequested()) cards.push_back(card);
        }
        return cards;
    }
};

// The comparisons are strict, so rectangles that only touch do not overlap: one from x 0 to 300
// and one starting at 300 give 300 < 300, which is false.
bool overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

// Goes through one builder's round: free, sent to a wall, then home again. The cards are held
// across these changes without being fetched again, which shows that cards on view are updated in
// place.
TEST(VillageShopCards, ShowTheBuilderAndTheBuildTimeAndDimWhileEveryBuilderIsAtWork) {
    Village v;
    v.game.press("ShopButton");
    v.game.runtime->step();
    v.game.press("TabARMY");
    std::vector<SubCategoryItemScript*> cards = v.kindCards();
    // Stops the test here if the count is off, because the next lines index into the list.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->BuildTimeText->text(), "1m");  // the barrack's 60 seconds
    EXPECT_EQ(cards[1]->BuildTimeText->text(), "30s");
    for (SubCategoryItemScript* card : cards) {
        EXPECT_TRUE(card->buildable());
        EXPECT_EQ(card->PriceText->text(), "1 builder");
        EXPECT_EQ(card->PriceText->color, village_ui::look::parchment());
        EXPECT_FALSE(card->BusyTag->activeSelf());
        EXPECT_FALSE(card->BusyCover->activeSelf());
    }

    ASSERT_NE(v.manager->modes().placeNewItem(7666), nullptr);  // the one builder walks to a new wall
    // The step gives the open shop a frame to take up the new builder count before its texts are
    // read.
    v.game.runtime->step();
    EXPECT_EQ(v.text("ShopBuildersText"), "0/1");
    for (SubCategoryItemScript* card : cards) {
        EXPECT_FALSE(card->buildable());
        EXPECT_EQ(card->PriceText->color, village_ui::look::warning());
        EXPECT_TRUE(card->BusyTag->activeSelf());  // said in words, not by colour alone
        EXPECT_TRUE(card->BusyCover->activeSelf());
    }
    EXPECT_EQ(v.text("BusyTagText"), "ALL BUSY");

    // A new view made while the builder works starts dimmed.
    v.game.press("TabDEFENCE");
    // The tab has replaced the view, so the army cards held so far are no longer the ones to
    // check.
    cards = v.kindCards();
    ASSERT_EQ(cards.size(), 2u);
    for (SubCategoryItemScript* card : cards) EXPECT_FALSE(card->buildable());

    // The wall is up within a minute and the builder home again: the cards light up.
    v.game.runtime->runFor(60.0);
    EXPECT_EQ(v.text("ShopBuildersText"), "1/1");
    for (SubCategoryItemScript* card : cards) {
        EXPECT_TRUE(card->buildable());
        EXPECT_FALSE(card->BusyTag->activeSelf());
        EXPECT_EQ(card->PriceText->color, village_ui::look::parchment());
    }
}

TEST(VillageShopCards, WriteBuildTimesInSecondsAndMinutes) {
    // The cases sit at the edges of the format: 59.9 loses its fraction and stays below a minute,
    // 60 and 120 drop the seconds part, 90 splits into 60 + 30, and a negative time is held at
    // zero.
    const std::pair<float, const char*> cases[] = {{0.0f, "0s"},      {5.0f, "5s"},   {59.9f, "59s"}, {60.0f, "1m"},
                                                   {90.0f, "1m 30s"}, {120.0f, "2m"}, {-3.0f, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ShopWindowScript::BuildTimeText(seconds), text) << seconds;
}

// Follows the tabs from the categories' view into one category and back. The tabs are read
// straight after each press, with no step between, so the colours must change within the press
// itself.
TEST(VillageShopCards, TheTabOfTheCategoryShownIsLit) {
    Village v;
    v.game.press("ShopButton");
    v.game.runtime->step();
    auto* shop = v.game.scene().findObjectOfType<ShopWindowScript>();
    ASSERT_EQ(shop->Tabs.size(), 6u);
    for (const auto& tab : shop->Tabs) EXPECT_EQ(tab.back->color, village_ui::look::stone());  // the categories' view
    v.game.press("CategoryRESOURCES");
    for (const auto& tab : shop->Tabs) {
        // The caption changes together with its back: ink on gold when lit, parchment on stone
        // when not. Changing one without the other would put the wrong text colour on the tab.
        const bool lit = tab.category == ShopWindowScript::Category::RESOURCES;
        EXPECT_EQ(tab.back->color, lit ? village_ui::look::gold() : village_ui::look::stone());
        EXPECT_EQ(tab.caption->color, lit ? village_ui::look::ink() : village_ui::look::parchment());
    }
    v.game.press("BackButton");
    for (const auto& tab : shop->Tabs) EXPECT_EQ(tab.back->color, village_ui::look::stone());
}

TEST(VillageTrainingWindow, ShowsInRedAndInWordsWhenTheElixirCannotPayForATroop) {
    Village v;
    v.select("Barrack");
    v.game.press("TrainButton");
    TrainTroopsWindowScript* window = v.open<TrainTroopsWindowScript>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->TroopPrices.size(), 2u);
    // Checks both troops for the same answer. The tag and the caption swap places, so exactly one
    // of them shows, and the shortage does not rest on the price's colour alone.
    auto expectMet = [&](bool met) {
        for (const auto& p : window->TroopPrices) {
            EXPECT_EQ(p.price->color, met ? village_ui::look::parchment() : village_ui::look::warning());
            EXPECT_EQ(p.shortTag->activeSelf(), !met);
            EXPECT_EQ(p.caption->activeSelf(), met);
        }
    };
    expectMet(true);  // 150 elixir
    // Leaves exactly 10: of 150 elixir, 140 is consumed. This puts the stock right on the price,
    // where a test for "more than" instead of "at least" would show up.
    ASSERT_TRUE(v.manager->economy().consume(::village::Resource::Elixir,
                                             v.manager->economy().amount(::village::Resource::Elixir) - 10));
    expectMet(true);  // exactly one troop's worth
    // Training takes the last 10 and leaves none. No step follows, so the window has to react to
    // the stock's change itself and not on the next frame.
    v.game.press("TrainSwordManButton");
    expectMet(false);
    EXPECT_EQ(v.text("TrainSwordManButtonShortTagText"), "NEED ELIXIR");
    // From 0 to 25, enough for either troop, so the warning must also clear again.
    v.manager->economy().collect(::village::Resource::Elixir, 25);
    expectMet(true);
}

TEST(VillageOverlay, CountsTheFreeBuildersOfAll) {
    Village v;
    // The count is read after a step, so that the overlay has had a frame to write it. The first
    // number is the free builders, the second all of them.
    v.game.runtime->step();
    EXPECT_EQ(v.text("BuildersInfoText"), "1/1");
    ASSERT_NE(v.manager->modes().placeNewItem(7666), nullptr);
    v.game.runtime->step();
    EXPECT_EQ(v.text("BuildersInfoText"), "0/1");
}

TEST(VillageRaidOverlay, LightsAndTicksTheUnitATapSends) {
    Village v;
    v.game.press("AttackButton");
    v.game.runtime->runFor(1.0);
    auto* overlay = v.open<AttackOverlayWindowScript>();
    ASSERT_NE(overlay, nullptr);
    struct Case {
        const char* press;
        bool swordMen;
    };
    // The archer goes first because a raid starts with the sword man chosen; this way both presses
    // change the choice, and the second also proves that it can be changed back.
    for (const Case c : {Case{"ArcherButton", false}, Case{"SwordManButton", true}}) {
        SCOPED_TRACE(c.press);
        v.game.press(c.press);
        // The tick and the frame's colour are checked on both units, so the old choice must go out
        // when the new one lights up.
        EXPECT_EQ(overlay->SwordManTick->activeSelf(), c.swordMen);
        EXPECT_EQ(overlay->ArcherTick->activeSelf(), !c.swordMen);
        EXPECT_EQ(overlay->SwordManFrame->color, c.swordMen ? village_ui::look::gold() : village_ui::look::stone());
        EXPECT_EQ(overlay->ArcherFrame->color, c.swordMen ? village_ui::look::stone() : village_ui::look::gold());
    }
}

TEST(VillageResult, ShowsThreeFilledStarsOnAVictoryAndThreeEmptyBlackOnesOnADefeat) {
    for (const bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "defeat");
        // A new village for each outcome, since raidResult() sets out from the home overlay's
        // AttackButton.
        Village v;
        v.raidResult(victory);
        ResultWindowScript* result = v.open<ResultWindowScript>();
        ASSERT_NE(result, nullptr);
        for (const auto* star : {&result->StarLeft, &result->StarCentre, &result->StarRight}) {
            EXPECT_EQ((*star)->activeSprite(),
                      victory ? village_ui::pictures::kStar : village_ui::pictures::kStarEmpty);
            // Compares two truths: on a defeat the star must be exactly opaque black, on a victory
            // any other colour will do.
            EXPECT_EQ((*star)->color == glm::vec4(0, 0, 0, 1), !victory);
        }
    }
}

// Tests the placing rule by numbers alone, without a scene. The arguments are the item's point,
// the row's size, the canvas, the rectangles to avoid and the distance from the item to the row's
// centre.
TEST(ItemOptionsRow, GoesUnderTheItemElseOverItAndKeepsOnTheScreenAndOffWhatMustStayClear) {
    const glm::vec2 canvas{1920, 1080}, row{700, 270};
    const std::vector<Rect> none;
    struct Case {
        const char* what;
        glm::vec2 item;
        std::vector<Rect> keepClear;
        glm::vec2 expected;
    };
    const Rect corner{{0, 0}, {300, 300}};
    // The distance is 210, so an item at y 600 gets its row at 390. At y 200 that would be -10,
    // off the canvas, so the row goes to 200 + 210 = 410. The row is 700 wide: centred at 380 its
    // left edge is at 30, and at 1540 its right edge is at 1890, 30 short of 1920. Beside the
    // corner, 750 puts the left edge at 400, past the corner's 300.
    const Case cases[] = {
        {"in the middle: under it", {960, 600}, none, {960, 390}},
        {"near the bottom: over it", {960, 200}, none, {960, 410}},
        {"at the left edge: slid onto the screen", {100, 600}, none, {380, 390}},
        {"at the right edge: slid onto the screen", {1900, 600}, none, {1540, 390}},
        {"over a corner button: slid off it", {400, 500}, {corner}, {750, 290}},
        {"no room anywhere: the bottom middle", {960, 540}, {Rect{{0, 0}, {1920, 1080}}}, {960, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec2 at = ItemOptionsWindowScript::RowCentre(c.item, row, canvas, c.keepClear, 210.0f);
        EXPECT_NEAR(at.x, c.expected.x, 0.5f);
        EXPECT_NEAR(at.y, c.expected.y, 0.5f);
    }
}

TEST(ItemOptionsRow, EveryBuildingsOptionsStayOnTheScreenAndOffTheHomeOverlay) {
    const glm::ivec2 sizes[] = {{2400, 1080}, {1920, 1080}, {1200, 540}};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Village v;
        platform::Screen::setSize(size.x, size.y);
        v.game.runtime->step();
        const Rect screen = v.windows().gameObject().getComponent<platform::ui::RectTransform>()->rect();
        int checked = 0;
        for (BaseItemScript* item : v.manager->items().all()) {
            // Characters are skipped, as the rule is about buildings. The null test has to come
            // first because the second one reads through itemData.
            if (item->itemData == nullptr || item->itemData->configuration.isCharacter) continue;
            v.manager->selection().onItemTap(CameraEvent{item->GetCenterPosition(), item});
            // Lets the options pop in and the row settle before it is measured. The window is
            // looked up again after each tap, as the selection has changed.
            v.game.runtime->runFor(0.4);
            ItemOptionsWindowScript* options = v.open<ItemOptionsWindowScript>();
            ASSERT_NE(options, nullptr) << item->kindName();
            const Rect row = options->OptionsRow->getComponent<platform::ui::RectTransform>()->rect();
            EXPECT_GE(row.min.x, screen.min.x) << item->kindName();
            EXPECT_GE(row.min.y, screen.min.y) << item->kindName();
            EXPECT_LE(row.min.x + row.size.x, screen.size.x) << item->kindName();
            EXPECT_LE(row.min.y + row.size.y, screen.size.y) << item->kindName();
            // The home overlay itself names the areas that must stay free, so a button added to
            // that list is covered here without a change to the test.
            for (const Rect& clear : v.open<GameOverlayWindowScript>()->KeepClearRects())
                EXPECT_FALSE(overlaps(row, clear)) << item->kindName();
            // Nor over the building's own name and level.
            for (const char* label : {"NameLabelShadowPlate", "LevelLabelShadowPlate"}) {
                const platform::GameObject* plate = v.game.scene().find(label);
                ASSERT_NE(plate, nullptr) << item->kindName() << " " << label;
                EXPECT_FALSE(overlaps(row, plate->getComponent<platform::ui::RectTransform>()->rect()))
                    << item->kindName() << " " << label;
            }
            ++checked;
        }
        // Guards against a loop that skips nearly everything and so passes without having measured
        // much.
        EXPECT_GT(checked, 5);
    }
}

}  // namespace

namespace {

// The view panned so that a building stands low on the screen, where its options must go over
// it: the row goes over it and still leaves its name and level in sight.
TEST(ItemOptionsRow, OverABuildingLowOnTheScreenTheRowLeavesItsNameAndLevelInSight) {
    Village v;
    platform::Screen::setSize(2400, 1080);
    v.game.runtime->step();
    BaseItemScript* item = v.first("TownCenter");
    ASSERT_NE(item, nullptr);
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    // How far the building moves on the screen for one unit of the view's up.
    const float y0 = camera->WorldToScreenPoint(item->GetCenterPosition()).y;
    // Moving the camera up by one unit makes the building sink on the screen, so the old height
    // minus the new one is positive.
    camera->transform().setPosition(camera->transform().position() + camera->transform().up());
    const float perUnit = y0 - camera->WorldToScreenPoint(item->GetCenterPosition()).y;
    // Keeps the division below away from zero and confirms the direction of the move.
    ASSERT_GT(perUnit, 1.0f);
    const float y1 = y0 - perUnit;
    // Moves the camera by the rest of the way, so that the building ends at a height of 170. With
    // y0 at 540 and 10 per unit, y1 is 530 and the move is 360 / 10 = 36 units. One measured unit
    // is enough because the camera is orthographic, where screen distance grows evenly with the
    // camera's move.
    camera->transform().setPosition(camera->transform().position() +
                                    camera->transform().up() * ((y1 - 170.0f) / perUnit));
    v.manager->selection().onItemTap(CameraEvent{item->GetCenterPosition(), item});
    v.game.runtime->runFor(0.4);
    // Had the view been moved back during the wait, the building would no longer be low and the
    // checks below would prove nothing about this case.
    ASSERT_LT(camera->WorldToScreenPoint(item->GetCenterPosition()).y, 260.0f) << "the view stayed where it was put";
    const Rect row = v.open<ItemOptionsWindowScript>()->OptionsRow->getComponent<platform::ui::RectTransform>()->rect();
    for (const char* label : {"NameLabelShadowPlate", "LevelLabelShadowPlate"}) {
        const platform::GameObject* plate = v.game.scene().find(label);
        ASSERT_NE(plate, nullptr) << label;
        EXPECT_FALSE(overlaps(row, plate->getComponent<platform::ui::RectTransform>()->rect())) << label;
    }
}

}  // namespace
