// The shop's window and its two kinds of card.
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFactory.h"
#include "scenes/village/VillageWindowTemplates.h"
#include "scenes/village/WindowParts.h"
#include "village_ui/ShopWindowScript.h"
#include "village_ui/WindowPictures.h"
#include "village_ui/WindowStyle.h"
#include "village_ui/WindowWidgets.h"

namespace scenes::village {

using namespace platform;
using namespace platform::ui;

namespace {

// Used for the cards and for the list that holds them, so both change together. In the 480 high
// scroll view it leaves 20 units above and 20 below.
constexpr float kCardHeight = 440.0f;
using Category = ShopWindowScript::Category;

// The part every card shares: a button of one card width with the kind's picture on a light
// plate and the name under it; `onClick` gets the card's script.
template <class Card>
Card& cardBase(GameObject& root) {
    root.setLayer(5);
    root.addComponent<RectTransform>()->sizeDelta = {ShopWindowScript::kCardWidth, kCardHeight};
    Image* back = root.addComponent<Image>();
    back->color = look::cardFace();
    back->cornerRadius = 20.0f;
    auto* card = root.addComponent<Card>();
    Button* button = root.addComponent<Button>();
    button->targetGraphic = back;
    const Ref<Card> c(card);
    // The listener keeps a Ref and tests it before the call, so a click with no card behind it
    // does nothing.
    button->addListener([c] {
        if (c) c->OnClick();
    });
    Image& frame =
        plate(root, "PictureBack", Placement{{0.5f, 1}, {0, -16}, {218, 200}, {0.5f, 1}}, look::pictureBack(), 16.0f);
    frame.raycastTarget = false;
    card->Image = &picture(frame.gameObject(), "Image", Placement{{0.5f, 0.5f}, {0, 0}, {184, 184}}, "");
    // The picture plate ends 16 + 200 = 216 below the top edge, so the name starts 6 units under
    // it and ends at 306. That leaves 134 units at the bottom for what each kind of card adds.
    card->Name =
        &label(root, "Name", Placement{{0.5f, 1}, {0, -222}, {236, 84}, {0.5f, 1}}, "", 30, look::parchment(), true);
    return *card;
}

// One line of a kind's card: an icon and a bold text on a sunken plate.
Ref<Text> priceLine(GameObject& root, const std::string& name, float y, const std::string& icon) {
    // The three objects take their names from `name`: "PriceText" gives the plate "PriceTextLine",
    // the icon "PriceTextIcon" and the text "PriceText" itself. The icon ends at 8 + 44 = 52 and
    // the text runs from 60 to 220, inside the plate's 226. The text starts empty and is returned
    // for the card's script to hold.
    Image& back = plate(root, name + "Line", Placement{{0.5f, 0}, {0, y}, {226, 56}, {0.5f, 0}}, look::well(), 14.0f);
    back.raycastTarget = false;
    picture(back.gameObject(), name + "Icon", Placement{{0, 0.5f}, {8, 0}, {44, 44}, {0, 0.5f}}, icon);
    return &label(back.gameObject(), name, Placement{{0, 0.5f}, {60, 0}, {160, 56}, {0, 0.5f}}, "", 28,
                  look::parchment(), true, Text::Align::MiddleLeft);
}

PrefabRef makeCategoryCard() {
    return makePrefab("CategoryItem", [](GameObject& root) {
        auto& card = cardBase<CategoryItemScript>(root);
        card.Count =
            &label(root, "Count", Placement{{0.5f, 0}, {0, 24}, {226, 56}, {0.5f, 0}}, "", 30, look::title(), true);
    });
}

PrefabRef makeKindCard() {
    return makePrefab("SubCategoryItem", [](GameObject& root) {
        // The order of the calls matters here: the cover comes after the shared picture and name,
        // and before the price lines and the tag, which must lie over it.
        auto& card = cardBase<SubCategoryItemScript>(root);
        // The veil dims the picture and the name; the price lines and the tag stay readable on it.
        Image& cover = plate(root, "BusyCover", Placement{}, rgba(0x000000A0), 20.0f);
        // The empty Placement is just a filler; stretch() makes the cover as large as the card.
        cover.getComponent<RectTransform>()->stretch();
        cover.raycastTarget = false;
        cover.gameObject().setActive(false);
        card.BusyCover = &cover.gameObject();
        // The lower line covers 14 to 70 above the bottom edge and the upper one 76 to 132, which
        // just fits the 134 units left under the name. A taller line would run into it.
        card.PriceText = priceLine(root, "PriceText", 76, pic::kBuilder);
        card.BuildTimeText = priceLine(root, "BuildTimeText", 14, pic::kClock);
        Image& tag = plate(root, "BusyTag", Placement{{0.5f, 1}, {0, -80}, {236, 64}, {0.5f, 1}}, look::ember(), 12.0f);
        tag.raycastTarget = false;
        label(tag.gameObject(), "BusyTagText", Placement{{0.5f, 0.5f}, {0, 0}, {236, 64}}, "ALL BUSY", 32,
              look::parchment(), true);
        // Cover and tag both start hidden, and the card keeps a reference to each so that they can
        // be switched on later.
        tag.gameObject().setActive(false);
        card.BusyTag = &tag.gameObject();
    });
}

// The bar of category tabs over the row.
void tabs(GameObject& box, ShopWindowScript& shop) {
    // There is room for six tabs of this width: 6 * 273 + 5 * 12 = 1698 of the 1700 units. A
    // seventh would need a wider bar or narrower tabs.
    GameObject& bar = makeElement(box, "ShopTabs", Placement{{0.5f, 1}, {0, -170}, {1700, 96}, {0.5f, 1}});
    auto* layout = bar.addComponent<LayoutGroup>();
    layout->direction = LayoutGroup::Direction::Horizontal;
    layout->spacing = 12;
    const Ref<ShopWindowScript> s(&shop);
    for (const Category category : ShopWindowScript::kCategoryOrder) {
        const std::string text = ShopWindowScript::CardText(category);
        Button& tab = iconButton(
            bar, "Tab" + text, Placement{{0, 1}, {0, 0}, {273, 96}, {0, 1}}, text, "", look::stone(), look::parchment(),
            [s, category] {
                if (s) s->OnClickCategory(category);
            },
            30);
        // The caption is found by the name iconButton gives it, the button's name followed by
        // "Text". If that naming changes, this lookup has to change with it.
        Text* caption = tab.gameObject().transform().Find("Tab" + text + "Text")->gameObject().getComponent<Text>();
        shop.Tabs.push_back({category, tab.gameObject().getComponent<Image>(), caption});
    }
}

}  // namespace

PrefabRef makeShopWindow() {
    return makePrefab("ShopWindow", [](GameObject& root) {
        auto* shop = windowRoot<ShopWindowScript>(root);
        const Ref<ShopWindowScript> s(shop);
        // The dimmer is made before the box, so the panel lies over it.
        village_ui::widgets::dimmer(root);
        GameObject& box = dialogBox(root, "ShopPanel", {1820, 1020});
        label(box, "ShopTitle", Placement{{0, 1}, {60, -40}, {320, 100}, {0, 1}}, "Shop", 68, look::title(), true,
              Text::Align::MiddleLeft);
        shop->BuildersText =
            &chip(box, "ShopBuilders", Placement{{0, 1}, {420, -40}, {260, 100}, {0, 1}}, pic::kBuilder, "0/0", 44);
        tabs(box, *shop);

        // Measured from the top of the 1020 high panel, the tabs end at 266, this view runs from
        // 320 to 800 and the hint starts at 870. Moving one of them means checking the others.
        Image& view = plate(box, "ScrollView", Placement{{0.5f, 0.5f}, {0, -50}, {1720, 480}}, look::well(), 20.0f);
        auto* scroll = view.gameObject().addComponent<ScrollRect>();
        GameObject& list =
            makeElement(view.gameObject(), "ItemsList", Placement{{0, 0.5f}, {0, 0}, {0, kCardHeight}, {0, 0.5f}});
        auto* row = list.addComponent<LayoutGroup>();
        row->direction = LayoutGroup::Direction::Horizontal;
        row->spacing = 10;
        row->paddingLeft = 10;
        scroll->content = list.getComponent<RectTransform>();
        shop->ScrollView = scroll;
        shop->ItemsList = row;
        // The two cards are handed over as templates; the list itself holds no card yet when this
        // builder ends.
        shop->CategoryItem = makeCategoryCard();
        shop->SubCategoryItem = makeKindCard();

        Button& back = iconButton(box, "BackButton", Placement{{0, 0}, {60, 40}, kButton, {0, 0}}, "Back", "",
                                  look::stone(), look::parchment(), [s] {
                                      if (s) s->OnClickBackButton();
                                  });
        shop->BackButton = &back.gameObject();
        shop->Hint = &label(box, "ShopHint", Placement{{0.5f, 0}, {0, 40}, {900, 110}, {0.5f, 0}}, "", 32);
        village_ui::widgets::iconButton(box, "ShopCloseButton", Placement{{1, 1}, {-40, -40}, {260, 100}, {1, 1}},
                                        "Close", "", look::stone(), look::parchment(), [s] {
                                            if (s) s->Close();
                                        });
    });
}

}  // namespace scenes::village
