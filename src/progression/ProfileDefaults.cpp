#include "progression/ProfileDefaults.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/CardCatalogue.h"

namespace progression {
namespace {
using platform::PlayerPrefs;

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
    if (!PlayerPrefs::HasKey("PlayerBaseInfo")) {
        PlayerPrefs::SetInt("experience", 10);
        PlayerPrefs::SetInt("level", 1);
        PlayerPrefs::SetInt("gold", 999);
        PlayerPrefs::SetInt("gems", 15);
        PlayerPrefs::SetInt("wins", 0);
        PlayerPrefs::SetInt("adsWatched", 0);
        PlayerPrefs::SetInt("RewardGot", 0);
        PlayerPrefs::SetInt("PlayerBaseInfo", 1);
    }
    if (PlayerPrefs::HasKey("PlayerUserName")) return PlayerPrefs::GetString("PlayerUserName");
    return std::nullopt;
}

void ProfileDefaults::CardBaseInfoSaver() {
    for (const FighterDefaults& fighter : kFighterCatalogue) {
        if (PlayerPrefs::HasKey(fighter.key)) continue;
        std::string line = "no  ";
        line.append(fighter.key).append(";");
        platform::log(line);
        PlayerPrefs::SetString(fighter.key, kFighterMarker);
        PlayerPrefs::SetInt(healthKey(fighter.key), fighter.health);
        PlayerPrefs::SetInt(strikeStrenghtKey(fighter.key), fighter.strikeStrenght);
        if (fighter.mouvementSpeed)
            PlayerPrefs::SetInt(mouvementSpeedKey(fighter.key), *fighter.mouvementSpeed);
        if (fighter.key == "UndeadMaster") PlayerPrefs::SetInt(levelKey(fighter.key), kUndeadMasterLevel);
    }
}

void ProfileDefaults::CardBaseLevelSaver() {
    for (const LevelLabel& label : kLevelLabels) PlayerPrefs::SetInt(label.key, label.value);
}

void ProfileDefaults::AcheivementsBaseInfoSaver() {
    if (PlayerPrefs::HasKey("AcheivementsBaseInfo")) return;
    PlayerPrefs::SetInt("moneySpent", 0);
    PlayerPrefs::SetInt("fight", 0);
    PlayerPrefs::SetInt("cardUnlocked", 0);
    PlayerPrefs::SetInt("cardsUpgrade", 0);
    PlayerPrefs::SetInt("AcheivementsBaseInfo", 1);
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
