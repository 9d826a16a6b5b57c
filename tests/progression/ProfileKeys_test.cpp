// The profile's keys keep the texts stored profiles were written with, misspellings included: a
// key that changed its text would lose that entry of every existing profile.
#include "progression/ProfileKeys.h"

#include <gtest/gtest.h>

namespace {
using namespace progression;

TEST(ProfileKeysTest, EveryKeyKeepsItsStoredText) {
    struct Case {
        std::string_view key;
        const char* text;
    };
    const Case cases[] = {
        {kPlayerUserNameKey, "PlayerUserName"},
        {kProfileImgKey, "profileImg"},
        {kExperienceKey, "experience"},
        {kLevelKey, "level"},
        {kGoldKey, "gold"},
        {kGemsKey, "gems"},
        {kWinsKey, "wins"},
        {kAdsWatchedKey, "adsWatched"},
        {kRewardGotKey, "RewardGot"},
        {kPlayerBaseInfoKey, "PlayerBaseInfo"},
        {kMoneySpentKey, "moneySpent"},
        {kFightKey, "fight"},
        {kCardUnlockedKey, "cardUnlocked"},
        {kCardsUpgradeKey, "cardsUpgrade"},
        {kAcheivementsBaseInfoKey, "AcheivementsBaseInfo"},
        {kChosenDeckKey, "chosenDeck"},
        {kGoldInFightKey, "goldInFight"},
        {kEnemieKilledPlayer1Key, "EnemieKilledPlayer1"},
        {kEnemieKilledPlayer2Key, "EnemieKilledPlayer2"},
        {kSpellDamageKey, "ExplosionBomb5"},
        {kFighterMarker, "fighter"},  // the value under a fighter key
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.text);
}

TEST(ProfileKeysTest, SharedDefaults) {
    EXPECT_EQ(kDefaultChosenDeck, 1);
    EXPECT_EQ(kBattlePurse, 7000);
    EXPECT_EQ(kDefaultLevelLabel, 3);
    EXPECT_EQ(kDefaultSpellDamage, 10);
}

}  // namespace
