// The training window's template and its queue card's: the three stocks, the queue on a sunken
// strip, and a big button per troop kind with its price.
#include "platform/core/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "village/VillageCore.h"
#include "village_ui/TrainingWindowScript.h"
#include "village_ui/WindowPictures.h"
#include "village_ui/WindowStyle.h"
#include "village_ui/WindowWidgets.h"

using namespace platform;
using namespace platform::ui;
using namespace village_ui::widgets;
namespace look = village_ui::look;
namespace pic = village_ui::pictures;

namespace village_ui {

namespace {

// The queue row takes its height from this as well: in the 420-high strip a 340-high row standing
// 16 above the bottom leaves 64 at the top for the strip's heading.
constexpr glm::vec2 kCardSize{250.0f, 340.0f};

}  // namespace

// Picture and texts start empty because the window fills each card as it draws the queue, through
// SetId, SetCount and StartProgress. The card's references must therefore all be set here; those
// methods skip a part that is missing, so a forgotten one simply stays blank.
PrefabRef MakeTrainingQueueTroopItemTemplate() {
    return makePrefab("TrainingQueueTroopItem", [](GameObject& root) {
        root.addComponent<RectTransform>()->sizeDelta = kCardSize;
        plate(root, "CardBackground", Placement{{0.5f, 0.5f}, {0, 0}, kCardSize}, look::cardFace(), 18.0f);
        auto* card = root.addComponent<TrainingQueueTroopItemCtrl>();
        // SetId hands these two names to TroopImage as its sprite, so each has to be tied to its
        // picture file before a card is drawn.
        pictures::alias(card->SwordManThumb, "village/thumbs/sword_man.png");
        pictures::alias(card->ArcherThumb, "village/thumbs/archer.png");
        Image& back =
            plate(root, "TroopPictureBack", Placement{{0.5f, 0.5f}, {0, -25}, {160, 130}}, look::pictureBack(), 14.0f);
        // The plates are decoration and take no clicks, here and on the badge and countdown below.
        back.raycastTarget = false;
        card->TroopImage = &picture(back.gameObject(), "TroopImage", Placement{{0.5f, 0.5f}, {0, 0}, {120, 120}}, "");
        Image& badge = plate(root, "CountBadge", Placement{{0, 1}, {12, -12}, {112, 72}, {0, 1}}, look::gold(), 14.0f);
        badge.raycastTarget = false;
        card->CountText = &label(badge.gameObject(), "CountText", Placement{{0.5f, 0.5f}, {0, 0}, {112, 72}}, "", 40,
                                 look::ink(), true);
        Image& progress =
            plate(root, "ProgressPanel", Placement{{0.5f, 0}, {0, 10}, {230, 70}, {0.5f, 0}}, look::plate(), 14.0f);
        progress.raycastTarget = false;
        // The panel is left visible here. SetId hides it on each card, and StartProgress shows it
        // again on the card holding queue index 0, so SetId has to come first.
        card->ProgressPanel = &progress.gameObject();
        picture(progress.gameObject(), "ProgressClock", Placement{{0, 0.5f}, {10, 0}, {50, 50}, {0, 0.5f}},
                pic::kClock);
        card->TimeText = &label(progress.gameObject(), "TimeText", Placement{{0, 0.5f}, {68, 0}, {156, 70}, {0, 0.5f}},
                                "", 34, look::parchment(), true, Text::Align::MiddleLeft);
        // A click leads through RemoveFromQueue to a redraw that destroys every card, this one
        // included, so the handler holds a reference it can test instead of a plain pointer.
        const Ref<TrainingQueueTroopItemCtrl> self(card);
        iconButton(
            root, "RemoveFromQueueButton", Placement{{1, 1}, {-12, -12}, {96, 96}, {1, 1}}, "\u2715", "", look::ember(),
            look::parchment(),
            [self] {
                if (self) self->OnClickRemoveButton();
            },
            40);
    });
}

namespace {

// One of the three stocks: a plate with its icon and the number (the label's object carries the
// ValuePanel and the name a script reads).
Ref<ValuePanel> stock(GameObject& box, const std::string& name, float x, const std::string& icon) {
    // The callers pass x as -340, 0 and 340: with plates 300 wide that leaves gaps of 40, and the
    // outer edges at 490 from the middle stay 50 inside the 1080-wide box.
    Image& back = plate(box, name + "Chip", Placement{{0.5f, 1}, {x, -140}, {300, 96}, {0.5f, 1}}, look::well());
    picture(back.gameObject(), name + "Icon", Placement{{0, 0.5f}, {10, 0}, {76, 76}, {0, 0.5f}}, icon);
    Text& number = label(back.gameObject(), name, Placement{{0, 0.5f}, {100, 0}, {190, 96}, {0, 0.5f}}, "", 44,
                         look::parchment(), true, Text::Align::MiddleLeft);
    auto* panel = number.gameObject().addComponent<ValuePanel>();
    // The number starts empty. Init fills it through this panel by way of UpdateResourcePanel, so
    // the label has to be connected before Init runs.
    panel->label = &number;
    return panel;
}

// A troop kind's button: its picture, its name and its price in elixir.
void troopButton(GameObject& box, TrainTroopsWindowScript& window, const std::string& name, float x,
                 const std::string& caption, const std::string& thumb, bool archer) {
    // The window is held by a reference that the handler tests, so a click that comes after the
    // window has gone does nothing.
    const Ref<TrainTroopsWindowScript> self(&window);
    Button& button = iconButton(
        box, name, Placement{{0.5f, 0}, {x, 40}, {480, 150}, {0.5f, 0}}, caption, "", look::leaf(), look::parchment(),
        [self, archer] {
            // The troop id is chosen at the click from the archer flag. Payment and the check for
            // full camps are left to AddToTrainingQueue, which needs the village core too.
            if (self && self->villageCore())
                self->AddToTrainingQueue(archer ? village::VillageRaid::kArcherId : village::VillageRaid::kSwordManId);
        });
    // The lookup below relies on iconButton naming its caption child after the button plus "Text",
    // and uses the result without a test. A change to that naming has to be made here as well.
    GameObject& obj = button.gameObject();
    // The caption sits between the picture and the price.
    Text& captionText = *obj.transform().Find(name + "Text")->gameObject().getComponent<Text>();
    // Of the button's 480 width this takes about 144 to 302: the picture ends at 14 + 122 = 136
    // and the price plate begins at 480 - 14 - 160 = 306. Changing any of these widths means
    // working out the fractions again.
    span(captionText, {0.3f, 0.0f}, {0.63f, 1.0f});
    Image& back = plate(obj, name + "PictureBack", Placement{{0, 0.5f}, {14, 0}, {122, 122}, {0, 0.5f}},
                        look::pictureBack(), 14.0f);
    back.raycastTarget = false;
    picture(back.gameObject(), name + "Picture", Placement{{0.5f, 0.5f}, {0, 0}, {110, 110}}, thumb);
    Image& price =
        plate(obj, name + "Price", Placement{{1, 0.5f}, {-14, 0}, {160, 96}, {1, 0.5f}}, look::plate(), 14.0f);
    price.raycastTarget = false;
    picture(price.gameObject(), name + "PriceIcon", Placement{{0, 0.5f}, {8, 0}, {70, 70}, {0, 0.5f}}, pic::kElixir);
    // Written once from the constant that AddToTrainingQueue charges, so the price shown and the
    // price paid stay equal. Later only the colour changes, in ShowPrices.
    Text& priceText = label(price.gameObject(), name + "PriceText", Placement{{1, 0.5f}, {-12, 0}, {80, 96}, {1, 0.5f}},
                            std::to_string(TrainTroopsWindowScript::kTroopCost), 40, look::parchment(), true,
                            Text::Align::MiddleRight);
    // Said in words too, not by the price's colour alone.
    Image& tag = span(plate(obj, name + "ShortTag", {}, look::ember(), 12.0f), {0.29f, 0.1f}, {0.64f, 0.9f});
    // The tag lies over the caption, about 139 to 307 of the 480, and lets clicks through to the
    // button. A click while it shows is still handled, and consume then refuses the payment.
    tag.raycastTarget = false;
    span(label(tag.gameObject(), name + "ShortTagText", {}, "NEED ELIXIR", 28, look::parchment(), true), {0, 0},
         {1, 1});
    tag.gameObject().setActive(false);
    // ShowPrices walks this list and shows either the caption or the tag: with 10 elixir the
    // caption, with 9 the tag and a red price. Both buttons must be listed before Init, which
    // makes the first pass.
    window.TroopPrices.push_back({&priceText, &captionText.gameObject(), &tag.gameObject()});
}

// Builds the window's parts under its root, for the barrack selected now. The window stands
// right of the home overlay's stocks and below its builders, between its corner buttons, which
// stay in reach.
TrainTroopsWindowScript& buildTrainingWindow(GameObject& root) {
    // All parts except the window script hang under this box, so its offset moves the whole window
    // while the root keeps filling the canvas.
    GameObject& box =
        plate(root, "TrainTroopsBackground", Placement{{0.5f, 0.5f}, {135, -50}, {1080, 880}}, look::panel(), 30.0f)
            .gameObject();
    label(box, "TrainTroopsTitle", Placement{{0, 1}, {60, -30}, {700, 100}, {0, 1}}, "Train troops", 60, look::title(),
          true, Text::Align::MiddleLeft);
    auto* window = root.addComponent<TrainTroopsWindowScript>();
    window->TrainingQueueTroopItem = MakeTrainingQueueTroopItemTemplate();
    window->GoldInfo = stock(box, "TrainingGoldInfo", -340.0f, pic::kGold);
    window->ElixirInfo = stock(box, "TrainingElixirInfo", 0.0f, pic::kElixir);
    window->DiamondInfo = stock(box, "TrainingDiamondInfo", 340.0f, pic::kDiamond);

    Image& strip =
        plate(box, "TrainingQueueStrip", Placement{{0.5f, 1}, {0, -256}, {1000, 420}, {0.5f, 1}}, look::well(), 20.0f);
    label(strip.gameObject(), "TrainingQueueLabel", Placement{{0, 1}, {24, -6}, {600, 60}, {0, 1}},
          "In training, first to last", 30, look::parchment(), false, Text::Align::MiddleLeft);
    GameObject& row = makeElement(strip.gameObject(), "TrainingTroopsContainer",
                                  Placement{{0.5f, 0}, {0, 16}, {980, kCardSize.y}, {0.5f, 0}});
    // Cards are created in queue order under this row, and the layout places them from the left:
    // the first at 10, the second at 10 + 250 + 20 = 280.
    auto* layout = row.addComponent<LayoutGroup>();
    layout->direction = LayoutGroup::Direction::Horizontal;
    layout->spacing = 20.0f;
    layout->paddingLeft = 10.0f;
    window->TrainingTroopsContainer = &row;
    // RenderTrainingQueue switches this on when the queue is empty or the selected item has no
    // training, and off otherwise.
    window->EmptyQueueHint = &label(strip.gameObject(), "EmptyQueueHint", Placement{{0.5f, 0.5f}, {0, -20}, {940, 60}},
                                    "Nothing in training yet: tap a troop below", 32)
                                  .gameObject();

    const Ref<TrainTroopsWindowScript> self(window);
    troopButton(box, *window, "TrainSwordManButton", -250.0f, "Sword man", "village/thumbs/sword_man.png", false);
    troopButton(box, *window, "TrainArcherButton", 250.0f, "Archer", "village/thumbs/archer.png", true);
    iconButton(box, "CloseButton", Placement{{1, 1}, {-40, -30}, {260, 100}, {1, 1}}, "Close", "", look::stone(),
               look::parchment(), [self] {
                   if (self) self->Close();
               });
    // Init comes last because it draws at once: it needs the card template, the row, the hint, the
    // stock panels and the price list. Without the template or the row no card could be made. It
    // also fixes the barrack, so selecting another item later does not change what this window
    // shows.
    window->Init();
    return *window;
}

}  // namespace

// Shares its builder with OpenTrainingWindow, so both ways of opening give the same parts. The
// root is stretched over its parent because the box is placed from the root's centre.
platform::PrefabRef MakeTrainTroopsWindowTemplate() {
    return platform::makePrefab("TrainTroopsWindow", [](GameObject& root) {
        root.setLayer(5);  // "UI"
        root.addComponent<platform::ui::RectTransform>()->stretch();
        buildTrainingWindow(root);
    });
}

TrainTroopsWindowScript& OpenTrainingWindow(GameObject& canvas) {
    for (TrainTroopsWindowScript* open : canvas.scene().findObjectsOfType<TrainTroopsWindowScript>()) {
        // A window closed earlier in the same frame can still be found, so one already on its way
        // out is not closed twice.
        if (!open->gameObject().destroyRequested()) open->Close();
    }
    return buildTrainingWindow(makeStretched(canvas, "TrainTroopsWindow"));
}

}  // namespace village_ui
