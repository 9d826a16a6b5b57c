// The battle card bar: filled at battle start from the chosen deck, each card with its level.
#include "progression/BattleCardBar.h"
#include "progression/ImageLoader.h"
#include "progression/ProfileDefaults.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using platform::PlayerPrefs;

// Checks how a stored deck ends up on the five slots of the battle's card bar. Each test prepares
// the preferences first, either with the first-run pass or by hand, then builds a loader and calls
// setBattleCards, which reads them. The sprites and level texts are then copied out in slot order
// and compared as whole lists.
class BattleCardBarTest : public BattleFixture {
protected:
    progression::ImageLoader& makeLoader() {
        auto* il = object("ImageLoader").addComponent<progression::ImageLoader>();
        // A card's picture and its level label share one index, so both lists must grow together.
        for (int i = 0; i < 5; ++i) {
            il->BattleCards.push_back(object("card" + std::to_string(i)).addComponent<platform::ui::Image>());
            // A known picture set beforehand shows later whether a slot was filled or left alone.
            il->BattleCards.back()->sprite = "btn@2x";
            il->BattleCardsLevels.push_back(&label("level" + std::to_string(i)));
        }
        return *il;
    }
    std::vector<std::string> sprites(const progression::ImageLoader& il) {
        std::vector<std::string> out;
        for (const auto& img : il.BattleCards) out.push_back(img->activeSprite());
        return out;
    }
    std::vector<std::string> levels(const progression::ImageLoader& il) {
        std::vector<std::string> out;
        for (const auto& t : il.BattleCardsLevels) out.push_back(t->text());
        return out;
    }
};

TEST_F(BattleCardBarTest, FreshProfileFillsDeckOneWithItsLevels) {
    progression::ProfileDefaults::RunFirstRunPass();
    auto& il = makeLoader();
    // The first-run pass stores no chosenDeck entry, so this also shows that deck 1 is taken when
    // nothing was chosen.
    il.setBattleCards();
    EXPECT_EQ(sprites(il), (std::vector<std::string>{"human_engineer", "human_cleric", "human_archer", "angry_warrior",
                                                     "reseructer"}));
    EXPECT_EQ(levels(il), (std::vector<std::string>{"13", "7", "10", "4", "9"}));
}

TEST_F(BattleCardBarTest, ChosenDeckTwoIsTaken) {
    progression::ProfileDefaults::RunFirstRunPass();
    PlayerPrefs::SetInt("chosenDeck", 2);
    auto& il = makeLoader();
    il.setBattleCards();
    EXPECT_EQ(sprites(il), (std::vector<std::string>{"human_wizard", "dead_archer", "human_warrior", "skeleton_warrior",
                                                     "undead_warrior"}));
}

// A card held twice fills both of its slots; a name that is no card leaves its slot as it was.
TEST_F(BattleCardBarTest, ARepeatedCardFillsEachOfItsSlotsAndAnUnknownNameLeavesItsSlot) {
    const char* deck[] = {"human_wizard", "undead_fighter", "human_wizard", "no_such_card", "reseructer"};
    // Slots count from 1 in the stored keys and from 0 in the array, so deck1spot4 holds
    // no_such_card. No first-run pass runs here, so the level set below is the only one stored.
    for (int slot = 1; slot <= 5; ++slot) PlayerPrefs::SetString("deck1spot" + std::to_string(slot), deck[slot - 1]);
    PlayerPrefs::SetInt("levelhuman_wizard", 11);
    auto& il = makeLoader();
    il.setBattleCards();
    EXPECT_EQ(sprites(il),
              (std::vector<std::string>{"human_wizard", "undead_fighter", "human_wizard", "btn@2x", "reseructer"}));
    // undead_fighter has no level entry: 3. reseructer's entry is absent here too.
    EXPECT_EQ(levels(il), (std::vector<std::string>{"11", "3", "11", "", "3"}));

    const auto bar = progression::battleCardBar(1);
    // The assertion stops the test before the two entries are dereferenced below.
    ASSERT_TRUE(bar[0] && bar[2]);
    EXPECT_EQ(bar[0]->cardIndex, bar[2]->cardIndex);
    // Index 3 is the fourth slot, whose name is no card; its entry stays empty instead of closing
    // the gap, so later cards keep their places.
    EXPECT_FALSE(bar[3]);
}

}  // namespace
}  // namespace battle_test
