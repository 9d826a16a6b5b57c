// The card catalogue's name forms agree with each other and with the first-run data.
#include "progression/CardCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
using namespace progression;

// Checks the catalogue's lookups against fixed strings and against each other, so a card renamed
// or moved in one table but not in the others is caught. A card is reached by its picture id, a
// fighter by its key, and the tests go from one to the other through the shared Fighter records.
TEST(CardCatalogueTest, CardIdsInCardIndexOrder) {
    const std::vector<std::string_view> expected = {
        "angry_warrior",  "human_cleric", "human_warrior",  "human_wizard", "skeleton_warrior", "undead_warrior",
        "undead_fighter", "human_archer", "human_engineer", "dead_archer",  "reseructer"};
    EXPECT_EQ(std::vector<std::string_view>(kCharacterCardsNames.begin(), kCharacterCardsNames.end()), expected);
    // A card's index is its position in this list, so inserting or reordering a card changes the
    // index of those after it.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(cardIndexOf(expected[i]), static_cast<int>(i));
    EXPECT_EQ(cardIndexOf("HumanWarrior"), std::nullopt);  // a fighter key is not a card id
    // Lookup is case-sensitive, and an unknown id gives a null pointer here where cardIndexOf
    // gives an empty optional.
    EXPECT_EQ(findCard("Human_warrior"), nullptr);
}

TEST(CardCatalogueTest, EveryCardsStatisticsBelongToACatalogueFighter) {
    for (const Fighter* card : kDeckCards) {
        // Pointers are compared, not contents: both lookups must return the very record the deck
        // table points to, not a copy.
        EXPECT_EQ(findFighter(card->key), card) << card->card.picture << " -> " << card->key;
        EXPECT_EQ(findCard(card->card.picture), card);
    }
    EXPECT_EQ(findCard("human_archer")->key, "HumanArcher");
}

TEST(CardCatalogueTest, LevelLabelsAndDecksAgreeWithTheCards) {
    std::set<std::pair<int, int>> slots;
    for (const Fighter* card : kDeckCards) {
        const std::string_view cardId = card->card.picture;
        EXPECT_EQ(levelName(*card), cardId);
        // Deck 0 marks a card that is in neither first-run deck. Deck and slot numbers start at 1,
        // hence the - 1 on both: deck 2, slot 3 is read from [1][2].
        if (card->deck.firstRunDeck != 0) {
            EXPECT_EQ(kFirstRunDecks[card->deck.firstRunDeck - 1][card->deck.firstRunSlot - 1], cardId);
            slots.emplace(card->deck.firstRunDeck, card->deck.firstRunSlot);
        }
    }
    // The set merges duplicates, so two cards claiming the same slot would leave fewer than 10
    // entries.
    EXPECT_EQ(slots.size(), 10u);  // every slot of both decks, each once
}

// Prefix and name are joined with no separator and no change of case or spaces, so the result has
// to match letter by letter.
TEST(CardCatalogueTest, KeysArePlainConcatenations) {
    EXPECT_EQ(healthKey("HumanWarrior"), "healthHumanWarrior");
    EXPECT_EQ(strikeStrenghtKey("zombie Minion"), "strikeStrenghtzombie Minion");
    EXPECT_EQ(mouvementSpeedKey("DwarfArcher"), "mouvementSpeedDwarfArcher");
    EXPECT_EQ(levelKey("human_warrior"), "levelhuman_warrior");
    EXPECT_EQ(deckKey(2), "deck2");
    EXPECT_EQ(deckSpotKey(1, 3), "deck1spot3");
    EXPECT_EQ(droppedCardKey(4), "spot4");
    EXPECT_EQ(enemieSpotKey(5), "EnemieSpot5");
}

}  // namespace
