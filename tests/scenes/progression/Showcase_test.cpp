// The card showcase and the profile screens in the real menu scene, played headless: the card
// buttons, the arrows, the upgrade payment, the profile panel, the achievements and the moods.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

#include "battle/CharacterManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "progression/CardsShowCase.h"
#include "progression/DailyRewards.h"
#include "progression/ProfileKeys.h"
#include "progression/ProfileScreens.h"
#include "progression/WarGameManager.h"
#include "support/HeadlessGame.h"

namespace {

using platform::PlayerPrefs;
using progression::CardsShowCase;
using testing_support::HeadlessGame;

// Plays the card, upgrade and profile screens by pressing buttons by object name, then compares
// labels, sprites, the pedestal model and PlayerPrefs. Picking a card sets the static
// selectedCharacter, and an upgrade pays for whichever card that names, so the pick has to come
// first. Some tests call the showcase component directly to reach its rules without going through
// a button. Static state outlives a game and is therefore cleared before and after each test.
class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        progression::WarGameManager::matchEstablished = false;
        // A card left picked by an earlier test would be paid for by the test that upgrades with
        // no card picked.
        CardsShowCase::selectedCharacter.clear();
        game.runtime->runFor(3.5);  // past the splash
    }
    void TearDown() override {
        progression::WarGameManager::matchEstablished = false;
        CardsShowCase::selectedCharacter.clear();
    }

    // A missing object gives a marker text, so the comparison fails with a readable message and no
    // null pointer is followed.
    std::string text(const std::string& name) {
        platform::GameObject* o = game.find(name);
        return o ? o->getComponent<platform::ui::Text>()->text() : "<missing>";
    }
    std::string shows(const std::string& name) {
        platform::GameObject* o = game.find(name);
        return o ? o->getComponent<platform::ui::Image>()->activeSprite() : "<missing>";
    }
    // Looked up afresh on each call. The object must exist in the current scene, since the result
    // is dereferenced unchecked.
    CardsShowCase& showcase() { return *game.find("CardsShowCase")->getComponent<CardsShowCase>(); }
    // The fighter on the pedestal, by its template's name.
    std::string onPedestal() {
        const auto& model = showcase().newTower;
        // Cuts the name at the first bracket, so HumanCleric(Clone) gives HumanCleric. With no
        // bracket, find returns npos and the whole name is kept; an empty pedestal gives an empty
        // string.
        return model ? model->name().substr(0, model->name().find('(')) : "";
    }
    // Pays through the real button, so the upgrade screen must already be open; the extra frame
    // lets the labels follow.
    void upgrade() {
        game.press("UpgradeCardButton");
        game.runtime->step();
    }
    // A failed ASSERT_TRUE returns from this helper only, and the macro needs a function returning
    // void.
    void openUpgradeOf(const std::string& card) {
        game.press("CardsButton");
        game.press(card);
        game.press("UpgradeButton");
        ASSERT_TRUE(game.active("CanvasUpgrade"));
    }

    HeadlessGame game;
};

TEST_F(ShowcaseTest, ACardButtonShowsItsFighterItsStatisticsAndItsPortrait) {
    game.press("CardsButton");
    game.press("HumanCleric");
    EXPECT_EQ(onPedestal(), "HumanCleric");
    EXPECT_EQ(CardsShowCase::selectedCharacter, "HumanCleric");
    // Two labels carry the name: this one holds the storage key, the next one the spaced form for
    // display.
    EXPECT_EQ(text("name"), "HumanCleric");
    EXPECT_EQ(text("ShowcaseName"), "Human Cleric");
    // These starting values of 70, 15 and 1 are what the upgrade tests below build on.
    EXPECT_EQ(text("ShowcaseHealthValue"), "70");
    EXPECT_EQ(text("ShowcaseStrikeValue"), "15");
    EXPECT_EQ(text("ShowcaseSpeedValue"), "1");
    EXPECT_EQ(shows("ChosenCard"), "human_cleric");
    // On the pedestal the fighter only stands: its fighter behaviour is off.
    ASSERT_TRUE(showcase().newTower);
    EXPECT_FALSE(showcase().newTower->getComponent<battle::CharacterManager>()->enabled());
}

// The cards whose names match no stored fighter show and upgrade the fighter they stand for.
TEST_F(ShowcaseTest, CardsWithOtherNamesShowTheirStoredFighters) {
    // Each row gives the card's name, the key its statistics are stored under, and the model
    // expected on the pedestal.
    const struct {
        const char* button;
        const char* key;
        const char* model;
    } cases[] = {{"AngryWarrior", "DwarfWarrior", "DwarfWarrior"},
                 {"HumanEngineer", "DwarfEngineer", "DwarfEngineer"},
                 {"reseructer", "UndeadReseructer", "UndeadReseructer"},
                 {"humanArcher", "HumanArcher", "HumanArcher"},
                 {"undeadArcher", "UndeadArcher", "UndeadArcher"}};
    game.press("CardsButton");
    for (const auto& c : cases) {
        // (some of these cards lie beyond the row's visible part on the small test screen)
        showcase().placeCardFor(c.button);
        game.runtime->step();
        EXPECT_EQ(text("name"), c.key) << c.button;
        EXPECT_EQ(CardsShowCase::selectedCharacter, c.key) << c.button;
        EXPECT_EQ(onPedestal(), c.model) << c.button;
        // Compared with the stored value under the mapped key, so the check holds whatever the
        // fighter's health is.
        EXPECT_EQ(text("ShowcaseHealthValue"), std::to_string(PlayerPrefs::GetInt(progression::healthKey(c.key))));
    }
}

TEST_F(ShowcaseTest, TheArrowsBrowseTheModelsWrappingOnlyForward) {
    game.press("CardsButton");
    CardsShowCase& sc = showcase();
    const auto& models = progression::showcaseModels();
    ASSERT_EQ(sc.characterCards.size(), models.size());
    game.press("left");
    EXPECT_EQ(sc.currentCharacter, 0) << "left at the first model stays there";
    EXPECT_EQ(onPedestal(), models[0]);
    game.press("right");
    EXPECT_EQ(onPedestal(), models[1]);
    // Jumps straight to the last model, so that a single press to the right tests the wrap to
    // index 0.
    sc.currentCharacter = static_cast<int>(models.size()) - 1;
    game.press("right");
    EXPECT_EQ(sc.currentCharacter, 0) << "right on the last model shows the first";
    EXPECT_EQ(onPedestal(), models[0]);
}

TEST_F(ShowcaseTest, AnUpgradeCostsTwoHundredGoldAndAddsTenToEachStatistic) {
    openUpgradeOf("HumanCleric");
    upgrade();
    // Ten is added to each starting value: 70 to 80, 15 to 25 and 1 to 11. Gold falls from 999 to
    // 799.
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanCleric"), 80);
    EXPECT_EQ(PlayerPrefs::GetInt("strikeStrenghtHumanCleric"), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("mouvementSpeedHumanCleric"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 799);
    EXPECT_EQ(PlayerPrefs::GetInt("moneySpent"), 200);
    EXPECT_EQ(PlayerPrefs::GetInt("cardsUpgrade"), 1);
    EXPECT_TRUE(game.active("SuccefullyPanel"));
    EXPECT_EQ(text("UpgradeHealthValue"), "80") << "the upgrade screen shows the new numbers at once";
}

// Statistics and counters at the top of an int stay there through an upgrade.
TEST_F(ShowcaseTest, AnUpgradeHoldsEachCounterAtTheTopOfItsRange) {
    // Adding 10 to INT_MAX - 5, or 200 to INT_MAX - 100, would overflow a signed int, which is
    // undefined in C++, so the sum must stop at INT_MAX. The speed row, 1 to 11, shows that
    // ordinary values still rise normally.
    const struct {
        const char* key;
        int before;
        int after;
    } counters[] = {
        {"healthHumanCleric", INT_MAX - 5, INT_MAX}, {"strikeStrenghtHumanCleric", INT_MAX, INT_MAX},
        {"mouvementSpeedHumanCleric", 1, 11},        {"moneySpent", INT_MAX - 100, INT_MAX},
        {"cardsUpgrade", INT_MAX, INT_MAX},
    };
    // Stored before the screen opens, so the upgrade starts from these values.
    for (const auto& c : counters) PlayerPrefs::SetInt(c.key, c.before);
    openUpgradeOf("HumanCleric");
    upgrade();
    for (const auto& c : counters) EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.after) << c.key;
    // The price is still taken in full when the counters are held at their top.
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 799);
}

TEST_F(ShowcaseTest, AFreshProfilePaysForFourUpgradesAndRefusesTheFifth) {
    openUpgradeOf("HumanWarrior");
    // Five attempts on 999 gold: four payments leave 799, 599, 399 and 199, and 199 is less than
    // the price. Health therefore gains 40, not 50.
    for (int i = 0; i < 5; ++i) {
        // The payment is made from the stored gold, whatever the button shows.
        showcase().upgradeCharacter();
        game.runtime->step();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 199);
    EXPECT_EQ(PlayerPrefs::GetInt("moneySpent"), 800);
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanWarrior"), 80 + 40);
}

TEST_F(ShowcaseTest, TwoHundredGoldPaysExactlyOnce) {
    // Gold equal to the price is enough: 200 less 200 leaves 0, and the next attempt must change
    // neither gold nor health.
    PlayerPrefs::SetInt("gold", 200);
    openUpgradeOf("HumanWizard");
    upgrade();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 0);
    // Called on the component, so the refusal tested is the payment's own and not the button's.
    showcase().upgradeCharacter();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanWizard"), 60);
}

TEST_F(ShowcaseTest, AnUpgradeBeforeAnyCardIsPickedChangesNothingButMarksTheProfile) {
    // Cleared first, so a true value afterwards can only come from the call. No frame runs in
    // between, and the flag is read just as the call left it.
    progression::ProfileRefresh::derty = false;
    showcase().upgradeCharacter();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 999);
    EXPECT_EQ(PlayerPrefs::GetInt("moneySpent"), 0);
    EXPECT_TRUE(progression::ProfileRefresh::derty);
}

TEST_F(ShowcaseTest, TheProfileShowsAFreshProfileAndFollowsAnUpgrade) {
    game.press("ProfileButton");
    EXPECT_EQ(text("username"), "No name yet") << "no name is shown before one is saved";
    EXPECT_EQ(text("level"), "Level 1");
    EXPECT_EQ(text("gems"), "15");
    EXPECT_EQ(text("gold"), "999");
    EXPECT_EQ(text("wins"), "0");
    EXPECT_EQ(shows("profileimg"), progression::moodPictureName(0));
    // Sets the static pick directly, which stands in for pressing a card while the profile stays
    // open.
    showcase().selectedCharacter = "HumanCleric";
    showcase().upgradeCharacter();
    game.runtime->step();
    EXPECT_EQ(text("gold"), "799") << "the gold label drops in the next frame";
}

TEST_F(ShowcaseTest, AchievementsShowEachCounterAgainstItsTarget) {
    // 400 is below the target of 500, so the label shows a partly filled counter; the others start
    // from 0.
    PlayerPrefs::SetInt("moneySpent", 400);
    game.press("ProfileButton");
    game.press("AchievementsTab");
    EXPECT_EQ(text("moneySpent"), "400/500");
    EXPECT_EQ(text("fight"), "0/10");
    EXPECT_EQ(text("fightWon"), "0/10");
    EXPECT_EQ(text("cardUnlocked"), "0/10");
    EXPECT_EQ(text("playersUpgrade"), "0/5");
}

TEST_F(ShowcaseTest, AMoodIsPreviewedThenChosen) {
    game.press("ProfileButton");
    game.press("MoodsTab");
    game.press("MoodWink");
    EXPECT_EQ(shows("ImageMKing"), progression::moodPictureName(4));
    // The trailing space belongs to the expected label, as the comparison is exact.
    EXPECT_EQ(text("MoodKing"), "Tricky King ");
    // Passes when the key is absent or holds another mood; only a stored 4, the mood being
    // previewed, fails.
    EXPECT_FALSE(PlayerPrefs::HasKey("profileImg") && PlayerPrefs::GetInt("profileImg") == 4)
        << "a preview stores nothing";
    game.press("ChooseMoodButton");
    EXPECT_EQ(PlayerPrefs::GetInt("profileImg"), 4);
    EXPECT_TRUE(game.active("MoodChosenPanel"));
    game.press("ProfileTab");
    // Back on the profile tab, the picture must follow the stored choice.
    EXPECT_EQ(shows("profileimg"), progression::moodPictureName(4));
}

// The advert-funded upgrade: the button records the picked card, and a rewarded advert watched to
// its end pays one free upgrade of it (a later reward of the same kind pays nothing more).
TEST_F(ShowcaseTest, AWatchedAdvertPaysOneFreeUpgradeOfTheRecordedCard) {
    openUpgradeOf("HumanCleric");
    game.press("UpgradeAdvertButton");
    EXPECT_EQ(PlayerPrefs::GetString("adTypeCaller"), "CardUpgrade");
    EXPECT_EQ(progression::WarGameManager::instance->cardName, "HumanCleric");
    // The button only records who asked and for which card; the statistics wait for the reward.
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanCleric"), 70) << "nothing is paid before the advert";
    const auto rewards = game.scene().findObjectsOfType<progression::DailyRewards>();
    ASSERT_FALSE(rewards.empty());
    // Calling givePrize directly takes the place of an advert watched to its end.
    rewards.front()->givePrize();
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanCleric"), 80);
    EXPECT_EQ(PlayerPrefs::GetInt("strikeStrenghtHumanCleric"), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 999) << "a free upgrade costs no gold";
    EXPECT_EQ(PlayerPrefs::GetInt("moneySpent"), 0);
    // A free upgrade still counts as an upgrade, although money spent stays at 0.
    EXPECT_EQ(PlayerPrefs::GetInt("cardsUpgrade"), 1);
    rewards.front()->givePrize();
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanCleric"), 80);
}

// A chosen picture is recognised by the first mood word it holds, in any letter case.
TEST(MoodPictures, EachNameHoldsItsWordAndNoEarlierOne) {
    for (size_t i = 0; i < progression::kMoods.size(); ++i) {
        std::string name = progression::moodPictureName(static_cast<int>(i));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Compares with the words up to and including its own. For picture 2, words 0 and 1 must
        // be absent and word 2 present; later words don't matter, since the first match decides.
        for (size_t j = 0; j <= i; ++j) {
            std::string word(progression::kMoods[j].word);
            // The cast to unsigned char is needed because tolower is undefined for negative char
            // values other than EOF.
            for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(name.find(word) != std::string::npos, j == i) << name << " / " << word;
        }
    }
}

}  // namespace
