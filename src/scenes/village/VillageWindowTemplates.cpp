/*
 * Builds the village's window templates out of plates, pictures, labels and buttons, and hands
 * them to one UIManager on the village canvas. Each window maker puts its script on the root
 * first, then stores the pieces the script works with in the script's fields, so a script depends
 * on its maker having filled them. Clicks travel the other way, from a button through a small
 * callback to a method of the script. Positions are in canvas units from an anchor, or fractions
 * of the parent where a piece is spanned.
 */
#include "scenes/village/VillageWindowTemplates.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/ValuePanel.h"
#include "scenes/village/WindowParts.h"
#include "shell/SceneManagement.h"
#include "village_ui/InfoWindowScript.h"
#include "village_ui/ItemOptionsWindowScript.h"
#include "village_ui/OverlayWindows.h"
#include "village_ui/TrainingWindowScript.h"
#include "village_ui/WindowPictures.h"
#include "village_ui/WindowStyle.h"
#include "village_ui/WindowWidgets.h"

namespace scenes::village {

using namespace platform;
using namespace platform::ui;

namespace {

// The inset that the overlay pieces keep from the screen's edges; it is negated wherever a piece
// hangs from the right or the top.
constexpr float kM = look::kMargin;
constexpr float kCornerButton = 240.0f;  // the big square buttons in the screen's corners
constexpr const char* kSwordManThumb = "village/thumbs/sword_man.png";
constexpr const char* kArcherThumb = "village/thumbs/archer.png";
constexpr const char* kTownThumb = "village/thumbs/town_center.png";
constexpr const char* kHutThumb = "village/thumbs/builder_hut.png";

// One stock of the home overlay: its icon, its number and, when it has a storage, a bar filled
// to the capacity (the panel's object carries the counting ValuePanel).
Ref<ValuePanel> stockPanel(GameObject& parent, const std::string& name, float top, const std::string& icon,
                           glm::vec4 fill, bool withBar) {
    const glm::vec2 size{440, 100};
    // The plate starts 50 units further in than the margin because the icon is pushed 50 units out
    // over its left end, which brings the icon's own left edge back to kM.
    Image& back = plate(parent, name, Placement{{0, 1}, {kM + 50, top}, size, {0, 1}}, look::plate(), 50.0f);
    auto* panel = back.gameObject().addComponent<ValuePanel>();
    GameObject& obj = back.gameObject();
    picture(obj, name + "Icon", Placement{{0, 0.5f}, {-50, 0}, {112, 112}, {0, 0.5f}}, icon);
    // With a bar, the number keeps to the part above 0.36 of the height, since the track takes
    // 0.14 to 0.34; without one it gets the full height and sits in the middle.
    const float textTop = withBar ? 0.36f : 0.0f;
    panel->label = &span(label(obj, name + "Text", {}, "0", 44, look::parchment(), true, Text::Align::MiddleLeft),
                         {0.2f, textTop}, {0.94f, 1.0f});
    if (withBar) {
        GameObject& trackObj =
            span(plate(obj, name + "Track", {}, look::track(), 10.0f), {0.2f, 0.14f}, {0.92f, 0.34f}).gameObject();
        // The bar is a child of the track and spans all of it, so its rectangle stays the full
        // length and only the filled part has to change with the stock.
        Image& bar = span(plate(trackObj, name + "Bar", {}, fill, 10.0f), {0, 0}, {1, 1});
        bar.type = Image::Type::Filled;
        bar.raycastTarget = false;
        panel->bar = &bar;
    }
    // Without a bar the panel's bar field is left as it was, so code using it must allow for a
    // stock that has only a number.
    return panel;
}

}  // namespace

PrefabRef makeGameOverlayWindow() {
    return makePrefab("GameOverlayWindow", [](GameObject& root) {
        auto* window = windowRoot<GameOverlayWindowScript>(root);
        // The callbacks below run long after this builder has returned, so they copy this
        // reference instead of capturing the local pointer by reference, and test it before each
        // call.
        const Ref<GameOverlayWindowScript> w(window);
        // The three panels hang from the top left in steps of 120 units: 100 for the plate and 20
        // for the gap. A change of the plate's height in stockPanel needs the same change here.
        window->GoldInfo = stockPanel(root, "GoldInfo", -kM, pic::kGold, look::goldFill(), true);
        window->ElixirInfo = stockPanel(root, "ElixirInfo", -kM - 120, pic::kElixir, look::elixirFill(), true);
        window->DiamondInfo = stockPanel(root, "DiamondInfo", -kM - 240, pic::kDiamond, look::diamondFill(), false);
        window->BuildersText = &chip(root, "BuildersInfo", Placement{{0.5f, 1}, {0, -kM}, {260, 100}, {0.5f, 1}},
                                     pic::kBuilder, "0/0", 44);
        // Anchor and pivot name the same corner, so the offset is the gap between that corner of
        // the button and the screen's: {-kM, kM} at the bottom right moves it left and up, into
        // view.
        Button& shop = iconButton(root, "ShopButton", Placement{{1, 0}, {-kM, kM}, glm::vec2(kCornerButton), {1, 0}},
                                  "Shop", kHutThumb, look::gold(), look::ink(), [w] {
                                      if (w) w->OnClickShopButton();
                                  });
        Button& attack = iconButton(root, "AttackButton", Placement{{0, 0}, {kM, kM}, glm::vec2(kCornerButton), {0, 0}},
                                    "Attack", kSwordManThumb, look::ember(), look::parchment(), [w] {
                                        if (w) w->OnClickAttackButton();
                                    });
        // This button needs nothing from the window: it asks for the scene management at the
        // moment of the press and does nothing when there is none.
        Button& menu = iconButton(root, "MenuButton", Placement{{1, 1}, {-kM, -kM}, {240, 100}, {1, 1}}, "Menu", "",
                                  look::stone(), look::parchment(), [] {
                                      if (shell::SceneManagement::instance)
                                          shell::SceneManagement::instance->launchMainMenuScene();
                                  });
        // Runs last because it takes the objects of pieces made above; a new piece of the overlay
        // that belongs in KeepClear has to be added to this list by hand.
        for (GameObject* piece :
             {&window->GoldInfo->gameObject(), &window->ElixirInfo->gameObject(), &window->DiamondInfo->gameObject(),
              &window->BuildersText->gameObject(), &shop.gameObject(), &attack.gameObject(), &menu.gameObject()})
            window->KeepClear.emplace_back(piece);
    });
}

namespace {

// A unit's card of the raid overlay: its picture, its name, the troops left on a badge and a
// tick while it is the one a tap sends.
Button& unitCard(GameObject& root, const std::string& name, float y, const std::string& caption,
                 const std::string& thumb, Ref<Text>& counter, Ref<Image>& frame, Ref<GameObject>& tick,
                 std::function<void()> onClick) {
    // Anchor and pivot are the bottom right corner, so y is the height of the card's lower edge.
    // The counter, frame and tick are handed back through the reference parameters, straight into
    // the window's fields.
    Button& card = iconButton(root, name, Placement{{1, 0}, {-kM, y}, {250, 280}, {1, 0}}, "", "", look::stone(),
                              look::parchment(), std::move(onClick));
    GameObject& obj = card.gameObject();
    // The frame is the button's own image. The face laid over it leaves a thin border free, 0.035
    // of 250 or about 9 units at each side, and that border is all that shows of the frame's
    // colour.
    frame = obj.getComponent<Image>();
    Image& face = span(plate(obj, name + "Face", {}, look::cardFace(), 16.0f), {0.035f, 0.03f}, {0.965f, 0.97f});
    // The plates laid over the card take no touches, so they don't stand between a tap and the
    // button's own image; a further plate added here needs the same setting.
    face.raycastTarget = false;
    GameObject& f = face.gameObject();
    Image& back = plate(f, name + "PictureBack", Placement{{0.5f, 1}, {0, -14}, {170, 150}, {0.5f, 1}},
                        look::pictureBack(), 14.0f);
    back.raycastTarget = false;
    picture(back.gameObject(), name + "Picture", Placement{{0.5f, 0.5f}, {0, 0}, {140, 140}}, thumb);
    label(f, name + "Name", Placement{{0.5f, 0}, {0, 62}, {230, 44}, {0.5f, 0}}, caption, 30, look::parchment(), true);
    // The badge reaches from 8 to 60 units above the face's lower edge, and the name's box starts
    // at 62, so a taller badge would run into the name.
    Image& badge = plate(f, name + "Badge", Placement{{0.5f, 0}, {0, 8}, {150, 52}, {0.5f, 0}}, look::plate(), 14.0f);
    badge.raycastTarget = false;
    // The counter's object name hangs on the card's name: every card but SwordManButton gets
    // ArcherCounter, so a third kind of troop needs a case of its own.
    counter = &span(label(badge.gameObject(), name == "SwordManButton" ? "SwordManCounter" : "ArcherCounter", {}, "",
                          36, look::parchment(), true),
                    {0, 0}, {1, 1});
    // Offset by 10 units both ways from the top right corner, the tick stands a little outside the
    // card. Its radius of 35 is half its side of 70, which makes it a disc.
    Image& mark = plate(obj, name + "Tick", Placement{{1, 1}, {10, 10}, {70, 70}, {1, 1}}, look::gold(), 35.0f);
    mark.raycastTarget = false;
    label(mark.gameObject(), name + "TickText", Placement{{0.5f, 0.5f}, {0, 0}, {70, 70}}, "\u2713", 44, look::ink(),
          true);
    tick = &mark.gameObject();
    return card;
}

}  // namespace

PrefabRef makeAttackOverlayWindow() {
    return makePrefab("AttackOverlayWindow", [](GameObject& root) {
        auto* window = windowRoot<AttackOverlayWindowScript>(root);
        // Copied into each callback, as in the home overlay, because the local pointer is gone by
        // the time a button is pressed.
        const Ref<AttackOverlayWindowScript> w(window);
        iconButton(root, "HomeButton", Placement{{0, 0}, {kM, kM}, glm::vec2(220), {0, 0}}, "Home", kTownThumb,
                   look::stone(), look::parchment(), [w] {
                       if (w) w->OnClickHomeGoButton();
                   });
        iconButton(root, "NextButton", Placement{{1, 0}, {-kM, kM}, glm::vec2(220), {1, 0}}, "Next", pic::kShield,
                   look::gold(), look::ink(), [w] {
                       if (w) w->OnClickNextButton();
                   });
        // The unit cards stand in a column over the next button, at the screen's right edge, where
        // the village never reaches: they hide no building a player wants to tap beside.
        unitCard(root, "SwordManButton", kM + 220 + 30 + 280 + 20, "Sword men", kSwordManThumb, window->SwordManCounter,
                 window->SwordManFrame, window->SwordManTick, [w] {
                     if (w) w->OnClickSwordManButton();
                 });
        unitCard(root, "ArcherButton", kM + 220 + 30, "Archers", kArcherThumb, window->ArcherCounter,
                 window->ArcherFrame, window->ArcherTick, [w] {
                     if (w) w->OnClickArcherButton();
                 });
        Image& hint = plate(root, "RaidHint", Placement{{0.5f, 1}, {0, -kM}, {860, 90}, {0.5f, 1}}, look::plate());
        label(hint.gameObject(), "RaidHintText", Placement{{0.5f, 0.5f}, {0, 0}, {820, 90}},
              "Tap the ground to send the chosen troops", 32);
        // The window gets the plate's object, not the text's, so that switching it off takes the
        // words away too.
        window->Hint = &hint.gameObject();
    });
}

PrefabRef makeSceneEnteringWindow() {
    return makePrefab("SceneEnteringWindow", [](GameObject& root) {
        auto* window = windowRoot<SceneEnteringWindowScript>(root);
        Image& cover = *root.addComponent<Image>();
        // Assigning the colour writes all four channels, so the alpha is set to zero after it; in
        // the other order the colour's own alpha would replace the zero. The cover therefore
        // starts fully clear.
        cover.color = rgb(0x14241C);
        cover.color.a = 0.0f;
        window->Cover = &cover;
    });
}

PrefabRef makeBuildersBusyWindow() {
    return makePrefab("BuildersBusyWindow", [](GameObject& root) {
        auto* window = windowRoot<BuildersBusyWindowScript>(root);
        // The dimmer is made before the box, as in the other dialogs below, so that the box comes
        // after it among the root's children.
        village_ui::widgets::dimmer(root);
        GameObject& box = dialogBox(root, "BuildersBusyPanel", {920, 520});
        picture(box, "BuildersBusyIcon", Placement{{0.5f, 1}, {0, -30}, {130, 130}, {0.5f, 1}}, pic::kBuilder);
        label(box, "BuildersBusyText", Placement{{0.5f, 0.5f}, {0, 40}, {860, 80}}, "All builders are busy!", 52,
              look::title(), true);
        label(box, "BuildersBusyHint", Placement{{0.5f, 0.5f}, {0, -35}, {860, 50}},
              "Build again once a builder is free.", 32);
        closeButton(box, "BuildersBusyCloseButton", {0, -170}, window);
    });
}

namespace {

// One of the result's stars on its round socket.
Ref<Image> resultStar(GameObject& box, const std::string& name, glm::vec2 at, float side) {
    // The socket is 30 units wider than the star, a rim of 15 all round, and its radius is half
    // its side, which keeps it round at either size: a star of 150 gets a socket of 180 with a
    // radius of 90.
    Image& socket = plate(box, name + "Socket", Placement{{0.5f, 0.5f}, at, glm::vec2(side + 30)}, look::stone(),
                          (side + 30) * 0.5f);
    // Only the star is returned. The socket is its parent and no field of the window holds it, so
    // hiding the star leaves the empty socket in its place.
    return &picture(socket.gameObject(), name, Placement{{0.5f, 0.5f}, {0, 0}, glm::vec2(side)}, pic::kStar);
}

// The troops of one kind sent on the raid: the picture, the kind, the number.
Ref<Text> sentChip(GameObject& box, const std::string& counter, float x, const std::string& thumb,
                   const std::string& caption) {
    Image& back = plate(box, counter + "Chip", Placement{{0.5f, 0.5f}, {x, -130}, {440, 110}}, look::well());
    GameObject& obj = back.gameObject();
    Image& face = plate(obj, counter + "PictureBack", Placement{{0, 0.5f}, {12, 0}, {90, 90}, {0, 0.5f}},
                        look::pictureBack(), 12.0f);
    picture(face.gameObject(), counter + "Picture", Placement{{0.5f, 0.5f}, {0, 0}, {80, 80}}, thumb);
    // The caption's box runs from 118 to 318 and the number's from 320 to 420 of the chip's 440
    // units, so neither has room to grow without moving the other.
    label(obj, counter == "SwordManCounter" ? "SwordManLabel" : "ArcherLabel",
          Placement{{0, 0.5f}, {118, 0}, {200, 60}, {0, 0.5f}}, caption, 32, look::parchment(), false,
          Text::Align::MiddleLeft);
    // The number is named like the raid overlay's counter, so the name alone does not tell the two
    // labels apart; the window reaches this one through the reference returned here.
    return &label(obj, counter, Placement{{1, 0.5f}, {-20, 0}, {100, 80}, {1, 0.5f}}, "", 52, look::title(), true,
                  Text::Align::MiddleRight);
}

}  // namespace

PrefabRef makeResultWindow() {
    return makePrefab("ResultWindow", [](GameObject& root) {
        auto* window = windowRoot<ResultWindowScript>(root);
        const Ref<ResultWindowScript> w(window);
        village_ui::widgets::dimmer(root);
        Image& panel =
            plate(root, "ResultPanel", Placement{{0.5f, 0.5f}, {0, 0}, {1100, 980}}, look::resultPanel(), 30.0f);
        GameObject& box = panel.gameObject();
        // The sockets keep 30 units between them: the left one ends at -230 + 90 = -140 and the
        // centre one, 220 wide, begins at -110. A larger star needs its neighbours moved outward.
        window->StarLeft = resultStar(box, "StarLeft", {-230, 325}, 150);
        window->StarCentre = resultStar(box, "StarCentre", {0, 355}, 190);
        window->StarRight = resultStar(box, "StarRight", {230, 325}, 150);
        window->ResultText =
            &label(box, "ResultText", Placement{{0.5f, 0.5f}, {0, 155}, {900, 150}}, "", 110, look::parchment(), true);
        // How much fell, under the word and the stars that tell the outcome.
        Image& share = plate(box, "DestroyedPlate", Placement{{0.5f, 0.5f}, {0, 38}, {520, 72}}, look::well(), 36.0f);
        window->DestroyedText =
            &span(label(share.gameObject(), "DestroyedText", {}, "", 44, look::title(), true), {0, 0}, {1, 1});
        label(box, "TroopsSentLabel", Placement{{0.5f, 0.5f}, {0, -40}, {600, 50}}, "Troops sent", 34);
        // At 235 units either side of the middle, two chips of 440 leave a gap of 30 and end 455
        // units out, inside the panel's half width of 550.
        window->SwordManCounter = sentChip(box, "SwordManCounter", -235, kSwordManThumb, "Sword men");
        window->ArcherCounter = sentChip(box, "ArcherCounter", 235, kArcherThumb, "Archers");
        iconButton(box, "ReturnHomeButton", Placement{{0.5f, 0.5f}, {0, -340}, {480, 130}}, "Return home", kTownThumb,
                   look::gold(), look::ink(), [w] {
                       if (w) w->OnClickReturnHomeButton();
                   });
    });
}

PrefabRef makeItemOptionsWindow() {
    return makePrefab("ItemOptionsWindow", [](GameObject& root) {
        auto* window = windowRoot<ItemOptionsWindowScript>(root);
        const Ref<ItemOptionsWindowScript> w(window);
        // A row of round buttons under the item, each popping in and out on its own.
        GameObject& row = makeElement(root, "OptionsRow", Placement{{0.5f, 0}, {0, 200}, {600, 150}});
        auto* layout = row.addComponent<LayoutGroup>();
        layout->direction = LayoutGroup::Direction::Horizontal;
        layout->spacing = 70;
        // Four buttons of 150 with three gaps of 70 need 810 units, more than the 600 the row is
        // placed with, so the row has to take its size from its content.
        layout->fitContent = true;
        window->OptionsRow = &row;
        // The row is captured by reference, which holds only because this helper is used up inside
        // the builder. The callbacks handed to it are kept by the buttons, so they capture the
        // window reference by copy.
        auto option = [&row](const std::string& name, const std::string& caption, const std::string& icon,
                             const std::string& glyph, glm::vec4 colour, std::function<void()> onClick) {
            Button& button =
                village_ui::widgets::roundButton(row, name, 150, caption, icon, glyph, colour, std::move(onClick));
            button.gameObject().addComponent<OptionButtonMotion>();
            // The window keeps each button as a whole object, so that it can show or hide the
            // button together with its caption and motion.
            return Ref<GameObject>(&button.gameObject());
        };
        window->InfoButton = option("InfoButton", "Info", "", "i", look::sky(), [w] {
            if (w) w->OnClickInfoButton();
        });
        window->UpgradeButton = option("UpgradeButton", "Upgrade", "", "\u25B2", look::gold(), {});
        window->TrainButton = option("TrainButton", "Train", kSwordManThumb, "", look::leaf(), [w] {
            if (w) w->OnClickTrainButton();
        });
        window->RemoveButton = option("RemoveButton", "Remove", "", "\u2715", look::ember(), [w] {
            if (w) w->OnClickRemoveButton();
        });
    });
}

// One row of the information window: the property at the left, its value at the right.
PrefabRef makeInfoRow() {
    return makePrefab("InfoItem", [](GameObject& root) {
        root.setLayer(5);
        // The width of 780 matches the column that makeInfoWindow lays the rows in. Inside it the
        // property ends at 444 and the value starts at 456, which leaves 12 units between the two
        // boxes.
        root.addComponent<RectTransform>()->sizeDelta = {780, 70};
        Image* back = root.addComponent<Image>();
        back->color = look::rowLight();
        back->cornerRadius = 12.0f;
        auto* row = root.addComponent<InfoItemCtrl>();
        row->Property = &label(root, "Property", Placement{{0, 0.5f}, {24, 0}, {420, 64}, {0, 0.5f}}, "", 34,
                               look::parchment(), false, Text::Align::MiddleLeft);
        row->Value = &label(root, "Value", Placement{{1, 0.5f}, {-24, 0}, {300, 64}, {1, 0.5f}}, "", 36, look::title(),
                            true, Text::Align::MiddleRight);
    });
}

PrefabRef makeInfoWindow() {
    return makePrefab("InfoWindow", [](GameObject& root) {
        auto* window = windowRoot<InfoWindowScript>(root);
        village_ui::widgets::dimmer(root);
        GameObject& box = dialogBox(root, "InfoPanelBox", {1400, 900});
        window->Title =
            &label(box, "Title", Placement{{0.5f, 1}, {0, -40}, {1200, 100}, {0.5f, 1}}, "", 64, look::title(), true);
        Image& frame =
            plate(box, "ThumbFrame", Placement{{0, 0.5f}, {60, 20}, {400, 400}, {0, 0.5f}}, look::pictureBack(), 26.0f);
        // The picture is 40 units smaller than its frame, so 20 units of the frame show on every
        // side.
        window->ThumbImage =
            &picture(frame.gameObject(), "ThumbImage", Placement{{0.5f, 0.5f}, {0, 0}, {360, 360}}, "");
        // The column's left edge falls at 1400 - 60 - 780 = 560, a clear 100 units from the frame,
        // which ends at 460. Its height of 560 holds seven rows: 7 × 70 + 6 × 10 = 550; an eighth
        // would run past it.
        GameObject& rows = makeElement(box, "InfoPanel", Placement{{1, 0.5f}, {-60, -20}, {780, 560}, {1, 0.5f}});
        auto* column = rows.addComponent<LayoutGroup>();
        column->direction = LayoutGroup::Direction::Vertical;
        column->spacing = 10;
        window->InfoPanel = &rows;
        // The window keeps the row as a template, not as a finished row: the column is empty when
        // the window is made, and its rows depend on the item shown.
        window->InfoItem = makeInfoRow();
        closeButton(box, "InfoCloseButton", {0, -360}, window);
    });
}

// Returns a reference to a component of the canvas, so it is good only as long as the canvas
// lives. No window is opened here; the manager is only given its templates and the container for
// them.
UIManager& buildVillageUi(Scene& scene) {
    GameObject& canvas = makeCanvas(scene, "VillageCanvas");
    GameObject& container = makeStretched(canvas, "WindowsContainer");
    GameObject& design = makeStretched(canvas, "UIDesign");
    auto* ui = canvas.addComponent<UIManager>();
    ui->Design = &design;
    ui->WindowsContainer = &container;
    // A window of a new kind needs its template assigned here too, before the manager is handed to
    // the village core.
    ui->GameOverlayWindow = makeGameOverlayWindow();
    ui->AttackOverlayWindow = makeAttackOverlayWindow();
    ui->ShopWindow = makeShopWindow();
    ui->SceneEnteringWindow = makeSceneEnteringWindow();
    ui->BuildersBusyWindow = makeBuildersBusyWindow();
    ui->TrainTroopsWindow = village_ui::MakeTrainTroopsWindowTemplate();
    ui->ResultWindow = makeResultWindow();
    ui->ItemOptionsWindow = makeItemOptionsWindow();
    ui->InfoWindow = makeInfoWindow();
    // Switched off only as an object: the manager still holds it through its Design field and can
    // reach it there.
    design.setActive(false);
    return *ui;
}

}  // namespace scenes::village
