/*
 * Shows the shop as a scrolling row of cards in two views: the categories, and the kinds of one
 * category. ShowCards replaces the row with copies of a card template and gives each copy its
 * entry through setUp. A tapped card finds the shop among its parents: a category card opens its
 * kinds, a kind card has the item placed and closes the shop. Card texts and item ids come from
 * tables indexed by the enum values. A kind card checks for a free builder in Update and repaints
 * when the answer changes.
 */
#include "village_ui/ShopWindowScript.h"

#include <vector>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "village/Items.h"
#include "village/VillageCore.h"
#include "village_ui/BuilderCount.h"
#include "village_ui/FitWords.h"
#include "village_ui/WindowPictures.h"
#include "village_ui/WindowStyle.h"

namespace {

using Category = ShopWindowScript::Category;
using SubCategory = ShopWindowScript::SubCategory;

// One kind of the shop: its card text, its enum name and the catalogue id of what it adds.
struct Kind {
    const char* text;
    const char* name;
    // Joins the card to the catalogue: its picture, its build time and the placing of the item all
    // go through this id.
    int itemId;
};

// In the order of SubCategory's values.
constexpr Kind kKinds[] = {
    {"BARRACK", "BARRACK", 8833},
    {"BOAT", "BOAT", 6871},
    {"BUILDER HUT", "BUILDER_HUT", 3635},
    {"CAMP", "CAMP", 2728},
    {"CANNON", "CANNON", 1712},
    {"ELIXIR COLLECTOR", "ELIXIR_COLLECTOR", 4856},
    {"ELIXIR STORAGE", "ELIXIR_STORAGE", 2090},
    {"GEMS", "GEMS", 3336},
    {"GOLD MINE", "GOLD_MINE", 3265},
    {"GOLD STORAGE", "GOLD_STORAGE", 9074},
    {"TOWER", "TOWER", 4764},
    {"TOWN CENTER", "TOWN_CENTER", 2496},
    {"TREE1", "TREE1", 2949},
    {"TREE2", "TREE2", 1251},
    {"TREE3", "TREE3", 5341},
    {"WINDMILL", "WINDMILL", 6677},
    {"WALL", "WALL", 7666},
};

// Read by index, so the texts must stand in the order of Category's values.
constexpr const char* kCategoryTexts[] = {"ARMY", "DEFENCE", "RESOURCES", "OTHER", "TREASURE", "DECORATIONS"};

// The row is picked by position, not searched: index 4 is CANNON with id 1712. A new SubCategory
// value needs its row at the same place, or the kinds after it would get their neighbour's text
// and id. A value past the table gives null, which the callers turn into an empty text or id 0.
const Kind* kindOf(SubCategory kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kKinds) ? &kKinds[index] : nullptr;
}

// Shows a card's name with every word on one line: a long one gets a smaller font. A little room is
// kept for the font size being rounded on smaller screens.
void showName(platform::ui::Text* name, const std::string& text) {
    if (!name) return;
    // The text goes in before the fitting, because fitWords measures the words the label holds. A
    // box 200 wide leaves them 192.
    name->setText(text);
    const auto* box = name->gameObject().getComponent<platform::ui::RectTransform>();
    if (box) village_ui::fitWords(*name, box->sizeDelta.x * 0.96f);
}

// These two overloads let the ShowCards template serve both card types.
void setUp(CategoryItemScript& card, Category category) { card.SetCategory(category); }
void setUp(SubCategoryItemScript& card, SubCategory kind) { card.SetSubCategory(kind); }

}  // namespace

std::string ShopWindowScript::CardText(Category category) {
    const auto index = static_cast<std::size_t>(category);
    return index < std::size(kCategoryTexts) ? kCategoryTexts[index] : "";
}

std::string ShopWindowScript::CardText(SubCategory kind) {
    const Kind* k = kindOf(kind);
    return k ? k->text : "";
}

std::string ShopWindowScript::EnumName(SubCategory kind) {
    const Kind* k = kindOf(kind);
    return k ? k->name : "";
}

int ShopWindowScript::ItemId(SubCategory kind) {
    const Kind* k = kindOf(kind);
    return k ? k->itemId : 0;
}

// The order here is the order of the cards. The first kind also lends its picture to the
// category's card, so putting CAMP before BARRACK would change how ARMY looks.
std::vector<SubCategory> ShopWindowScript::KindsOf(Category category) {
    switch (category) {
        case Category::ARMY:
            return {SubCategory::BARRACK, SubCategory::CAMP, SubCategory::BOAT};
        case Category::DEFENCE:
            return {SubCategory::CANNON, SubCategory::TOWER};
        case Category::RESOURCES:
            return {SubCategory::ELIXIR_COLLECTOR, SubCategory::ELIXIR_STORAGE, SubCategory::GOLD_MINE,
                    SubCategory::GOLD_STORAGE, SubCategory::WINDMILL};
        case Category::OTHER:
            return {SubCategory::TOWN_CENTER, SubCategory::BUILDER_HUT, SubCategory::WALL};
        case Category::TREASURE:
            return {SubCategory::GEMS};
        case Category::DECORATIONS:
            return {SubCategory::TREE1, SubCategory::TREE2, SubCategory::TREE3};
    }
    return {};
}

// Fractions of a second are cut off: 59.9 gives "59s", 90 gives "1m 30s" and 120 gives "2m". There
// are no hours, so 3600 gives "60m"; a negative time gives "0s".
std::string ShopWindowScript::BuildTimeText(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    if (whole < 60) return fmt::format("{}s", whole);
    if (whole % 60 == 0) return fmt::format("{}m", whole / 60);
    return fmt::format("{}m {}s", whole / 60, whole % 60);
}

void ShopWindowScript::RenderCategories() {
    _showingKinds = false;
    ShowCards<CategoryItemScript>(CategoryItem, std::vector<Category>(kCategoryOrder.begin(), kCategoryOrder.end()),
                                  false);
    if (Hint) Hint->setText("Choose what to build");
    LightTabs();
}

void ShopWindowScript::RenderSubCategories(Category category) {
    // This flag and _shown are set before LightTabs, which reads both to find the tab to light.
    _showingKinds = true;
    _shown = category;
    ShowCards<SubCategoryItemScript>(SubCategoryItem, KindsOf(category), true);
    if (Hint) Hint->setText("Tap a card: a free builder puts it up");
    LightTabs();
}

void ShopWindowScript::LightTabs() {
    for (const Tab& tab : Tabs) {
        // _shown keeps its last category after a return to the categories, so the flag is needed
        // to put that tab out.
        const bool lit = _showingKinds && tab.category == _shown;
        if (tab.back) tab.back->color = lit ? village_ui::look::gold() : village_ui::look::stone();
        if (tab.caption) tab.caption->color = lit ? village_ui::look::ink() : village_ui::look::parchment();
    }
}

void ShopWindowScript::Update() { village_ui::ShowBuilders(BuildersText.get(), villageCore()); }

// The back button only in the kinds' view; the row as wide as its cards and their gaps.
template <class Card, class Entry>
void ShopWindowScript::ShowCards(const platform::PrefabRef& card, const std::vector<Entry>& entries, bool back) {
    if (BackButton) BackButton->setActive(back);
    ClearItemsList();
    if (!ItemsList) return;
    for (const Entry entry : entries) {
        platform::GameObject* made = card ? scene().instantiate(card, &ItemsList->transform()) : nullptr;
        if (made == nullptr) continue;
        made->setActive(true);
        if (auto* script = made->getComponent<Card>()) setUp(*script, entry);
    }
    if (auto* rect = ItemsList->gameObject().getComponent<platform::ui::RectTransform>()) {
        const auto n = static_cast<float>(entries.size());
        // Counts one gap per card, not one fewer: the five kinds of RESOURCES take five widths and
        // five spacings, which leaves a spacing of room beyond the cards.
        rect->sizeDelta.x = n * kCardWidth + n * ItemsList->spacing;
    }
    // The normalized position is a share of the scrollable width, so it is set after the row has
    // its new width; 0 shows the first card.
    ResetScrollPosition();
}

// Cards are destroyed at the end of the frame; they are taken out of the row at once so that
// the new cards are the only ones laid out and found.
void ShopWindowScript::ClearItemsList() {
    if (!ItemsList) return;
    // A copy of the child list, so the loop does not depend on what switching off and destroying a
    // card does to the original.
    const std::vector<platform::Transform*> cards = ItemsList->transform().children();
    for (platform::Transform* child : cards) {
        child->gameObject().setActive(false);
        scene().destroy(child->gameObject());
    }
}

void ShopWindowScript::ResetScrollPosition() {
    if (ScrollView) ScrollView->setHorizontalNormalizedPosition(0.0f);
}

void CategoryItemScript::SetCategory(ShopWindowScript::Category category) {
    _category = category;
    showName(Name.get(), ShopWindowScript::CardText(category));
    // The category's first kind stands for it.
    const std::vector<ShopWindowScript::SubCategory> kinds = ShopWindowScript::KindsOf(category);
    if (Image && !kinds.empty()) {
        Image->sprite =
            village_ui::pictures::use(village_ui::pictures::thumbOf(ShopWindowScript::ItemId(kinds.front())));
    }
    if (Count) {
        const std::size_t n = kinds.size();
        // TREASURE, with its single entry, reads "1 kind"; ARMY reads "3 kinds".
        Count->setText(std::to_string(n) + (n == 1 ? " kind" : " kinds"));
    }
    gameObject().setName("Category" + ShopWindowScript::CardText(category));
}

void CategoryItemScript::OnClick() {
    // This call clears the row in which the card itself stands. The card is destroyed only at the
    // end of the frame, so it still exists when the call returns.
    if (auto* shop = gameObject().getComponentInParent<ShopWindowScript>()) shop->RenderSubCategories(_category);
}

void SubCategoryItemScript::SetSubCategory(ShopWindowScript::SubCategory kind) {
    _subCategory = kind;
    showName(Name.get(), ShopWindowScript::CardText(kind));
    const int id = ShopWindowScript::ItemId(kind);
    if (Image) Image->sprite = village_ui::pictures::use(village_ui::pictures::thumbOf(id));
    const ItemsCollection::ItemData* item = Items::GetItem(id);
    // An id without a catalogue entry shows "0s".
    if (BuildTimeText)
        BuildTimeText->setText(ShopWindowScript::BuildTimeText(item ? item->configuration.buildTime : 0));
    if (PriceText) PriceText->setText("1 builder");
    // Checks for a free builder at once, so the card does not wait for its first frame to show
    // that all are busy.
    Update();
    // The enum name has no spaces: the card that reads "BUILDER HUT" is the object
    // "KindBUILDER_HUT".
    gameObject().setName("Kind" + ShopWindowScript::EnumName(kind));
}

void SubCategoryItemScript::Update() {
    const village::VillageCore* manager = core_.of(*this);
    // Without a core there is nobody to count, and the card shows as buildable.
    const bool buildable = manager == nullptr || village_ui::CountBuilders(*manager).free > 0;
    if (buildable != _buildable) ShowBuildable(buildable);
}

// Colour alone would not tell a colour-blind player: the busy tag says it in words.
void SubCategoryItemScript::ShowBuildable(bool buildable) {
    // Update compares against this value, so it has to follow what the card shows; otherwise the
    // card would be repainted each frame or miss a change.
    _buildable = buildable;
    if (BusyCover) BusyCover->setActive(!buildable);
    if (BusyTag) BusyTag->setActive(!buildable);
    if (PriceText) PriceText->color = buildable ? village_ui::look::parchment() : village_ui::look::warning();
}

// The village core places the item with a free builder and records it in the save file; with
// every builder at work it shows the builders-busy notice and adds nothing.
void SubCategoryItemScript::OnClick() {
    if (village::VillageCore* manager = core_.of(*this))
        manager->modes().placeNewItem(ShopWindowScript::ItemId(_subCategory));
    // The shop closes whether or not a builder was free, and also when there is no core to place
    // the item.
    if (auto* shop = gameObject().getComponentInParent<ShopWindowScript>()) shop->Close();
}
