#pragma once
// The fixed catalogues of the player's profile: the fifteen fighters with their first-start
// statistics, the eleven deck cards with their name forms, and the key spellings the profile
// entries use.
//
// A fighter goes by its fighter key (`HumanWarrior`): the name of its object template and the suffix
// of its statistic keys (`healthHumanWarrior`; the blank in `zombie Minion` is part of its keys).
// A deck card goes by its card id (`human_warrior`), stored in the deck slots; its place in
// CharacterCardsNames is its card index.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace progression {

// One fighter and the statistics the first start gives it.
struct FighterDefaults {
    std::string_view key;               // fighter key, also the kind-marker entry's key
    int health;                         // health + key
    int strikeStrenght;                 // strikeStrenght + key
    std::optional<int> mouvementSpeed;  // mouvementSpeed + key; none for the king and the zombie Minion
};

// Every fighter, in the order the first start writes them.
inline constexpr std::array<FighterDefaults, 15> kFighterCatalogue{{
    {"HumanCleric", 70, 15, 1},
    {"HumanWarrior", 80, 15, 1},
    {"HumanArcher", 70, 5, 3},
    {"HumanWizard", 50, 25, 3},
    {"HumanMaster", 130, 25, 3},
    {"SkeletonWarrior", 70, 5, 7},
    {"KingBarbarian", 2500, 20, std::nullopt},  // the kings' entry
    {"UndeadWarrior", 80, 30, 1},
    {"UndeadReseructer", 80, 13, 1},
    {"zombie Minion", 20, 30, std::nullopt},
    {"UndeadMaster", 20, 30, 1},
    {"UndeadArcher", 80, 10, 3},
    {"DwarfWarrior", 70, 15, 1},
    {"DwarfArcher", 80, 10, 5},
    {"DwarfEngineer", 80, 10, 5},
}};

// The string stored under a fighter key: the marker that the fighter has statistics.
inline constexpr std::string_view kFighterMarker = "fighter";

// One deck card.
struct CardInfo {
    std::string_view cardId;         // card id: portrait name and deck-slot value
    std::string_view statisticsKey;  // fighter key whose statistics the showcase shows and upgrades
    std::optional<int> levelLabel;   // the level label written at every start; none for undead_fighter
    int firstRunDeck;                // 1 or 2: the deck it starts in; 0 when in none
    int firstRunSlot;                // its slot 1-5 there; 0 when in none
};

// The eleven deck cards by card index. The human archer's statistics are those the first start
// writes, under `HumanArcher`.
inline constexpr std::array<CardInfo, 11> kCardCatalogue{{
    {"angry_warrior", "DwarfWarrior", 4, 1, 4},
    {"human_cleric", "HumanCleric", 7, 1, 2},
    {"human_warrior", "HumanWarrior", 7, 2, 3},
    {"human_wizard", "HumanWizard", 11, 2, 1},
    {"skeleton_warrior", "SkeletonWarrior", 4, 2, 4},
    {"undead_warrior", "UndeadWarrior", 5, 2, 5},
    {"undead_fighter", "UndeadMaster", std::nullopt, 0, 0},
    {"human_archer", "HumanArcher", 10, 1, 3},
    {"human_engineer", "DwarfEngineer", 13, 1, 1},
    {"dead_archer", "UndeadArcher", 11, 2, 2},
    {"reseructer", "UndeadReseructer", 9, 1, 5},
}};

// The card ids in card-index order (the battle's CharacterCardsNames).
inline constexpr std::array<std::string_view, 11> kCharacterCardsNames{
    kCardCatalogue[0].cardId, kCardCatalogue[1].cardId, kCardCatalogue[2].cardId,  kCardCatalogue[3].cardId,
    kCardCatalogue[4].cardId, kCardCatalogue[5].cardId, kCardCatalogue[6].cardId,  kCardCatalogue[7].cardId,
    kCardCatalogue[8].cardId, kCardCatalogue[9].cardId, kCardCatalogue[10].cardId,
};

// The level a battle card shows when its level entry is absent.
inline constexpr int kDefaultLevelLabel = 3;

// One level entry rewritten at every start.
struct LevelLabel {
    std::string_view key;
    int value;
};

// The level entries rewritten at every start, in their writing order. Two are under fighter keys
// (`levelDwarfArcher`, `levelHumanMaster`) that no card reads.
inline constexpr std::array<LevelLabel, 12> kLevelLabels{{
    {"levelDwarfArcher", 11},
    {"levelangry_warrior", 4},
    {"levelhuman_engineer", 13},
    {"leveldead_archer", 11},
    {"levelreseructer", 9},
    {"levelundead_warrior", 5},
    {"levelskeleton_warrior", 4},
    {"levelHumanMaster", 6},
    {"levelhuman_wizard", 11},
    {"levelhuman_archer", 10},
    {"levelhuman_warrior", 7},
    {"levelhuman_cleric", 7},
}};

// The level the first start gives the undead master, under `levelUndeadMaster`.
inline constexpr int kUndeadMasterLevel = 3;

// The cards of the two first-start decks, slot 1 to 5.
inline constexpr std::array<std::array<std::string_view, 5>, 2> kFirstRunDecks{{
    {"human_engineer", "human_cleric", "human_archer", "angry_warrior", "reseructer"},
    {"human_wizard", "dead_archer", "human_warrior", "skeleton_warrior", "undead_warrior"},
}};

// `health` + fighter key.
std::string healthKey(std::string_view fighterKey);
// `strikeStrenght` + fighter key.
std::string strikeStrenghtKey(std::string_view fighterKey);
// `mouvementSpeed` + fighter key.
std::string mouvementSpeedKey(std::string_view fighterKey);
// `level` + card id (or fighter key).
std::string levelKey(std::string_view name);
// `deck` + deck number: 1 when that deck holds five cards.
std::string deckKey(int deck);
// `deck` + deck number + `spot` + slot number: the card id in that slot.
std::string deckSpotKey(int deck, int slot);

// The card index of a card id, or nothing for a name that is not a deck card.
std::optional<int> cardIndexOf(std::string_view cardId);
// The catalogue entry of a card id, or null.
const CardInfo* findCard(std::string_view cardId);
// The fighter catalogue entry of a fighter key, or null.
const FighterDefaults* findFighter(std::string_view fighterKey);

}  // namespace progression
