#pragma once
// The shop: a scrolling row of cards, first the six categories, then the kinds of item in the
// chosen one, with a tab per category above the row. Choosing a kind places a new item of it with
// a free builder and closes the shop. Nothing is paid but a builder's time: a kind's card shows
// that price (one builder and the build time), and while every builder is at work the cards
// are dimmed, their price turns red and a tag says that all builders are busy.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "village/CoreLink.h"
#include "village_ui/WindowScript.h"

class ShopWindowScript final : public WindowScript {
public:
    enum class Category { ARMY, DEFENCE, RESOURCES, OTHER, TREASURE, DECORATIONS };
    enum class SubCategory {
        BARRACK,
        BOAT,
        BUILDER_HUT,
        CAMP,
        CANNON,
        ELIXIR_COLLECTOR,
        ELIXIR_STORAGE,
        GEMS,
        GOLD_MINE,
        GOLD_STORAGE,
        TOWER,
        TOWN_CENTER,
        TREE1,
        TREE2,
        TREE3,
        WINDMILL,
        WALL
    };
    // The category cards' order: alphabetical by name.
    static constexpr std::array<Category, 6> kCategoryOrder{Category::ARMY,  Category::DECORATIONS, Category::DEFENCE,
                                                            Category::OTHER, Category::RESOURCES,   Category::TREASURE};
    // Width of one card in the row.
    static constexpr float kCardWidth = 250.0f;

    platform::PrefabRef CategoryItem;
    platform::PrefabRef SubCategoryItem;
    platform::Ref<platform::ui::ScrollRect> ScrollView;
    platform::Ref<platform::ui::LayoutGroup> ItemsList;
    platform::Ref<platform::GameObject> BackButton;
    platform::Ref<platform::ui::Text> BuildersText;  // "1/2": builders free, of all builders
    platform::Ref<platform::ui::Text> Hint;          // what to do in the view showing
    // A tab of the bar over the row; the tab of the category shown is lit.
    struct Tab {
        Category category;
        platform::Ref<platform::ui::Image> back;
        platform::Ref<platform::ui::Text> caption;
    };
    std::vector<Tab> Tabs;

    void RenderCategories();
    void RenderSubCategories(Category category);
    void OnClickCategory(Category category) { RenderSubCategories(category); }
    void OnClickBackButton() { RenderCategories(); }
    void ClearItemsList();
    void ResetScrollPosition();

    // A category's and a kind's card text ("ELIXIR COLLECTOR"), enum name ("ELIXIR_COLLECTOR")
    // and the kinds of a category in display order.
    static std::string CardText(Category category);
    static std::string CardText(SubCategory kind);
    static std::string EnumName(SubCategory kind);
    static std::vector<SubCategory> KindsOf(Category category);
    // The catalogue id of the item a kind adds; 0 for a value outside the table.
    static int ItemId(SubCategory kind);
    // A build time as the cards write it: "45s", "2m", "1m 30s".
    static std::string BuildTimeText(float seconds);
    // The category whose kinds show, or none in the categories' view.
    const Category* shownCategory() const { return _showingKinds ? &_shown : nullptr; }

protected:
    void Start() override { RenderCategories(); }
    void Update() override;

private:
    void LightTabs();
    bool _showingKinds = false;
    Category _shown = Category::ARMY;

    template <class Card, class Entry>
    void ShowCards(const platform::PrefabRef& card, const std::vector<Entry>& entries, bool back);
};

// A category's card.
class CategoryItemScript final : public platform::Component {
public:
    platform::Ref<platform::ui::Text> Name;
    platform::Ref<platform::ui::Image> Image;
    platform::Ref<platform::ui::Text> Count;  // "3 kinds"
    ShopWindowScript::Category _category = ShopWindowScript::Category::ARMY;

    void SetCategory(ShopWindowScript::Category category);
    // Shows the kinds of the card's category in the shop that holds the card.
    void OnClick();
};

// A kind's card: its picture, name, price (a builder) and build time.
class SubCategoryItemScript final : public platform::Component {
public:
    platform::Ref<platform::ui::Text> Name;
    platform::Ref<platform::ui::Image> Image;
    platform::Ref<platform::ui::Text> PriceText, BuildTimeText;
    platform::Ref<platform::GameObject> BusyCover, BusyTag;  // shown while no builder is free
    ShopWindowScript::SubCategory _subCategory = ShopWindowScript::SubCategory::BARRACK;

    void SetSubCategory(ShopWindowScript::SubCategory kind);
    // Places a new item of the card's kind with a free builder (or shows that none is free) and
    // closes the shop either way.
    void OnClick();
    // Shows the card as buildable now or not (dimmed, the price in red, the busy tag).
    void ShowBuildable(bool buildable);
    bool buildable() const { return _buildable; }

protected:
    // Follows the builders: the card is buildable while one of them is free.
    void Update() override;

private:
    village::CoreLink core_;
    bool _buildable = true;
};
