// The profile seeder as the menu runs it: the first-run pass, the player's name, links, share.
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "progression/WarGameManager.h"
#include "support/HeadlessGame.h"

using namespace platform;
using testing_support::HeadlessGame;

namespace {

// Runs the menu headless and checks what its profile code leaves in PlayerPrefs, in the name label
// and in the log. The tests reach that code by pressing menu buttons, which needs the splash to
// have passed, or by calling WarGameManager through its static instance. Loading Main Menu again
// within one game repeats the start-up pass over the same stored values, and so plays a later
// start.
TEST(ProfileMenu, FirstStartSeedsTheProfileAndALaterStartKeepsWhatThePlayerChanged) {
    testing_support::TempDir keep;
    {
        HeadlessGame game;
        game.runtime->step();
        EXPECT_EQ(PlayerPrefs::GetInt("gold"), 999);
        EXPECT_EQ(PlayerPrefs::GetString("deck2spot1"), "human_wizard");
        // 1450 differs from the seeded 999, so a pass that seeded the profile again would show at
        // once.
        PlayerPrefs::SetInt("gold", 1450);
        PlayerPrefs::SetInt("healthHumanWarrior", 90);
        // Back to the menu: the pass runs again.
        SceneManager::LoadScene("Main Menu");
        game.runtime->runFrames(3);
        EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1450);
        EXPECT_EQ(PlayerPrefs::GetInt("healthHumanWarrior"), 90);
        EXPECT_EQ(PlayerPrefs::GetInt("levelhuman_wizard"), 11);
    }
}

TEST(ProfileMenu, TypedNameIsSavedShownAndAnEmptyNameIsStoredAsEmpty) {
    HeadlessGame game;
    game.runtime->runFor(3.5);
    game.press("UserNameInputField");
    auto* field = game.find("UserNameInputField")->getComponent<ui::InputField>();
    ASSERT_TRUE(field->isFocused());
    // The typed text goes to the field that has the focus, which is why the field is pressed and
    // checked first.
    Input::injectText("Rowan");
    game.runtime->step();
    game.press("SaveNameButton");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerUserName"), "Rowan");
    EXPECT_EQ(game.find("UserName")->getComponent<ui::Text>()->text(), "Rowan");

    field->setText("");
    progression::WarGameManager::instance->saveUserName();
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerUserName"));
    // The fallback "x" would come back if the key were missing, so an empty result proves that the
    // empty name was really stored.
    EXPECT_EQ(PlayerPrefs::GetString("PlayerUserName", "x"), "");
}

TEST(ProfileMenu, StoredNameShowsWhenTheMenuStarts) {
    HeadlessGame game("");
    PlayerPrefs::SetString("PlayerUserName", "Isolde");
    // The menu is loaded only once the name is stored, so the label must have read it at the
    // start.
    game.runtime->loadSceneNow("Main Menu");
    game.runtime->step();
    EXPECT_EQ(game.find("UserName")->getComponent<ui::Text>()->text(), "Isolde");
}

TEST(ProfileMenu, ShareRateAndStoreLinksGoToTheLog) {
    HeadlessGame game;
    game.runtime->runFor(3.5);
    // Drops the start-up lines, so that three presses must give exactly three lines, in the order
    // of the presses.
    logsink::takeNew();
    game.press("ShareButton");
    game.press("RateButton");
    game.press("MoreGamesButton");
    auto lines = logsink::takeNew();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Share: Hey Guys , check out this awesome game 'Brambleguard' on the play store ");
    // rfind with position 0 can match only at the very start, so a result of 0 means the line
    // begins with this prefix; what follows it may differ.
    EXPECT_EQ(lines[1].rfind("open url: market://details?id=", 0), 0u);
    EXPECT_EQ(lines[2].rfind("open url: market://details?id=", 0), 0u);
    EXPECT_NE(lines[1], lines[2]) << "rating opens this game's page, the other button the sibling's";
    progression::WarGameManager::instance->usingAI = true;
    progression::WarGameManager::instance->AIChoosingFighters();
    EXPECT_EQ(logsink::takeNew().back(), "aiTrue:;");
}

TEST(ProfileMenu, QuitButtonEndsTheRun) {
    HeadlessGame game;
    game.runtime->runFor(3.5);
    game.press("QuitButton");
    EXPECT_TRUE(game.runtime->quitRequested());
}

TEST(ProfileMenu, ANewManagerRemovesTheOlderOneAndTheNextOneRegisters) {
    HeadlessGame game;
    game.runtime->step();
    // This Ref turns false once the manager it points to is destroyed, so the old manager can
    // still be asked about after the reload.
    Ref<progression::WarGameManager> first = progression::WarGameManager::instance;
    ASSERT_TRUE(first);
    SceneManager::LoadScene("Main Menu");
    game.runtime->runFrames(2);
    EXPECT_FALSE(first) << "the second manager destroys the first";
    // The second manager does not register itself on removing the first, so callers find no
    // instance until the menu is loaded once more.
    EXPECT_FALSE(progression::WarGameManager::instance);
    SceneManager::LoadScene("Main Menu");
    game.runtime->runFrames(2);
    EXPECT_TRUE(progression::WarGameManager::instance) << "the third one registers";
}

}  // namespace
