/*
 * Seeds the settings store with a new player's values and leaves them alone on later starts. Each
 * group of defaults is guarded by a key in the store: where the key exists, the group is skipped.
 * The level labels have no such guard and are written on each pass. RunFirstRunPass puts the steps
 * in one batch and hands back the player's name from the first of them.
 */
#include "progression/ProfileDefaults.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/CardCatalogue.h"
#include "progression/ProfileKeys.h"

namespace progression {
namespace {
using platform::PlayerPrefs;

// Decks count from 1 and the array from 0, so deck 2 reads element 1, and its first card goes to
// slot 1. The caller must pass a number that has a first-run deck.
void writeDeck(int deck) {
    if (PlayerPrefs::HasKey(deckKey(deck))) return;
    const auto& cards = kFirstRunDecks[static_cast<std::size_t>(deck - 1)];
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        PlayerPrefs::SetString(deckSpotKey(deck, static_cast<int>(slot) + 1), cards[slot]);
    }
    PlayerPrefs::SetInt(deckKey(deck), 1);
}
}  // namespace

std::optional<std::string> ProfileDefaults::PlayerBaseInfoSaver() {
    if (!PlayerPrefs::HasKey(kPlayerBaseInfoKey)) {
        PlayerPrefs::SetInt(kExperienceKey, 10);
        PlayerPrefs::SetInt(kLevelKey, 1);
        PlayerPrefs::SetInt(kGoldKey, 999);
        PlayerPrefs::SetInt(kGemsKey, 15);
        PlayerPrefs::SetInt(kWinsKey, 0);
        PlayerPrefs::SetInt(kAdsWatchedKey, 0);
        PlayerPrefs::SetInt(kRewardGotKey, 0);
        PlayerPrefs::SetInt(kPlayerBaseInfoKey, 1);
    }
    // Read outside the guard, so a returning player's name comes back too.
    if (PlayerPrefs::HasKey(kPlayerUserNameKey)) return PlayerPrefs::GetString(kPlayerUserNameKey);
    return std::nullopt;
}

void ProfileDefaults::CardBaseInfoSaver() {
    for (const Fighter& fighter : kFighterCatalogue) {
        if (PlayerPrefs::HasKey(fighter.key)) continue;
        std::string line = "no  ";
        line.append(fighter.key).append(";");
        platform::log(line);
        // The marker sits under the key tested above and goes in before the statistics; the batch
        // around the pass keeps a half-written fighter from counting as present.
        PlayerPrefs::SetString(fighter.key, kFighterMarker);
        const FighterStatistics& stats = fighter.firstStart;
        PlayerPrefs::SetInt(healthKey(fighter.key), stats.health);
        PlayerPrefs::SetInt(strikeStrenghtKey(fighter.key), stats.strikeStrength);
        // A fighter without this value gets no entry at all, not a zero.
        if (stats.movementSpeed) PlayerPrefs::SetInt(mouvementSpeedKey(fighter.key), *stats.movementSpeed);
        if (fighter.firstLevel) PlayerPrefs::SetInt(levelKey(fighter.key), *fighter.firstLevel);
    }
}

// (The labels go in the catalogue's order; the whole pass is one transaction, so the order in
// which they are written is not seen.)
void ProfileDefaults::CardBaseLevelSaver() {
    for (const Fighter& fighter : kFighterCatalogue) {
        if (fighter.levelLabel) PlayerPrefs::SetInt(levelKey(levelName(fighter)), *fighter.levelLabel);
    }
}

void ProfileDefaults::AcheivementsBaseInfoSaver() {
    if (PlayerPrefs::HasKey(kAcheivementsBaseInfoKey)) return;
    PlayerPrefs::SetInt(kMoneySpentKey, 0);
    PlayerPrefs::SetInt(kFightKey, 0);
    PlayerPrefs::SetInt(kCardUnlockedKey, 0);
    PlayerPrefs::SetInt(kCardsUpgradeKey, 0);
    PlayerPrefs::SetInt(kAcheivementsBaseInfoKey, 1);
}

void ProfileDefaults::DeckCardsSaver() {
    writeDeck(1);
    writeDeck(2);
}

std::optional<std::string> ProfileDefaults::RunFirstRunPass() {
    PlayerPrefs::Batch batch;
    auto name = PlayerBaseInfoSaver();
    CardBaseInfoSaver();
    CardBaseLevelSaver();
    AcheivementsBaseInfoSaver();
    DeckCardsSaver();
    return name;
}

}  // namespace progression
