// The fighter catalogue holds what the game has always played with: every fighter's row, typed out
// here once more from what the game does (its first-start statistics, its card, its price, its
// place among the templates, the computer's draw and its look), and the orders its users read.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "progression/CardCatalogue.h"

namespace {
using namespace progression;

// Compares the fighter catalogue and the lists and lookups built on it with tables typed out by
// hand, so a changed number, name or position in the catalogue shows up as a failed row. The
// nameOf overloads turn enum values into plain words, which keeps the expected rows free of the
// catalogue's own types. The first test walks both tables side by side, and the later ones check
// the orders that other code indexes by, the searches by picture and by key, and the missile
// kinds. A deliberate change to a fighter therefore has to be made here as well.
std::string_view nameOf(Family f) {
    switch (f) {
        case Family::Human:
            return "human";
        case Family::Dwarf:
            return "dwarf";
        case Family::Skeleton:
            return "skeleton";
        case Family::Undead:
            return "undead";
        case Family::King:
            return "king";
    }
    return "?";
}

// Works like the overload for families. A role outside the switch gives a question mark, which
// equals no word in the expected rows, so it fails the comparison instead of passing unnoticed.
std::string_view nameOf(Role r) {
    switch (r) {
        case Role::Warrior:
            return "warrior";
        case Role::Archer:
            return "archer";
        case Role::Caster:
            return "caster";
        case Role::Cleric:
            return "cleric";
        case Role::Engineer:
            return "engineer";
        case Role::Master:
            return "master";
        case Role::King:
            return "king";
    }
    return "?";
}

// None has an empty word of its own, distinct from the question mark after the switch, so a
// fighter meant to have no emblem can be told from one with an emblem this switch doesn't know.
std::string_view nameOf(Emblem e) {
    switch (e) {
        case Emblem::None:
            return "";
        case Emblem::Axe:
            return "axe";
        case Emblem::ShieldAndCross:
            return "shield";
        case Emblem::Sword:
            return "sword";
        case Emblem::WizardHat:
            return "hat";
        case Emblem::Skull:
            return "skull";
        case Emblem::TwoSwords:
            return "swords";
        case Emblem::Mace:
            return "mace";
        case Emblem::Bow:
            return "bow";
        case Emblem::Gear:
            return "gear";
        case Emblem::TwoArrows:
            return "arrows";
        case Emblem::StaffAndOrb:
            return "staff";
    }
    // The switch has no default case, so a compiler that warns about unhandled enum values can
    // point out a new emblem missing here.
    return "?";
}

// One fighter as the game plays it. 0 stands for "no entry" among the statistics and levels,
// -1 for "no place" among the orders.
struct Expected {
    // The name under which the fighter's marker and statistics are stored. It can contain a blank,
    // as in zombie Minion, and must match character by character.
    const char* key;
    // A speed of 0 means that the catalogue holds no speed at all, as for KingBarbarian and zombie
    // Minion; the test checks that separately.
    int health, strike, speed;
    // No row has both. Twelve fighters have a label, UndeadMaster alone has a first level (3), and
    // KingBarbarian and zombie Minion have neither.
    int levelLabel, firstLevel;
    // Cards are looked up by this name, which need not resemble the key: UndeadReseructer has
    // reseructer. Spelling matters, since human_archer belongs to HumanArcher and humanArcher to
    // DwarfArcher.
    const char* picture;
    // The index is the fighter's position among the templates of the card bar, 0 to 13.
    // KingBarbarian is the one fighter without a place there, and its cost is 0.
    int templateIndex, cost;
    // The position among the eleven deck cards, separate from the template index: HumanCleric is
    // template 6 but deck card 1. The four fighters that are no deck cards have no display name
    // either.
    int cardIndex;
    const char* displayName;
    // Both count from 1, and 0 means that neither first-run deck holds the card. UndeadMaster is a
    // deck card, yet starts in no deck.
    int deck, slot;
    // The number by which the computer picks the fighter, 0 to 6; the other eight fighters have
    // -1.
    int computerDraw;
    const char* family;
    const char* role;
    const char* missile;  // the word in its missile's name
    const char* emblem;
};

// In the order the first start writes them (its "no  <key>;" log lines come in this order).
const Expected kExpected[] = {
    {"HumanCleric", 70, 15, 1, 7, 0, "human_cleric", 6, 7, 1, "Human Cleric", 1, 2, -1, "human", "cleric", "magic",
     "shield"},
    {"HumanWarrior", 80, 15, 1, 7, 0, "human_warrior", 4, 3, 2, "Human Warrior", 2, 3, -1, "human", "warrior", "",
     "sword"},
    {"HumanArcher", 70, 5, 3, 10, 0, "human_archer", 1, 11, 7, "Human Archer", 1, 3, -1, "human", "archer", "arrow",
     "bow"},
    {"HumanWizard", 50, 25, 3, 11, 0, "human_wizard", 3, 10, 3, "Human Wizard", 2, 1, -1, "human", "caster", "magic",
     "hat"},
    {"HumanMaster", 130, 25, 3, 6, 0, "HumanMaster", 5, 3, -1, "", 0, 0, -1, "human", "master", "", ""},
    {"SkeletonWarrior", 70, 5, 7, 4, 0, "skeleton_warrior", 12, 3, 4, "Skeleton Warrior", 2, 4, 0, "skeleton",
     "warrior", "", "skull"},
    {"KingBarbarian", 2500, 20, 0, 0, 0, "", -1, 0, -1, "", 0, 0, -1, "king", "king", "", ""},
    {"UndeadWarrior", 80, 30, 1, 5, 0, "undead_warrior", 10, 3, 5, "Undead Warrior", 2, 5, 1, "undead", "warrior", "",
     "swords"},
    {"UndeadReseructer", 80, 13, 1, 9, 0, "reseructer", 8, 9, 10, "Resurrecter", 1, 5, 3, "undead", "caster", "magic",
     "staff"},
    {"zombie Minion", 20, 30, 0, 0, 0, "Skeletonking", 13, 3, -1, "", 0, 0, 5, "undead", "warrior", "", ""},
    {"UndeadMaster", 20, 30, 1, 0, 3, "undead_fighter", 9, 3, 6, "Undead Fighter", 0, 0, 4, "undead", "master", "",
     "mace"},
    {"UndeadArcher", 80, 10, 3, 11, 0, "dead_archer", 11, 11, 9, "Dead Archer", 2, 2, 2, "undead", "archer", "bolt",
     "arrows"},
    {"DwarfWarrior", 70, 15, 1, 4, 0, "angry_warrior", 0, 3, 0, "Angry Warrior", 1, 4, 6, "dwarf", "warrior", "",
     "axe"},
    {"DwarfArcher", 80, 10, 5, 11, 0, "humanArcher", 7, 10, -1, "", 0, 0, -1, "dwarf", "archer", "bolt", ""},
    {"DwarfEngineer", 80, 10, 5, 13, 0, "human_engineer", 2, 13, 8, "Human Engineer", 1, 1, -1, "dwarf", "engineer",
     "bomb", "gear"},
};

TEST(FighterTableTest, EveryRowHoldsWhatTheGamePlaysWith) {
    // The loop uses one index for both tables, so a difference in length has to end the test
    // before either is read past its end.
    ASSERT_EQ(kFighterCatalogue.size(), std::size(kExpected));
    for (std::size_t i = 0; i < kFighterCatalogue.size(); ++i) {
        const Fighter& f = kFighterCatalogue[i];
        const Expected& e = kExpected[i];
        SCOPED_TRACE(e.key);
        EXPECT_EQ(f.key, e.key);
        EXPECT_EQ(f.firstStart.health, e.health);
        EXPECT_EQ(f.firstStart.strikeStrength, e.strike);
        EXPECT_EQ(f.firstStart.movementSpeed.value_or(0), e.speed);
        // The check above can't tell a missing speed from a stored 0. This one asks for a truly
        // empty value where the row says 0.
        EXPECT_EQ(f.firstStart.movementSpeed.has_value(), e.speed != 0);
        EXPECT_EQ(f.levelLabel.value_or(0), e.levelLabel);
        EXPECT_EQ(f.firstLevel.value_or(0), e.firstLevel);
        EXPECT_EQ(f.card.picture, e.picture);
        EXPECT_EQ(f.card.templateIndex, e.templateIndex);
        EXPECT_EQ(f.card.cost, e.cost);
        EXPECT_EQ(f.deck.cardIndex, e.cardIndex);
        EXPECT_EQ(f.deck.displayName, e.displayName);
        EXPECT_EQ(f.deck.firstRunDeck, e.deck);
        EXPECT_EQ(f.deck.firstRunSlot, e.slot);
        EXPECT_EQ(f.computerDraw, e.computerDraw);
        EXPECT_EQ(nameOf(f.look.family), e.family);
        EXPECT_EQ(nameOf(f.look.role), e.role);
        // A fighter that shoots nothing gets a null pointer here, which the next line turns into
        // an empty word to match its row.
        const MissileKind* missile = missileOf(f.look.missile);
        EXPECT_EQ(missile ? missile->word : std::string_view(), e.missile);
        EXPECT_EQ(nameOf(f.look.emblem), e.emblem);
    }
}

// Accepts any range of fighter pointers and keeps its order, so comparing the result checks
// positions as well as membership.
std::vector<std::string_view> keysOf(const auto& fighters) {
    std::vector<std::string_view> keys;
    for (const Fighter* f : fighters) keys.push_back(f->key);
    return keys;
}

// Position is what counts in these lists, because it has to equal the index stored in the
// fighter's row: SkeletonWarrior has template index 12 and stands thirteenth. Fighters with -1 for
// an order are left out of its list, so the first one has fourteen of the fifteen and lacks
// KingBarbarian.
TEST(FighterTableTest, TheOrdersItsUsersRead) {
    // characterCards: the templates the battle's card bar deploys, by template index.
    EXPECT_EQ(
        keysOf(kCardFighters),
        (std::vector<std::string_view>{"DwarfWarrior", "HumanArcher", "DwarfEngineer", "HumanWizard", "HumanWarrior",
                                       "HumanMaster", "HumanCleric", "DwarfArcher", "UndeadReseructer", "UndeadMaster",
                                       "UndeadWarrior", "UndeadArcher", "SkeletonWarrior", "zombie Minion"}));
    // The pictures and prices of the card bar, in the same order.
    std::vector<std::pair<std::string_view, int>> cards;
    // The two lists must stay in step: entry 8 is reseructer at a cost of 9, and fighter 8 above
    // is UndeadReseructer.
    for (const BattleCard& c : kBattleCards) cards.emplace_back(c.picture, c.cost);
    EXPECT_EQ(cards, (std::vector<std::pair<std::string_view, int>>{{"angry_warrior", 3},
                                                                    {"human_archer", 11},
                                                                    {"human_engineer", 13},
                                                                    {"human_wizard", 10},
                                                                    {"human_warrior", 3},
                                                                    {"HumanMaster", 3},
                                                                    {"human_cleric", 7},
                                                                    {"humanArcher", 10},
                                                                    {"reseructer", 9},
                                                                    {"undead_fighter", 3},
                                                                    {"undead_warrior", 3},
                                                                    {"dead_archer", 11},
                                                                    {"skeleton_warrior", 3},
                                                                    {"Skeletonking", 3}}));
    // The computer's fighters, by the number it draws.
    EXPECT_EQ(keysOf(kComputerFighters),
              (std::vector<std::string_view>{"SkeletonWarrior", "UndeadWarrior", "UndeadArcher", "UndeadReseructer",
                                             "UndeadMaster", "zombie Minion", "DwarfWarrior"}));
    // The deck cards, by card index.
    EXPECT_EQ(keysOf(kDeckCards),
              (std::vector<std::string_view>{"DwarfWarrior", "HumanCleric", "HumanWarrior", "HumanWizard",
                                             "SkeletonWarrior", "UndeadWarrior", "UndeadMaster", "HumanArcher",
                                             "DwarfEngineer", "UndeadArcher", "UndeadReseructer"}));
}

TEST(FighterTableTest, PicturesAndKeysFindTheirRows) {
    struct Case {
        const char* picture;
        int templateIndex;  // -1: no card of the bar shows it
        int cardIndex;      // -1: no deck card
    };
    // Only the exact picture name counts. HumanWarrior is a fighter's key and Human_Warrior a near
    // miss of human_warrior, so neither is found, while HumanMaster is found because its picture
    // and key are the same. Skeletonking and humanArcher are on the bar without being deck cards.
    const Case cases[] = {
        {"angry_warrior", 0, 0},   {"Skeletonking", 13, -1},
        {"humanArcher", 7, -1},    {"human_archer", 1, 7},
        {"HumanMaster", 5, -1},    {"reseructer", 8, 10},
        {"Human_Warrior", -1, -1}, {"HumanWarrior", -1, -1},
        {"unknownCard", -1, -1},   {"", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const BattleCard* card = findBattleCard(c.picture);
        // One search reports a miss with a null pointer, the other with an empty optional. Both
        // become -1, which is no valid index.
        EXPECT_EQ(card ? card->templateIndex : -1, c.templateIndex);
        EXPECT_EQ(cardIndexOf(c.picture).value_or(-1), c.cardIndex);
    }
    EXPECT_EQ(findFighter("zombie Minion")->firstStart.health, 20);
    // The blank belongs to the key, so the name without it finds nothing.
    EXPECT_EQ(findFighter("zombieMinion"), nullptr);
    EXPECT_EQ(findFighter(kKingKey)->firstStart.health, 2500);
}

TEST(FighterTableTest, MissilesAndWhoseStrikeTheyDealToAKing) {
    struct Case {
        // The same word that the fighters' rows give as their missile.
        const char* word;
        const char* suffix;
        // The key of the fighter whose strike counts against a king, whoever shot the missile:
        // arrows and bolts both take UndeadArcher's.
        const char* kingDamageFrom;
    };
    // In the order a king tests the words: magic before the others.
    const Case expected[] = {
        {"magic", "MagicMissile", "HumanWizard"},
        {"bolt", "Bolt", "UndeadArcher"},
        {"arrow", "Arrow", "UndeadArcher"},
        {"bomb", "Bomb", "DwarfEngineer"},
    };
    ASSERT_EQ(kMissileKinds.size(), std::size(expected));
    for (std::size_t i = 0; i < kMissileKinds.size(); ++i) {
        SCOPED_TRACE(expected[i].word);
        // Comparing by index also fixes the order of the kinds, so swapping two of them fails even
        // if their contents stay right.
        EXPECT_EQ(kMissileKinds[i].word, expected[i].word);
        EXPECT_EQ(kMissileKinds[i].nameSuffix, expected[i].suffix);
        EXPECT_EQ(kMissileKinds[i].kingDamageFrom, expected[i].kingDamageFrom);
    }
}

}  // namespace
