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
    int health;                                       // health + key
    int strikeStrength;                               // strikeStrenght + key
    std::optional<int> movementSpeed = std::nullopt;  // mouvementSpeed + key; none for the king and the zombie Minion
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

// The battle card of a fighter that no card deploys (the king).
inline constexpr BattleCard kNoBattleCard{.picture = "", .templateIndex = kNoPlace, .cost = 0};
// The deck card of a fighter the player cannot collect.
inline constexpr DeckCard kNoDeckCard{.cardIndex = kNoPlace, .displayName = "", .firstRunDeck = 0, .firstRunSlot = 0};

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
    std::string_view key;                          // fighter key, also the kind-marker entry's key
    FighterStatistics firstStart;                  // written by the first start
    std::optional<int> levelLabel = std::nullopt;  // rewritten at every start under `level` + card id (fighter key
                                                   // when it has no deck card); none: its card shows the default
    std::optional<int> firstLevel = std::nullopt;  // written once with its statistics under `level` + fighter key
    BattleCard card;                               // kNoBattleCard: no card deploys it (the king)
    DeckCard deck;                                 // kNoDeckCard: the player cannot collect it
    int computerDraw;                              // the number the computer draws to send it; kNoPlace: never sent
    FighterLook look;
};

// The fighter key of the kings (both kings read its statistics).
inline constexpr std::string_view kKingKey = "KingBarbarian";

// Every fighter, in the order the first start writes them.
inline constexpr std::array<Fighter, 15> kFighterCatalogue{{
    {
        .key = "HumanCleric",
        .firstStart = {.health = 70, .strikeStrength = 15, .movementSpeed = 1},
        .levelLabel = 7,
        .card = {.picture = "human_cleric", .templateIndex = 6, .cost = 7},
        .deck = {.cardIndex = 1, .displayName = "Human Cleric", .firstRunDeck = 1, .firstRunSlot = 2},
        .computerDraw = kNoPlace,
        .look = {.family = Family::Human,
                 .role = Role::Cleric,
                 .missile = Missile::Magic,
                 .emblem = Emblem::ShieldAndCross},
    },
    {
        .key = "HumanWarrior",
        .firstStart = {.health = 80, .strikeStrength = 15, .movementSpeed = 1},
        .levelLabel = 7,
        .card = {.picture = "human_warrior", .templateIndex = 4, .cost = 3},
        .deck = {.cardIndex = 2, .displayName = "Human Warrior", .firstRunDeck = 2, .firstRunSlot = 3},
        .computerDraw = kNoPlace,
        .look = {.family = Family::Human, .role = Role::Warrior, .missile = Missile::None, .emblem = Emblem::Sword},
    },
    {
        .key = "HumanArcher",
        .firstStart = {.health = 70, .strikeStrength = 5, .movementSpeed = 3},
        .levelLabel = 10,
        .card = {.picture = "human_archer", .templateIndex = 1, .cost = 11},
        .deck = {.cardIndex = 7, .displayName = "Human Archer", .firstRunDeck = 1, .firstRunSlot = 3},
        .computerDraw = kNoPlace,
        .look = {.family = Family::Human, .role = Role::Archer, .missile = Missile::Arrow, .emblem = Emblem::Bow},
    },
    {
        .key = "HumanWizard",
        .firstStart = {.health = 50, .strikeStrength = 25, .movementSpeed = 3},
        .levelLabel = 11,
        .card = {.picture = "human_wizard", .templateIndex = 3, .cost = 10},
        .deck = {.cardIndex = 3, .displayName = "Human Wizard", .firstRunDeck = 2, .firstRunSlot = 1},
        .computerDraw = kNoPlace,
        .look = {.family = Family::Human, .role = Role::Caster, .missile = Missile::Magic, .emblem = Emblem::WizardHat},
    },
    {
        .key = "HumanMaster",
        .firstStart = {.health = 130, .strikeStrength = 25, .movementSpeed = 3},
        .levelLabel = 6,
        .card = {.picture = "HumanMaster", .templateIndex = 5, .cost = 3},
        .deck = kNoDeckCard,
        .computerDraw = kNoPlace,
        .look = {.family = Family::Human, .role = Role::Master, .missile = Missile::None, .emblem = Emblem::None},
    },
    {
        .key = "SkeletonWarrior",
        .firstStart = {.health = 70, .strikeStrength = 5, .movementSpeed = 7},
        .levelLabel = 4,
        .card = {.picture = "skeleton_warrior", .templateIndex = 12, .cost = 3},
        .deck = {.cardIndex = 4, .displayName = "Skeleton Warrior", .firstRunDeck = 2, .firstRunSlot = 4},
        .computerDraw = 0,
        .look = {.family = Family::Skeleton, .role = Role::Warrior, .missile = Missile::None, .emblem = Emblem::Skull},
    },
    {
        .key = kKingKey,
        .firstStart = {.health = 2500, .strikeStrength = 20},
        .card = kNoBattleCard,
        .deck = kNoDeckCard,
        .computerDraw = kNoPlace,
        .look = {.family = Family::King, .role = Role::King, .missile = Missile::None, .emblem = Emblem::None},
    },
    {
        .key = "UndeadWarrior",
        .firstStart = {.health = 80, .strikeStrength = 30, .movementSpeed = 1},
        .levelLabel = 5,
        .card = {.picture = "undead_warrior", .templateIndex = 10, .cost = 3},
        .deck = {.cardIndex = 5, .displayName = "Undead Warrior", .firstRunDeck = 2, .firstRunSlot = 5},
        .computerDraw = 1,
        .look =
            {.family = Family::Undead, .role = Role::Warrior, .missile = Missile::None, .emblem = Emblem::TwoSwords},
    },
    {
        .key = "UndeadReseructer",
        .firstStart = {.health = 80, .strikeStrength = 13, .movementSpeed = 1},
        .levelLabel = 9,
        .card = {.picture = "reseructer", .templateIndex = 8, .cost = 9},
        .deck = {.cardIndex = 10, .displayName = "Resurrecter", .firstRunDeck = 1, .firstRunSlot = 5},
        .computerDraw = 3,
        .look =
            {.family = Family::Undead, .role = Role::Caster, .missile = Missile::Magic, .emblem = Emblem::StaffAndOrb},
    },
    {
        .key = "zombie Minion",
        .firstStart = {.health = 20, .strikeStrength = 30},
        .card = {.picture = "Skeletonking", .templateIndex = 13, .cost = 3},
        .deck = kNoDeckCard,
        .computerDraw = 5,
        .look = {.family = Family::Undead, .role = Role::Warrior, .missile = Missile::None, .emblem = Emblem::None},
    },
    {
        .key = "UndeadMaster",
        .firstStart = {.health = 20, .strikeStrength = 30, .movementSpeed = 1},
        .firstLevel = 3,
        .card = {.picture = "undead_fighter", .templateIndex = 9, .cost = 3},
        .deck = {.cardIndex = 6, .displayName = "Undead Fighter", .firstRunDeck = 0, .firstRunSlot = 0},
        .computerDraw = 4,
        .look = {.family = Family::Undead, .role = Role::Master, .missile = Missile::None, .emblem = Emblem::Mace},
    },
    {
        .key = "UndeadArcher",
        .firstStart = {.health = 80, .strikeStrength = 10, .movementSpeed = 3},
        .levelLabel = 11,
        .card = {.picture = "dead_archer", .templateIndex = 11, .cost = 11},
        .deck = {.cardIndex = 9, .displayName = "Dead Archer", .firstRunDeck = 2, .firstRunSlot = 2},
        .computerDraw = 2,
        .look = {.family = Family::Undead, .role = Role::Archer, .missile = Missile::Bolt, .emblem = Emblem::TwoArrows},
    },
    {
        .key = "DwarfWarrior",
        .firstStart = {.health = 70, .strikeStrength = 15, .movementSpeed = 1},
        .levelLabel = 4,
        .card = {.picture = "angry_warrior", .templateIndex = 0, .cost = 3},
        .deck = {.cardIndex = 0, .displayName = "Angry Warrior", .firstRunDeck = 1, .firstRunSlot = 4},
        .computerDraw = 6,
        .look = {.family = Family::Dwarf, .role = Role::Warrior, .missile = Missile::None, .emblem = Emblem::Axe},
    },
    {
        .key = "DwarfArcher",
        .firstStart = {.health = 80, .strikeStrength = 10, .movementSpeed = 5},
        .levelLabel = 11,
        .card = {.picture = "humanArcher", .templateIndex = 7, .cost = 10},
        .deck = kNoDeckCard,
        .computerDraw = kNoPlace,
        .look = {.family = Family::Dwarf, .role = Role::Archer, .missile = Missile::Bolt, .emblem = Emblem::None},
    },
    {
        .key = "DwarfEngineer",
        .firstStart = {.health = 80, .strikeStrength = 10, .movementSpeed = 5},
        .levelLabel = 13,
        .card = {.picture = "human_engineer", .templateIndex = 2, .cost = 13},
        .deck = {.cardIndex = 8, .displayName = "Human Engineer", .firstRunDeck = 1, .firstRunSlot = 1},
        .computerDraw = kNoPlace,
        .look = {.family = Family::Dwarf, .role = Role::Engineer, .missile = Missile::Bomb, .emblem = Emblem::Gear},
    },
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
    {.missile = Missile::Magic, .word = "magic", .nameSuffix = "MagicMissile", .kingDamageFrom = "HumanWizard"},
    {.missile = Missile::Bolt, .word = "bolt", .nameSuffix = "Bolt", .kingDamageFrom = "UndeadArcher"},
    {.missile = Missile::Arrow, .word = "arrow", .nameSuffix = "Arrow", .kingDamageFrom = "UndeadArcher"},
    {.missile = Missile::Bomb, .word = "bomb", .nameSuffix = "Bomb", .kingDamageFrom = "DwarfEngineer"},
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
