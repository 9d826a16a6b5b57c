// The card catalogue's name forms agree with each other and with the first-run data.
#include "progression/CardCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
using namespace progression;

TEST(CardCatalogueTest, CardIdsInCardIndexOrder) {
    const std::vector<std::string_view> expected = {"angry_warrior",  "human_cleric",     "human_warrior",
                                                    "human_wizard",   "skeleton_warrior", "undead_warrior",
                                                    "undead_fighter", "human_archer",     "human_engineer",
                                                    "dead_archer",    "reseructer"};
    EXPECT_EQ(std::vector<std::string_view>(kCharacterCardsNames.begin(), kCharacterCardsNames.end()),
              expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(cardIndexOf(expected[i]), static_cast<int>(i));
    EXPECT_EQ(cardIndexOf("HumanWarrior"), std::nullopt);  // a fighter key is not a card id
    EXPECT_EQ(findCard("Human_warrior"), nullptr);
}

TEST(CardCatalogueTest, EveryCardsStatisticsBelongToACatalogueFighter) {
    for (const CardInfo& card : kCardCatalogue) {
        EXPECT_NE(findFighter(card.statisticsKey), nullptr) << card.cardId << " -> " << card.statisticsKey;
    }
    EXPECT_EQ(findCard("human_archer")->statisticsKey, "HumanArcher");
}

TEST(CardCatalogueTest, LevelLabelsAndDecksAgreeWithTheCards) {
    std::set<std::pair<int, int>> slots;
    for (const CardInfo& card : kCardCatalogue) {
        const std::string key = levelKey(card.cardId);
        const LevelLabel* label = nullptr;
        for (const LevelLabel& l : kLevelLabels) {
            if (l.key == key) label = &l;
        }
        if (card.levelLabel) {
            ASSERT_NE(label, nullptr) << key;
            EXPECT_EQ(label->value, *card.levelLabel) << key;
        } else {
            EXPECT_EQ(label, nullptr) << key;
        }
        if (card.firstRunDeck != 0) {
            EXPECT_EQ(kFirstRunDecks[card.firstRunDeck - 1][card.firstRunSlot - 1], card.cardId);
            slots.emplace(card.firstRunDeck, card.firstRunSlot);
        }
    }
    EXPECT_EQ(slots.size(), 10u);  // every slot of both decks, each once
}

TEST(CardCatalogueTest, KeysArePlainConcatenations) {
    EXPECT_EQ(healthKey("HumanWarrior"), "healthHumanWarrior");
    EXPECT_EQ(strikeStrenghtKey("zombie Minion"), "strikeStrenghtzombie Minion");
    EXPECT_EQ(mouvementSpeedKey("DwarfArcher"), "mouvementSpeedDwarfArcher");
    EXPECT_EQ(levelKey("human_warrior"), "levelhuman_warrior");
    EXPECT_EQ(deckKey(2), "deck2");
    EXPECT_EQ(deckSpotKey(1, 3), "deck1spot3");
}

}  // namespace
