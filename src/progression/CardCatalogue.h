#pragma once
// The fighters of the game, one row each: the one place that says what a fighter is. The first
// start's profile defaults, the deck cards, the battle's card bar and its prices, the arena's
// templates, the computer's draw, the fighters' looks and the card portraits all read this table.
//
// A fighter goes by its fighter key (`HumanWarrior`): the name of its object template and the suffix
// of its statistic keys (`healthHumanWarrior`; the blank in `zombie Minion` is part of its keys).
// A deck card goes by its card id (`human_warrior`), stored in the deck slots; its place among the
// deck cards (CharacterCardsNames) is its card index.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "progression/ProfileKeys.h"

namespace progression {

// "No place" in one of the orders below.
inline constexpr int kNoPlace = -1;

// The statistics the first start writes for a fighter.
struct FighterStatistics {
    int health;                         // health + key
    int strikeStrenght;                 // strikeStrenght + key
    std::optional<int> mouvementSpeed;  // mouvementSpeed + key; none for the king and the zombie Minion
};

// The card of the battle's card bar that deploys a fighter.
struct BattleCard {
    std::string_view picture;  // the portrait a tapped card shows (for a deck card, its card id)
    int templateIndex;         // its template's place in the card manager's characterCards
    int cost;                  // the price in battle-gold dial units
};

// A fighter's card in the player's collection.
struct DeckCard {
    int cardIndex;                 // place among the deck cards; kNoPlace for a fighter without one
    std::string_view displayName;  // the name printed under the portrait
    int firstRunDeck;              // 1 or 2: the deck it starts in; 0 when in none
    int firstRunSlot;              // its slot 1-5 there; 0 when in none
};

// The family a fighter belongs to: the colour of its skin and of its card's frame.
enum class Family { Human, Dwarf, Skeleton, Undead, King };
// What a fighter does: the colour of its clothes.
enum class Role { Warrior, Archer, Caster, Cleric, Engineer, Master, King };
// What a shooter throws.
enum class Missile { None, Arrow, Bolt, Magic, Bomb };
// The emblem painted on a deck card.
enum class Emblem {
    None,
    Axe,
    ShieldAndCross,
    Sword,
    WizardHat,
    Skull,
    TwoSwords,
    Mace,
    Bow,
    Gear,
    TwoArrows,
    StaffAndOrb
};

// How a fighter and its card look.
struct FighterLook {
    Family family;
    Role role;
    Missile missile;
    Emblem emblem;
};

// One fighter.
struct Fighter {
    std::string_view key;           // fighter key, also the kind-marker entry's key
    FighterStatistics firstStart;   // written by the first start
    std::optional<int> levelLabel;  // rewritten at every start under `level` + card id (fighter key
                                    // when it has no deck card); none: its card shows the default
    std::optional<int> firstLevel;  // written once with its statistics under `level` + fighter key
    BattleCard card;                // picture "" and template kNoPlace: no card deploys it (the king)
    DeckCard deck;
    int computerDraw;  // the number the computer draws to send it; kNoPlace: never sent
    FighterLook look;
};

// The fighter key of the kings (both kings read its statistics).
inline constexpr std::string_view kKingKey = "KingBarbarian";

// Every fighter, in the order the first start writes them.
inline constexpr std::array<Fighter, 15> kFighterCatalogue{{
    // key, {health, strike, speed}, level label, first level, {picture, template, cost},
    // {card index, display name, first-run deck, slot}, computer draw, {family, role, missile, emblem}
    {"HumanCleric",
     {70, 15, 1},
     7,
     {},
     {"human_cleric", 6, 7},
     {1, "Human Cleric", 1, 2},
     kNoPlace,
     {Family::Human, Role::Cleric, Missile::Magic, Emblem::ShieldAndCross}},
    {"HumanWarrior",
     {80, 15, 1},
     7,
     {},
     {"human_warrior", 4, 3},
     {2, "Human Warrior", 2, 3},
     kNoPlace,
     {Family::Human, Role::Warrior, Missile::None, Emblem::Sword}},
    {"HumanArcher",
     {70, 5, 3},
     10,
     {},
     {"human_archer", 1, 11},
     {7, "Human Archer", 1, 3},
     kNoPlace,
     {Family::Human, Role::Archer, Missile::Arrow, Emblem::Bow}},
    {"HumanWizard",
     {50, 25, 3},
     11,
     {},
     {"human_wizard", 3, 10},
     {3, "Human Wizard", 2, 1},
     kNoPlace,
     {Family::Human, Role::Caster, Missile::Magic, Emblem::WizardHat}},
    {"HumanMaster",
     {130, 25, 3},
     6,
     {},
     {"HumanMaster", 5, 3},
     {kNoPlace, "", 0, 0},
     kNoPlace,
     {Family::Human, Role::Master, Missile::None, Emblem::None}},
    {"SkeletonWarrior",
     {70, 5, 7},
     4,
     {},
     {"skeleton_warrior", 12, 3},
     {4, "Skeleton Warrior", 2, 4},
     0,
     {Family::Skeleton, Role::Warrior, Missile::None, Emblem::Skull}},
    {kKingKey,
     {2500, 20, {}},
     {},
     {},
     {"", kNoPlace, 0},
     {kNoPlace, "", 0, 0},
     kNoPlace,
     {Family::King, Role::King, Missile::None, Emblem::None}},
    {"UndeadWarrior",
     {80, 30, 1},
     5,
     {},
     {"undead_warrior", 10, 3},
     {5, "Undead Warrior", 2, 5},
     1,
     {Family::Undead, Role::Warrior, Missile::None, Emblem::TwoSwords}},
    {"UndeadReseructer",
     {80, 13, 1},
     9,
     {},
     {"reseructer", 8, 9},
     {10, "Resurrecter", 1, 5},
     3,
     {Family::Undead, Role::Caster, Missile::Magic, Emblem::StaffAndOrb}},
    {"zombie Minion",
     {20, 30, {}},
     {},
     {},
     {"Skeletonking", 13, 3},
     {kNoPlace, "", 0, 0},
     5,
     {Family::Undead, Role::Warrior, Missile::None, Emblem::None}},
    {"UndeadMaster",
     {20, 30, 1},
     {},
     3,
     {"undead_fighter", 9, 3},
     {6, "Undead Fighter", 0, 0},
     4,
     {Family::Undead, Role::Master, Missile::None, Emblem::Mace}},
    {"UndeadArcher",
     {80, 10, 3},
     11,
     {},
     {"dead_archer", 11, 11},
     {9, "Dead Archer", 2, 2},
     2,
     {Family::Undead, Role::Archer, Missile::Bolt, Emblem::TwoArrows}},
    {"DwarfWarrior",
     {70, 15, 1},
     4,
     {},
     {"angry_warrior", 0, 3},
     {0, "Angry Warrior", 1, 4},
     6,
     {Family::Dwarf, Role::Warrior, Missile::None, Emblem::Axe}},
    {"DwarfArcher",
     {80, 10, 5},
     11,
     {},
     {"humanArcher", 7, 10},
     {kNoPlace, "", 0, 0},
     kNoPlace,
     {Family::Dwarf, Role::Archer, Missile::Bolt, Emblem::None}},
    {"DwarfEngineer",
     {80, 10, 5},
     13,
     {},
     {"human_engineer", 2, 13},
     {8, "Human Engineer", 1, 1},
     kNoPlace,
     {Family::Dwarf, Role::Engineer, Missile::Bomb, Emblem::Gear}},
}};

// One kind of missile: the word in its name (which the kings read), the end of its name after the
// shooter's key, and the fighter whose strike it deals to a king.
struct MissileKind {
    Missile missile;
    std::string_view word;
    std::string_view nameSuffix;
    std::string_view kingDamageFrom;
};

// The missiles, in the order a king tests the words of what touched it.
inline constexpr std::array<MissileKind, 4> kMissileKinds{{
    {Missile::Magic, "magic", "MagicMissile", "HumanWizard"},
    {Missile::Bolt, "bolt", "Bolt", "UndeadArcher"},
    {Missile::Arrow, "arrow", "Arrow", "UndeadArcher"},
    {Missile::Bomb, "bomb", "Bomb", "DwarfEngineer"},
}};

// --- the catalogue in the orders its users need ------------------------------------------------

namespace catalogue_detail {
using Place = int (*)(const Fighter&);
constexpr int cardPlace(const Fighter& f) { return f.deck.cardIndex; }
constexpr int templatePlace(const Fighter& f) { return f.card.templateIndex; }
constexpr int computerPlace(const Fighter& f) { return f.computerDraw; }

// How many fighters have a place in an order.
constexpr std::size_t countPlaces(Place place) {
    std::size_t n = 0;
    for (const Fighter& f : kFighterCatalogue) n += place(f) != kNoPlace;
    return n;
}

// The fighters in the order of their places. The places must be 0 to N-1, each taken once: any
// gap or double place stops the build here.
template <std::size_t N>
constexpr std::array<const Fighter*, N> inOrder(Place place) {
    std::array<const Fighter*, N> out{};
    for (const Fighter& f : kFighterCatalogue) {
        const int at = place(f);
        if (at == kNoPlace) continue;
        if (at < 0 || static_cast<std::size_t>(at) >= N || out[static_cast<std::size_t>(at)]) throw "bad place";
        out[static_cast<std::size_t>(at)] = &f;
    }
    return out;
}
}  // namespace catalogue_detail

// The fighters with a deck card, by card index.
inline constexpr auto kDeckCards =
    catalogue_detail::inOrder<catalogue_detail::countPlaces(catalogue_detail::cardPlace)>(catalogue_detail::cardPlace);

// The fighters a card of the battle's card bar deploys, by template index (characterCards).
inline constexpr auto kCardFighters =
    catalogue_detail::inOrder<catalogue_detail::countPlaces(catalogue_detail::templatePlace)>(
        catalogue_detail::templatePlace);

// The fighters the computer sends, by the number it draws.
inline constexpr auto kComputerFighters =
    catalogue_detail::inOrder<catalogue_detail::countPlaces(catalogue_detail::computerPlace)>(
        catalogue_detail::computerPlace);

// The card ids in card-index order (the battle's CharacterCardsNames).
inline constexpr auto kCharacterCardsNames = [] {
    std::array<std::string_view, kDeckCards.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kDeckCards[i]->card.picture;
    return names;
}();

// The cards of the battle's card bar, by template index.
inline constexpr auto kBattleCards = [] {
    std::array<BattleCard, kCardFighters.size()> cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = kCardFighters[i]->card;
    return cards;
}();

// The cards of the two first-start decks, slot 1 to 5.
inline constexpr auto kFirstRunDecks = [] {
    std::array<std::array<std::string_view, 5>, 2> decks{};
    for (const Fighter* f : kDeckCards) {
        if (f->deck.firstRunDeck == 0) continue;
        auto& slot = decks.at(static_cast<std::size_t>(f->deck.firstRunDeck - 1))
                         .at(static_cast<std::size_t>(f->deck.firstRunSlot - 1));
        if (!slot.empty()) throw "two cards in one first-run slot";
        slot = f->card.picture;
    }
    for (const auto& deck : decks) {
        for (std::string_view card : deck) {
            if (card.empty()) throw "an empty first-run slot";
        }
    }
    return decks;
}();

// The name a fighter's level entry goes by: its card id, or its fighter key when it has no deck card.
constexpr std::string_view levelName(const Fighter& f) { return f.deck.cardIndex != kNoPlace ? f.card.picture : f.key; }

// The card index of a card id, or nothing for a name that is not a deck card.
std::optional<int> cardIndexOf(std::string_view cardId);
// The fighter whose deck card has this card id, or null.
const Fighter* findCard(std::string_view cardId);
// The fighter of a fighter key, or null.
const Fighter* findFighter(std::string_view fighterKey);
// The card of the battle's card bar that shows this picture, or null.
const BattleCard* findBattleCard(std::string_view picture);
// The kind of missile a fighter throws, or null for one that does not shoot.
const MissileKind* missileOf(Missile missile);

}  // namespace progression
