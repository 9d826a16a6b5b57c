#include "scenes/village/VillageWindowTemplates.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/ValuePanel.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/village/WindowParts.h"
#include "shell/SceneManagement.h"
#include "village_ui/InfoWindowScript.h"
#include "village_ui/ItemOptionsWindowScript.h"
#include "village_ui/OverlayWindows.h"
#include "village_ui/TrainingWindowScript.h"

namespace scenes::village {

using namespace platform;
using namespace platform::ui;
namespace st = scenes::style;

namespace {

// One stock of the home overlay: a bar with its number on top.
Ref<ValuePanel> valuePanel(GameObject& parent, const std::string& name, float y, glm::vec4 color) {
    Image& back = makeImage(parent, name, Placement{{0, 1}, {40, y}, {360, 96}, {0, 1}}, st::panel(), "", 18.0f);
    auto* panel = back.gameObject().addComponent<ValuePanel>();
    Image& bar = makeImage(back.gameObject(), name + "Bar", Placement{{0, 0.5f}, {8, 0}, {344, 80}, {0, 0.5f}}, color);
    bar.type = Image::Type::Filled;
    panel->bar = &bar;
    panel->label = &makeText(back.gameObject(), name + "Text", Placement{{0.5f, 0.5f}, {0, 0}, {340, 90}}, "0", 48);
    return panel;
}

}  // namespace

PrefabRef makeGameOverlayWindow() {
    return makePrefab("GameOverlayWindow", [](GameObject& root) {
        auto* window = windowRoot<GameOverlayWindowScript>(root);
        const Ref<GameOverlayWindowScript> w(window);
        window->GoldInfo = valuePanel(root, "GoldInfo", -30, st::gold());
        window->ElixirInfo = valuePanel(root, "ElixirInfo", -146, rgb(0xB24FC9));
        window->DiamondInfo = valuePanel(root, "DiamondInfo", -262, st::leaf());
        makeButton(root, "ShopButton", Placement{{1, 0}, {-220, 90}, kButton}, "Shop", st::gold(), [w] {
            if (w) w->OnClickShopButton();
        });
        makeButton(root, "AttackButton", Placement{{0, 0}, {220, 90}, kButton}, "Attack", st::ember(), [w] {
            if (w) w->OnClickAttackButton();
        });
        makeButton(root, "MenuButton", Placement{{1, 1}, {-220, -90}, kButton}, "Menu", st::stone(), [] {
            if (shell::SceneManagement::instance) shell::SceneManagement::instance->launchMainMenuScene();
        });
    });
}

PrefabRef makeAttackOverlayWindow() {
    return makePrefab("AttackOverlayWindow", [](GameObject& root) {
        auto* window = windowRoot<AttackOverlayWindowScript>(root);
        const Ref<AttackOverlayWindowScript> w(window);
        makeButton(root, "HomeButton", Placement{{0, 0}, {220, 90}, kButton}, "Home", st::stone(), [w] {
            if (w) w->OnClickHomeGoButton();
        });
        makeButton(root, "NextButton", Placement{{1, 0}, {-220, 90}, kButton}, "Next", st::gold(), [w] {
            if (w) w->OnClickNextButton();
        });
        makeButton(root, "SwordManButton", Placement{{0.5f, 0}, {-200, 90}, kButton}, "Sword men", st::leaf(), [w] {
            if (w) w->OnClickSwordManButton();
        });
        makeButton(root, "ArcherButton", Placement{{0.5f, 0}, {200, 90}, kButton}, "Archers", st::sky(), [w] {
            if (w) w->OnClickArcherButton();
        });
        window->SwordManCounter =
            &makeText(root, "SwordManCounter", Placement{{0.5f, 0}, {-200, 200}, {240, 80}}, "", 48);
        window->ArcherCounter = &makeText(root, "ArcherCounter", Placement{{0.5f, 0}, {200, 200}, {240, 80}}, "", 48);
    });
}

PrefabRef makeSceneEnteringWindow() {
    return makePrefab("SceneEnteringWindow", [](GameObject& root) {
        auto* window = windowRoot<SceneEnteringWindowScript>(root);
        Image& cover = *root.addComponent<Image>();
        cover.color = st::night();
        cover.color.a = 0.0f;
        window->Cover = &cover;
    });
}

PrefabRef makeBuildersBusyWindow() {
    return makePrefab("BuildersBusyWindow", [](GameObject& root) {
        auto* window = windowRoot<BuildersBusyWindowScript>(root);
        GameObject& box = dialogBox(root, "BuildersBusyPanel", {900, 360});
        makeText(box, "BuildersBusyText", Placement{{0.5f, 0.5f}, {0, 70}, {820, 120}}, "All builders are busy!", 56,
                 st::parchment());
        closeButton(box, "BuildersBusyCloseButton", {0, -90}, window);
    });
}

PrefabRef makeResultWindow() {
    return makePrefab("ResultWindow", [](GameObject& root) {
        auto* window = windowRoot<ResultWindowScript>(root);
        const Ref<ResultWindowScript> w(window);
        GameObject& box = dialogBox(root, "ResultPanel", {1100, 760});
        window->StarLeft =
            &makeImage(box, "StarLeft", Placement{{0.5f, 0.5f}, {-220, 250}, {150, 150}}, st::gold(), "", 75);
        window->StarCentre =
            &makeImage(box, "StarCentre", Placement{{0.5f, 0.5f}, {0, 280}, {180, 180}}, st::gold(), "", 90);
        window->StarRight =
            &makeImage(box, "StarRight", Placement{{0.5f, 0.5f}, {220, 250}, {150, 150}}, st::gold(), "", 75);
        window->ResultText = &makeText(box, "ResultText", Placement{{0.5f, 0.5f}, {0, 90}, {900, 140}}, "", 96);
        makeText(box, "SwordManLabel", Placement{{0.5f, 0.5f}, {-200, -40}, {360, 60}}, "Sword men sent", 36);
        makeText(box, "ArcherLabel", Placement{{0.5f, 0.5f}, {200, -40}, {360, 60}}, "Archers sent", 36);
        window->SwordManCounter =
            &makeText(box, "SwordManCounter", Placement{{0.5f, 0.5f}, {-200, -110}, {240, 80}}, "", 56);
        window->ArcherCounter =
            &makeText(box, "ArcherCounter", Placement{{0.5f, 0.5f}, {200, -110}, {240, 80}}, "", 56);
        makeButton(box, "ReturnHomeButton", Placement{{0.5f, 0.5f}, {0, -270}, kButton}, "Return home", st::gold(),
                   [w] {
                       if (w) w->OnClickReturnHomeButton();
                   });
    });
}

PrefabRef makeItemOptionsWindow() {
    return makePrefab("ItemOptionsWindow", [](GameObject& root) {
        auto* window = windowRoot<ItemOptionsWindowScript>(root);
        const Ref<ItemOptionsWindowScript> w(window);
        // A bar of four buttons along the bottom; each pops in and out on its own.
        auto option = [&root](const std::string& name, float x, const std::string& caption, glm::vec4 color,
                              std::function<void()> onClick) {
            Button& button =
                makeButton(root, name, Placement{{0.5f, 0}, {x, 200}, {300, 110}}, caption, color, std::move(onClick));
            button.gameObject().addComponent<OptionButtonMotion>();
            return Ref<GameObject>(&button.gameObject());
        };
        window->InfoButton = option("InfoButton", -480, "Info", st::sky(), [w] {
            if (w) w->OnClickInfoButton();
        });
        window->UpgradeButton = option("UpgradeButton", -160, "Upgrade", st::gold(), {});
        window->TrainButton = option("TrainButton", 160, "Train", st::leaf(), [w] {
            if (w) w->OnClickTrainButton();
        });
        window->RemoveButton = option("RemoveButton", 480, "Remove", st::ember(), [w] {
            if (w) w->OnClickRemoveButton();
        });
    });
}

// One row of the information window.
PrefabRef makeInfoRow() {
    return makePrefab("InfoItem", [](GameObject& root) {
        root.setLayer(5);
        root.addComponent<RectTransform>()->sizeDelta = {760, 64};
        auto* row = root.addComponent<InfoItemCtrl>();
        row->Property = &makeText(root, "Property", Placement{{0, 0.5f}, {0, 0}, {420, 60}, {0, 0.5f}}, "", 36,
                                  st::parchment(), Text::Align::MiddleLeft);
        row->Value = &makeText(root, "Value", Placement{{1, 0.5f}, {0, 0}, {320, 60}, {1, 0.5f}}, "", 36, st::gold(),
                               Text::Align::MiddleRight);
    });
}

PrefabRef makeInfoWindow() {
    return makePrefab("InfoWindow", [](GameObject& root) {
        auto* window = windowRoot<InfoWindowScript>(root);
        GameObject& box = dialogBox(root, "InfoPanelBox", {1300, 900});
        window->Title = &makeText(box, "Title", Placement{{0.5f, 1}, {0, -70}, {1000, 100}}, "", 64, st::gold());
        window->ThumbImage =
            &makeImage(box, "ThumbImage", Placement{{0, 0.5f}, {60, 40}, {340, 340}, {0, 0.5f}}, glm::vec4(1.0f));
        GameObject& rows = makeElement(box, "InfoPanel", Placement{{1, 0.5f}, {-60, 40}, {760, 600}, {1, 0.5f}});
        auto* column = rows.addComponent<LayoutGroup>();
        column->direction = LayoutGroup::Direction::Vertical;
        column->spacing = 6;
        window->InfoPanel = &rows;
        window->InfoItem = makeInfoRow();
        closeButton(box, "InfoCloseButton", {0, -370}, window);
    });
}

UIManager& buildVillageUi(Scene& scene) {
    GameObject& canvas = makeCanvas(scene, "VillageCanvas");
    GameObject& container = makeStretched(canvas, "WindowsContainer");
    GameObject& design = makeStretched(canvas, "UIDesign");
    auto* ui = canvas.addComponent<UIManager>();
    ui->Design = &design;
    ui->WindowsContainer = &container;
    ui->GameOverlayWindow = makeGameOverlayWindow();
    ui->AttackOverlayWindow = makeAttackOverlayWindow();
    ui->ShopWindow = makeShopWindow();
    ui->SceneEnteringWindow = makeSceneEnteringWindow();
    ui->BuildersBusyWindow = makeBuildersBusyWindow();
    ui->TrainTroopsWindow = village_ui::MakeTrainTroopsWindowTemplate();
    ui->ResultWindow = makeResultWindow();
    ui->ItemOptionsWindow = makeItemOptionsWindow();
    ui->InfoWindow = makeInfoWindow();
    design.setActive(false);
    return *ui;
}

}  // namespace scenes::village
