// The shop in the running village: its two views of cards, the row's width and scroll, and a
// purchase that places an item with a free builder, records it and closes the shop (and one
// refused when every builder is at work).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"
#include "village/BaseItemScript.h"
#include "village/DataBaseManager.h"
#include "village/Items.h"
#include "village/VillageCore.h"
#include "village_ui/ShopWindowScript.h"

namespace {

using testing_support::HeadlessGame;
using Category = ShopWindowScript::Category;

// Plays the village shop headless, from the press that opens it to the record a purchase leaves
// behind. Making a Shop starts the village and opens the window; the helpers then look up the
// current state afresh on every call. The cards and the row's width are read through the window,
// so they may be asked for only while the shop is open, as window() gives null once a purchase has
// closed it. The saved count comes from the database and works after that too, which lets a test
// compare it before and after buying.
struct Shop {
    HeadlessGame game{shell::kVillage};
    Shop() {
        game.runtime->runFor(1.0);
        game.press("ShopButton");
        game.runtime->step();
    }
    ShopWindowScript* window() { return game.scene().findObjectOfType<ShopWindowScript>(); }
    // The names of the cards in the row, in order.
    std::vector<std::string> cards() {
        std::vector<std::string> names;
        for (platform::Transform* child : window()->ItemsList->transform().children()) {
            // Cards marked for destruction can still hang under the row until they are removed.
            // Without this check, a list read right after a press could mix the old view's cards
            // with the new ones.
            if (child->gameObject().activeSelf() && !child->gameObject().destroyRequested()) {
                names.push_back(child->gameObject().name());
            }
        }
        return names;
    }
    float rowWidth() {
        return window()->ItemsList->gameObject().getComponent<platform::ui::RectTransform>()->sizeDelta.x;
    }
    std::size_t saved() { return game.runtime->scene().findObjectOfType<DataBaseManager>()->GetScene().items.size(); }
};

TEST(VillageShop, OpensOnTheSixCategoriesInAlphabeticalOrder) {
    Shop shop;
    ASSERT_NE(shop.window(), nullptr);
    EXPECT_EQ(shop.cards(), (std::vector<std::string>{"CategoryARMY", "CategoryDECORATIONS", "CategoryDEFENCE",
                                                      "CategoryOTHER", "CategoryRESOURCES", "CategoryTREASURE"}));
    EXPECT_FALSE(shop.game.active("BackButton"));
    // Each card takes 250 units and a gap of 10, so six cards give 6 * 260 = 1560.
    EXPECT_FLOAT_EQ(shop.rowWidth(), 6 * 250.0f + 6 * 10.0f);
    EXPECT_FLOAT_EQ(shop.window()->ScrollView->horizontalNormalizedPosition(), 0.0f);
}

struct CategoryCase {
    Category category;
    const char* card;
    std::vector<std::string> kinds;
};

TEST(VillageShop, ACategoryShowsItsKindsAndTheBackButtonReturns) {
    // The kinds are compared in row order, which is not alphabetical as it is for the categories:
    // the army's row runs barrack, camp, boat.
    const CategoryCase cases[] = {
        {Category::RESOURCES,
         "CategoryRESOURCES",
         {"KindELIXIR_COLLECTOR", "KindELIXIR_STORAGE", "KindGOLD_MINE", "KindGOLD_STORAGE", "KindWINDMILL"}},
        {Category::ARMY, "CategoryARMY", {"KindBARRACK", "KindCAMP", "KindBOAT"}},
        {Category::OTHER, "CategoryOTHER", {"KindTOWN_CENTER", "KindBUILDER_HUT", "KindWALL"}},
        {Category::TREASURE, "CategoryTREASURE", {"KindGEMS"}},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.card);
        // A new shop for each case, so neither the scroll position nor the open view carries over
        // from the one before.
        Shop shop;
        shop.window()->ScrollView->setHorizontalNormalizedPosition(0.5f);  // every card shows at least its middle
        shop.game.runtime->step();
        shop.game.press(c.card);
        EXPECT_EQ(shop.cards(), c.kinds);
        EXPECT_TRUE(shop.game.active("BackButton"));
        const auto n = static_cast<float>(c.kinds.size());
        EXPECT_FLOAT_EQ(shop.rowWidth(), n * 250.0f + n * 10.0f);  // five cards: 1300
        // The row stood at 0.5 before the press, so 0 shows that opening a category scrolls back
        // to the start.
        EXPECT_FLOAT_EQ(shop.window()->ScrollView->horizontalNormalizedPosition(), 0.0f);
        shop.game.press("BackButton");
        EXPECT_EQ(shop.cards().size(), 6u);
        EXPECT_FALSE(shop.game.active("BackButton"));
    }
}

TEST(VillageShop, EveryKindAddsItsCatalogueItem) {
    const std::pair<ShopWindowScript::SubCategory, const char*> kinds[] = {
        {ShopWindowScript::SubCategory::BARRACK, "Barrack"},
        {ShopWindowScript::SubCategory::GEMS, "Gems"},
        {ShopWindowScript::SubCategory::GOLD_MINE, "GoldMine"},
        {ShopWindowScript::SubCategory::WALL, "Wall"},
        {ShopWindowScript::SubCategory::TOWN_CENTER, "TownCenter"},
        {ShopWindowScript::SubCategory::WINDMILL, "Windmill"},
    };
    HeadlessGame game(shell::kVillage);
    for (const auto& [kind, name] : kinds) {
        SCOPED_TRACE(name);
        const ItemsCollection::ItemData* item = Items::GetItem(ShopWindowScript::ItemId(kind));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, name);
    }
    // A number cast to a kind, for which ItemId answers 0 instead of a catalogue id.
    EXPECT_EQ(ShopWindowScript::ItemId(static_cast<ShopWindowScript::SubCategory>(17)), 0);
}

TEST(VillageShop, BuyingGemsPlacesThemWithABuilderRecordsThemAndClosesTheShop) {
    Shop shop;
    ::village::VillageCore& manager = *shop.game.runtime->scene().findObjectOfType<::village::VillageCore>();
    // The village may have saved items from the start, so the test looks at the growth and not at
    // a fixed count.
    const std::size_t before = shop.saved();
    shop.window()->ScrollView->setHorizontalNormalizedPosition(1.0f);  // the last card comes into view
    shop.game.runtime->step();
    shop.game.press("CategoryTREASURE");
    shop.game.press("KindGEMS");
    // Gives the closing window a frame to go away; only then does the search below find none.
    shop.game.runtime->step();
    EXPECT_EQ(shop.window(), nullptr);
    // Stops the test here if nothing was recorded, because the last record is the purchase only
    // when the list has grown by one.
    ASSERT_EQ(shop.saved(), before + 1);
    const auto& record = manager.links.database->GetScene().items.back();
    EXPECT_EQ(record.itemId, 3336);
    // The record's instanceId leads to the item standing in the village, which ties what was saved
    // to what was placed.
    BaseItemScript* gems = manager.items().get(record.instanceId);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->itemData->id, 3336);
    EXPECT_EQ(manager.builders().freeBuilder(), nullptr);  // the builder is on its way to them
    EXPECT_FALSE(shop.game.active("BuildersBusyText"));
}

TEST(VillageShop, BuyingWithEveryBuilderAtWorkAddsNothingButStillClosesTheShop) {
    Shop shop;
    ::village::VillageCore& manager = *shop.game.runtime->scene().findObjectOfType<::village::VillageCore>();
    // Places an item directly, without the shop, just to use up the builder. This adds an item
    // itself, so both counts are taken after it; taken earlier, they would differ at the end even
    // though the purchase was refused.
    ASSERT_NE(manager.modes().placeNewItem(7666), nullptr);  // the only builder goes to work
    const std::size_t items = manager.items().all().size();
    const std::size_t before = shop.saved();
    shop.game.press("CategoryDEFENCE");
    shop.game.press("KindCANNON");
    shop.game.runtime->step();
    // The window closes on a refusal just as on a purchase, so the counts and the busy notice are
    // what tell the two apart.
    EXPECT_EQ(shop.window(), nullptr);
    EXPECT_EQ(shop.saved(), before);
    EXPECT_EQ(manager.items().all().size(), items);
    EXPECT_TRUE(shop.game.active("BuildersBusyText"));
}

}  // namespace
