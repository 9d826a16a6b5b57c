// Decks written as text: five deck cards with their upgrades, refused with a reason otherwise;
// stored as the chosen deck they reach the battle's card bar and raise the upgraded fighters.
#include "app/BattleDeck.h"

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "progression/BattleCardBar.h"
#include "progression/ProfileDefaults.h"
#include "progression/ProfileKeys.h"

namespace {

// Each text goes through parseBattleDeck once. The reason is compared word for word, and a parsed
// deck must come back from deckText as the very text it was read from, so a card without upgrades
// is written with no "+0".
TEST(BattleDeck, TextGivesTheDeckOrTheReason) {
    struct Case {
        const char* text;
        const char* error;  // "": accepted, and written back the same
    };
    // The rows sit on both sides of each limit: +50 is accepted and +51 refused, four cards and
    // six are refused with different reasons. One card five times over is a valid deck. Names are
    // card ids such as human_cleric; the fighter key HumanCleric, which healthKey takes in the
    // next test, is refused.
    const Case cases[] = {
        {"human_cleric,human_warrior+2,human_archer,human_wizard+50,dead_archer", ""},
        {"human_warrior,human_warrior,human_warrior,human_warrior,human_warrior", ""},
        {"human_cleric,human_warrior,human_archer,human_wizard", "a deck holds five cards, not 4"},
        {"human_cleric,human_warrior,human_archer,human_wizard,dead_archer,angry_warrior",
         "a deck holds five cards, and 'angry_warrior' is one too many"},
        {"human_cleric,human_warrior,,human_wizard,dead_archer", "'' is no deck card"},
        {"HumanCleric,human_warrior,human_archer,human_wizard,dead_archer", "'HumanCleric' is no deck card"},
        {"human_cleric+51,human_warrior,human_archer,human_wizard,dead_archer",
         "the upgrades of 'human_cleric' must be a whole number from 0 to 50, not '51'"},
        {"human_cleric+,human_warrior,human_archer,human_wizard,dead_archer",
         "the upgrades of 'human_cleric' must be a whole number from 0 to 50, not ''"},
        {"human_cleric+-1,human_warrior,human_archer,human_wizard,dead_archer",
         "the upgrades of 'human_cleric' must be a whole number from 0 to 50, not '-1'"},
        {"", "'' is no deck card"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto deck = app::parseBattleDeck(c.text, error);
        // Checked for every row, so a deck refused against expectation fails here, while the block
        // below only guards the access to the deck.
        EXPECT_EQ(error, c.error) << c.text;
        if (deck) {
            EXPECT_EQ(app::deckText(*deck), c.text);
        }
    }
}

TEST(BattleDeck, StoredAsChosenItFillsTheCardBarAndRaisesOnlyUpgradedFighters) {
    platform::SettingsStore store;
    // Declared after the store, so it ends first and PlayerPrefs never points at a destroyed
    // store.
    platform::PlayerPrefs::ScopedUse use(&store);
    progression::ProfileDefaults::RunFirstRunPass();
    // Both healths are read after the first-run pass has filled the store and before the deck is
    // stored, which makes them the base for the checks at the end.
    const int wizardHealth = platform::PlayerPrefs::GetInt(progression::healthKey("HumanWizard"));
    const int clericHealth = platform::PlayerPrefs::GetInt(progression::healthKey("HumanCleric"));
    std::string error;
    auto deck = app::parseBattleDeck("human_wizard+2,human_cleric,human_archer,dead_archer,angry_warrior", error);
    ASSERT_TRUE(deck) << error;
    platform::PlayerPrefs::SetInt(progression::kChosenDeckKey, 2);
    app::storeDeckAsChosen(*deck);

    const auto bar = progression::battleCardBar();
    for (size_t i = 0; i < bar.size(); ++i) {
        // An empty place ends the test here, before the next line would dereference it.
        ASSERT_TRUE(bar[i]) << i;
        EXPECT_EQ(bar[i]->cardId, deck->cards[i].cardId);
    }
    // Two upgrades add 20 health, 10 for each; the cleric, listed without a "+", must keep its
    // starting value.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(progression::healthKey("HumanWizard")), wizardHealth + 20);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(progression::healthKey("HumanCleric")), clericHealth);
}

TEST(BattleDeck, TheFirstStartDecksAreTheOnesAFirstStartStores) {
    platform::SettingsStore store;
    platform::PlayerPrefs::ScopedUse use(&store);
    progression::ProfileDefaults::RunFirstRunPass();
    // The deck number is passed to both calls, so the comparison does not depend on which deck is
    // chosen. One side is read back from the filled store, the other comes from firstStartDeck,
    // and changing only one of them fails here.
    for (int number : {1, 2}) {
        const auto bar = progression::battleCardBar(number);
        const app::BattleDeck deck = app::firstStartDeck(number);
        for (size_t i = 0; i < bar.size(); ++i) {
            ASSERT_TRUE(bar[i]) << number << " " << i;
            EXPECT_EQ(bar[i]->cardId, deck.cards[i].cardId) << number << " " << i;
        }
    }
}

}  // namespace
