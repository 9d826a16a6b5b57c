#pragma once
// The keys of the player's profile in the settings store, and the defaults that more than one
// place reads them with. Stored profiles rely on these exact spellings ("Enemie", "Acheivements",
// "strikeStrenght" and "mouvementSpeed" are spelled so in every profile ever written): a key here
// never changes its text.
#include <string>
#include <string_view>

namespace progression {

// --- the player -------------------------------------------------------------------------------

// The name typed in the menu (absent until the player saves one).
inline constexpr std::string_view kPlayerUserNameKey = "PlayerUserName";
// The index of the king picture shown for the player in battle.
inline constexpr std::string_view kProfileImgKey = "profileImg";
// Experience points and the player's level.
inline constexpr std::string_view kExperienceKey = "experience";
inline constexpr std::string_view kLevelKey = "level";
// The profile's gold, gems and battles won.
inline constexpr std::string_view kGoldKey = "gold";
inline constexpr std::string_view kGemsKey = "gems";
inline constexpr std::string_view kWinsKey = "wins";
// Adverts watched and advert rewards received.
inline constexpr std::string_view kAdsWatchedKey = "adsWatched";
inline constexpr std::string_view kRewardGotKey = "RewardGot";
// 1 once the first start has written the player's defaults.
inline constexpr std::string_view kPlayerBaseInfoKey = "PlayerBaseInfo";

// --- the timed prize and the adverts -----------------------------------------------------------

// The moment the prize's two-hour wait counts from, in its packed decimal form (PrizeClock.h).
inline constexpr std::string_view kOldTimeKey = "oldTime";
// The reward a rewarded advert pays: "Win30MinTime", "WinMoney" or "CardUpgrade" (one free upgrade
// of the card the advert upgrade buttons recorded) (absent: "oooo7", nothing).
inline constexpr std::string_view kAdTypeCallerKey = "adTypeCaller";
inline constexpr std::string_view kWin30MinTime = "Win30MinTime";
inline constexpr std::string_view kWinMoney = "WinMoney";
inline constexpr std::string_view kCardUpgradeReward = "CardUpgrade";
inline constexpr std::string_view kNoAdvertReward = "oooo7";
// 1 once the player has bought the game: no advert shows unless the player asks for one.
inline constexpr std::string_view kNoAdvertsKey = "noAdverts";

// --- achievements -----------------------------------------------------------------------------

// The achievement counters.
inline constexpr std::string_view kMoneySpentKey = "moneySpent";
inline constexpr std::string_view kFightKey = "fight";
inline constexpr std::string_view kCardUnlockedKey = "cardUnlocked";
inline constexpr std::string_view kCardsUpgradeKey = "cardsUpgrade";
// 1 once the first start has written the achievement counters.
inline constexpr std::string_view kAcheivementsBaseInfoKey = "AcheivementsBaseInfo";

// --- decks ------------------------------------------------------------------------------------

// The deck taken into battle (1 or 2), and the deck meant while none is stored.
inline constexpr std::string_view kChosenDeckKey = "chosenDeck";
inline constexpr int kDefaultChosenDeck = 1;

// `deck` + deck number: 1 when that deck holds five cards.
std::string deckKey(int deck);
// `deck` + deck number + `spot` + slot number: the card id in that slot.
std::string deckSpotKey(int deck, int slot);
// `spot` + slot number: the card last dropped on that slot of the deck builder. The slot's object
// carries the same name (a slot stores what it receives under its own name).
std::string droppedCardKey(int slot);

// --- fighters ---------------------------------------------------------------------------------

// The string stored under a fighter key: the marker that the fighter has statistics.
inline constexpr std::string_view kFighterMarker = "fighter";

// `health` + fighter key.
std::string healthKey(std::string_view fighterKey);
// `strikeStrenght` + fighter key.
std::string strikeStrenghtKey(std::string_view fighterKey);
// `mouvementSpeed` + fighter key.
std::string mouvementSpeedKey(std::string_view fighterKey);
// `level` + card id (or fighter key).
std::string levelKey(std::string_view name);

// The level a battle card shows when its level entry is absent.
inline constexpr int kDefaultLevelLabel = 3;

// --- the battle -------------------------------------------------------------------------------

// The battle purse: what the player may spend on spell-bar refills in one battle, and what it
// holds when a battle starts.
inline constexpr std::string_view kGoldInFightKey = "goldInFight";
inline constexpr int kBattlePurse = 7000;
// Kills of this battle: the player's (red fighters killed) and the computer's.
inline constexpr std::string_view kEnemieKilledPlayer1Key = "EnemieKilledPlayer1";
inline constexpr std::string_view kEnemieKilledPlayer2Key = "EnemieKilledPlayer2";
// `EnemieSpot` + slot number (1-5): a card index of the computer's team.
std::string enemieSpotKey(int slot);
// The damage of a player's spell, and the damage while the entry is absent.
inline constexpr std::string_view kSpellDamageKey = "ExplosionBomb5";
inline constexpr int kDefaultSpellDamage = 10;

}  // namespace progression
