// The shop's window and its two kinds of card.
#include "platform/ui/UiFactory.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/village/VillageWindowTemplates.h"
#include "scenes/village/WindowParts.h"
#include "village_ui/ShopWindowScript.h"

namespace scenes::village {

using namespace platform;
using namespace platform::ui;
namespace st = scenes::style;

namespace {

// A card: a button of one card width with a picture and a name under it; `onClick` gets the
// card's script.
template <class Card>
PrefabRef makeCard(const std::string& name, glm::vec4 color) {
    return makePrefab(name, [color](GameObject& root) {
        root.setLayer(5);
        root.addComponent<RectTransform>()->sizeDelta = {ShopWindowScript::kCardWidth, 380};
        Image* back = root.addComponent<Image>();
        back->color = color;
        back->cornerRadius = 18.0f;
        auto* card = root.addComponent<Card>();
        Button* button = root.addComponent<Button>();
        button->targetGraphic = back;
        const Ref<Card> c(card);
        button->addListener([c] {
            if (c) c->OnClick();
        });
        card->Image = &makeImage(root, "Image", Placement{{0.5f, 1}, {0, -20}, {210, 210}, {0.5f, 1}}, st::parchment(),
                                 "", 12.0f);
        card->Name = &makeText(root, "Name", Placement{{0.5f, 0}, {0, 20}, {240, 120}, {0.5f, 0}}, "", 30);
    });
}

}  // namespace

PrefabRef makeShopWindow() {
    return makePrefab("ShopWindow", [](GameObject& root) {
        auto* shop = windowRoot<ShopWindowScript>(root);
        const Ref<ShopWindowScript> s(shop);
        // Right of the stocks' column, between the top and the bottom buttons.
        GameObject& box = dialogBox(root, "ShopPanel", {1440, 700}, {200, 0});
        makeText(box, "ShopTitle", Placement{{0.5f, 1}, {0, -60}, {800, 90}}, "Shop", 64, st::gold());

        Image& view = makeImage(box, "ScrollView", Placement{{0.5f, 0.5f}, {0, -10}, {1340, 400}}, st::moss());
        auto* scroll = view.gameObject().addComponent<ScrollRect>();
        GameObject& list =
            makeElement(view.gameObject(), "ItemsList", Placement{{0, 0.5f}, {0, 0}, {0, 380}, {0, 0.5f}});
        auto* row = list.addComponent<LayoutGroup>();
        row->direction = LayoutGroup::Direction::Horizontal;
        row->spacing = 10;
        scroll->content = list.getComponent<RectTransform>();
        shop->ScrollView = scroll;
        shop->ItemsList = row;
        shop->CategoryItem = makeCard<CategoryItemScript>("CategoryItem", st::sky());
        shop->SubCategoryItem = makeCard<SubCategoryItemScript>("SubCategoryItem", st::leaf());

        Button& back = makeButton(box, "BackButton", Placement{{0, 0}, {220, 80}, kButton}, "Back", st::stone(), [s] {
            if (s) s->OnClickBackButton();
        });
        shop->BackButton = &back.gameObject();
        closeButton(box, "ShopCloseButton", {500, -270}, shop);
    });
}

}  // namespace scenes::village
