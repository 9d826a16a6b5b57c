#include "village_ui/ShopWindowScript.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "village/SceneManagerCBT.h"

namespace {

using Category = ShopWindowScript::Category;
using SubCategory = ShopWindowScript::SubCategory;

// One kind of the shop: its card text, its enum name and the catalogue id of what it adds.
struct Kind {
    const char* text;
    const char* name;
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

constexpr const char* kCategoryTexts[] = {"ARMY", "DEFENCE", "RESOURCES", "OTHER", "TREASURE", "DECORATIONS"};

const Kind* kindOf(SubCategory kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kKinds) ? &kKinds[index] : nullptr;
}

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

void ShopWindowScript::RenderCategories() {
    ShowCards<CategoryItemScript>(CategoryItem, std::vector<Category>(kCategoryOrder.begin(), kCategoryOrder.end()),
                                  false);
}

void ShopWindowScript::RenderSubCategories(Category category) {
    ShowCards<SubCategoryItemScript>(SubCategoryItem, KindsOf(category), true);
}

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
        rect->sizeDelta.x = n * kCardWidth + n * ItemsList->spacing;
    }
    ResetScrollPosition();
}

// Cards are destroyed at the end of the frame; they are taken out of the row at once so that
// the new cards are the only ones laid out and found.
void ShopWindowScript::ClearItemsList() {
    if (!ItemsList) return;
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
    if (Name) Name->setText(ShopWindowScript::CardText(category));
    gameObject().setName("Category" + ShopWindowScript::CardText(category));
}

void CategoryItemScript::OnClick() {
    if (auto* shop = gameObject().getComponentInParent<ShopWindowScript>()) shop->RenderSubCategories(_category);
}

void SubCategoryItemScript::SetSubCategory(ShopWindowScript::SubCategory kind) {
    _subCategory = kind;
    if (Name) Name->setText(ShopWindowScript::CardText(kind));
    gameObject().setName("Kind" + ShopWindowScript::EnumName(kind));
}

// The scene manager places the item with a free builder and records it in the save file; with
// every builder at work it shows the builders-busy notice and adds nothing.
void SubCategoryItemScript::OnClick() {
    if (SceneManagerCBT* manager = SceneManagerCBT::instance.get())
        manager->PlaceNewItem(ShopWindowScript::ItemId(_subCategory));
    if (auto* shop = gameObject().getComponentInParent<ShopWindowScript>()) shop->Close();
}
