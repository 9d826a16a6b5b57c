// The deck screens in the real menu scene, played headless through the real pointer path:
// dragging a portrait onto a slot, scrolling the collection, choosing a deck, and the fight
// button's versus screen with the battle loading one second later.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "progression/ImageLoader.h"
#include "progression/WarGameManager.h"
#include "support/HeadlessGame.h"

namespace {

using platform::Input;
using platform::PlayerPrefs;
using testing_support::HeadlessGame;

// Starts each test with a new headless game, already past its opening seconds, then drives it by
// pressing named buttons or by injecting raw pointer events. Results are read back from three
// places: the sprites and labels on screen, the stored PlayerPrefs entries, and the ImageLoader
// component. The match flag is static and outlives a single game, so it is cleared on both sides
// of every test.
class DeckMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        progression::WarGameManager::matchEstablished = false;
        game.runtime->runFor(3.5);  // past the splash
    }
    void TearDown() override { progression::WarGameManager::matchEstablished = false; }

    // A missing object records a failure and gives the zero point, so the test runs on without
    // following a null pointer. An object that is found must carry a RectTransform.
    glm::vec2 centre(const std::string& name) {
        platform::GameObject* o = game.scene().find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->getComponent<platform::ui::RectTransform>()->screenRect().center() : glm::vec2(0.0f);
    }
    std::string shows(const std::string& name) {
        platform::GameObject* o = game.find(name);
        return o ? o->getComponent<platform::ui::Image>()->activeSprite() : "<missing>";
    }
    // Runs one frame per event, so the interface handles a press, a move and a release in separate
    // frames.
    void pointer(Input::PointerEvent event, glm::vec2 at) {
        Input::injectPointer(0, event, at);
        game.runtime->step();
    }
    progression::ImageLoader& loader() { return *game.find("ImageLoader")->getComponent<progression::ImageLoader>(); }

    HeadlessGame game;
};

TEST_F(DeckMenuTest, DraggingAPortraitOntoASlotStoresTheDeck) {
    game.press("BattleButton");
    game.press("EditDecksButton");
    ASSERT_TRUE(game.active("DeckBuilder"));
    EXPECT_EQ(shows("spot1Card"), "human_engineer") << "the builder opens on deck 1";

    // Both ends are measured before the pointer goes down, so the drag path stays fixed whatever
    // moves during it.
    const glm::vec2 from = centre("Portrait_human_wizard"), to = centre("spot1");
    pointer(Input::PointerEvent::Down, from);
    pointer(Input::PointerEvent::Move, from + glm::vec2(0, 30));  // upwards: lifts the card
    ASSERT_TRUE(game.active("icon")) << "a floating copy follows the finger";
    // Four equal moves: the first ends a quarter of the way along, the fourth exactly on the
    // slot's centre.
    for (int i = 1; i <= 4; ++i)
        pointer(Input::PointerEvent::Move, from + (to - from) * (static_cast<float>(i) / 4.0f));
    // Opaque yellow is checked while the card is still held; after the drop the same frame must
    // have another colour.
    EXPECT_EQ(game.find("spot1Frame")->getComponent<platform::ui::Image>()->color, glm::vec4(1, 1, 0, 1))
        << "the slot lights up under the card";
    pointer(Input::PointerEvent::Up, to);
    game.runtime->step();

    EXPECT_FALSE(game.active("icon"));
    EXPECT_EQ(shows("spot1Card"), "human_wizard");
    EXPECT_EQ(PlayerPrefs::GetString("spot1"), "human_wizard");
    EXPECT_EQ(PlayerPrefs::GetString("deck1spot1"), "human_wizard") << "the four other slots hold deck 1's cards";
    // Nothing was dragged onto the second slot, yet its entry exists: a drop stores the whole
    // deck, not just the changed slot.
    EXPECT_EQ(PlayerPrefs::GetString("deck1spot2"), "human_cleric");
    EXPECT_NE(game.find("spot1Frame")->getComponent<platform::ui::Image>()->color, glm::vec4(1, 1, 0, 1));
}

TEST_F(DeckMenuTest, ASidewaysDragScrollsTheCollectionAndDropsNothing) {
    game.press("BattleButton");
    game.press("EditDecksButton");
    auto* scroll = game.find("CardCollection")->getComponent<platform::ui::ScrollRect>();
    const glm::vec2 from = centre("Portrait_human_wizard");
    pointer(Input::PointerEvent::Down, from);
    // Six moves of 40 to the left, 240 in all. The floating copy is checked after each, so even a
    // brief lift would fail.
    for (int i = 1; i <= 6; ++i) {
        pointer(Input::PointerEvent::Move, from - glm::vec2(40.0f * static_cast<float>(i), 0));
        EXPECT_FALSE(game.active("icon"));
    }
    pointer(Input::PointerEvent::Up, from - glm::vec2(240, 0));
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.0f);
    // Tests for absent keys, not for values, so writing back an unchanged card would also fail.
    for (const char* key : {"spot1", "spot2", "spot3", "spot4", "spot5"}) EXPECT_FALSE(PlayerPrefs::HasKey(key));
}

TEST_F(DeckMenuTest, TheChosenDeckGoesIntoTheVersusScreenAndTheBattleOneSecondLater) {
    game.press("BattleButton");
    auto* fight = game.find("FightButton")->getComponent<platform::ui::Button>();
    EXPECT_FALSE(fight->interactable) << "no deck chosen yet";
    // Pressing the disabled button must have no effect, which shows that the flag is obeyed and
    // not just displayed.
    game.press("FightButton");
    EXPECT_FALSE(game.active("CanvasVs"));

    game.press("Deck2Button");
    EXPECT_EQ(PlayerPrefs::GetInt("chosenDeck"), 2);
    EXPECT_EQ(shows("BattleCard1"), "human_wizard");
    EXPECT_EQ(game.find("BattleCard1Level")->getComponent<platform::ui::Text>()->text(), "11");
    EXPECT_EQ(game.find("BattleCard1Name")->getComponent<platform::ui::Text>()->text(), "Human Wizard");
    EXPECT_TRUE(fight->interactable);

    game.press("FightButton");
    EXPECT_TRUE(game.active("CanvasVs"));
    EXPECT_EQ(shows("YouCard1"), "human_wizard");
    EXPECT_EQ(shows("YouCard5"), "undead_warrior");
    // The opponent's cards are not tied to fixed names; each only has to differ from the unknown
    // card.
    for (int i = 1; i <= 5; ++i) EXPECT_NE(shows("EnemyCard" + std::to_string(i)), "unknownCard");
    // The two waits bracket the one second delay: at 0.9 the menu is still loaded, at 1.1 the
    // battle is.
    game.runtime->runFor(0.9);
    EXPECT_EQ(game.runtime->activeSceneName(), "Main Menu");
    game.runtime->runFor(0.2);
    EXPECT_EQ(game.runtime->activeSceneName(), "Battle Arena2");
    game.runtime->runFrames(2);
    auto& bar = loader();
    // Stops the test here on a wrong count, because entries 0 and 4 are indexed next.
    ASSERT_EQ(bar.BattleCards.size(), 5u);
    EXPECT_EQ(bar.BattleCards[0]->activeSprite(), "human_wizard") << "the battle takes deck 2";
    EXPECT_EQ(bar.BattleCards[4]->activeSprite(), "undead_warrior");
}

TEST_F(DeckMenuTest, AStoredChoiceIsPreviewedAndEditingAnotherDeckKeepsIt) {
    // Stored after the menu has already been running, so the preview has to pick up the preference
    // later than startup.
    PlayerPrefs::SetInt("chosenDeck", 2);
    game.press("BattleButton");
    EXPECT_EQ(shows("BattleCard2"), "dead_archer") << "the deck chosen before is shown at once";
    game.press("EditDecksButton");
    game.press("EditDeck1Button");
    // The flag is true while deck 1 is being edited and must be false again after the done button.
    EXPECT_TRUE(loader().deck1);
    EXPECT_EQ(shows("spot1Card"), "human_engineer");
    game.press("DoneButton");
    EXPECT_TRUE(game.active("DeckChoice"));
    EXPECT_FALSE(loader().deck1) << "the fight button works on the chosen deck again";
    game.press("FightButton");
    // Deck 1 begins with human_engineer and deck 2 with human_wizard, so this sprite proves that
    // deck 2 is still the one chosen.
    EXPECT_EQ(shows("YouCard1"), "human_wizard");
}

}  // namespace
