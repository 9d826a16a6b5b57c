/*
 * Puts up a simple village screen under one canvas and switches its parts on and off when the
 * village asks. The builder makes four full-size groups (home, raid, result, item options), stores
 * references to them and to their labels in the screen, and ends by hiding them. From then on
 * control runs both ways: the buttons call the running scene manager, and the village calls the
 * Show, Close and Refresh methods. The training window stands apart from these groups and is
 * reached through its own instance.
 */
#include "scenes/village/VillageScreen.h"

#include "platform/core/Log.h"
#include "platform/ui/UiFactory.h"
#include "scenes/menu/MenuStyle.h"
#include "shell/SceneManagement.h"
#include "village/BaseItemScript.h"
#include "village/SceneManagerCBT.h"
#include "village_ui/TrainingWindowScript.h"

namespace scenes::village {

using namespace platform;
using namespace platform::ui;
namespace st = scenes::style;

namespace {

// An empty reference is skipped here and in show(), so the methods below can run without checking
// which parts exist.
void setText(const Ref<Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void show(const Ref<GameObject>& window, bool on) {
    if (window) window->setActive(on);
}

// A button that runs `action` on the running scene manager.
void managerButton(GameObject& parent, const std::string& name, const Placement& at, const std::string& caption,
                   glm::vec4 color, void (*action)(SceneManagerCBT&)) {
    // The manager is looked up at the press, not when the button is made, so the screen can be
    // built before it. `action` is a plain function pointer, so the lambdas passed in can't
    // capture anything.
    makeButton(parent, name, at, caption, color, [action] {
        if (SceneManagerCBT::instance) action(*SceneManagerCBT::instance);
    });
}

Placement corner(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) { return Placement{anchor, offset, size}; }

}  // namespace

// The home overlay is hidden as well, so a caller that wants something on screen must show it
// afterwards.
void VillageScreen::CloseAllWindows() {
    show(gameOverlay, false);
    show(attackOverlay, false);
    show(resultWindow, false);
    show(itemOptions, false);
    if (TrainTroopsWindowScript::instance) TrainTroopsWindowScript::instance->Close();
}

void VillageScreen::ShowSceneEnteringWindow(std::function<void()> onMiddle) {
    // Runs the change before returning, so the caller finds it done. The test is needed because
    // calling an empty std::function throws.
    if (onMiddle) onMiddle();
}

void VillageScreen::ShowGameOverlayWindow() {
    show(gameOverlay, true);
    // The totals are read afresh on each showing; with no manager running the labels keep their
    // last text.
    if (const SceneManagerCBT* m = SceneManagerCBT::instance.get()) {
        setText(goldInfo, std::to_string(m->numberOfGoldInStorage));
        setText(elixirInfo, std::to_string(m->numberOfElixirInStorage));
        setText(diamondInfo, std::to_string(m->numberOfDiamondsInStorage));
    }
}

void VillageScreen::ShowAttackOverlayWindow() { show(attackOverlay, true); }

void VillageScreen::CloseAttackOverlayWindow() { show(attackOverlay, false); }

void VillageScreen::SetAttackCounter(const std::string& counterName, const std::string& text) {
    // Any name other than "ArcherCounter" lands on the sword men's label.
    setText(counterName == "ArcherCounter" ? archerCounter : swordManCounter, text);
}

void VillageScreen::ShowResultWindow(bool victory, int swordMenSent, int archersSent) {
    setText(resultText, victory ? "<color=#FFF800FF>Victory</color>" : "<color=#FF0000FF>Defeat</color>");
    // The numbers of troops sent go to the log only; the window itself shows just the verdict.
    platform::log("Raid result: " + std::string(victory ? "victory" : "defeat") + " with " +
                  std::to_string(swordMenSent) + " sword men and " + std::to_string(archersSent) + " archers");
    show(resultWindow, true);
}

void VillageScreen::ShowBuildersBusyWindow() { platform::log("Builders busy window"); }

void VillageScreen::ShowItemOptions(BaseItemScript& item) {
    platform::log("Options of " + item.kindName());
    show(itemOptions, true);
    // Set on each call, in both directions: after a barrack, selecting another kind hides the
    // button again.
    show(trainButton, item.kindName() == "Barrack");
}

void VillageScreen::HideItemOptions() { show(itemOptions, false); }

// Takes the new total, not the difference. An unknown resource type changes no label, but an open
// training window is still refreshed.
void VillageScreen::RefreshResource(const std::string& resourceType, int total) {
    if (resourceType == "gold") setText(goldInfo, std::to_string(total));
    if (resourceType == "elixir") setText(elixirInfo, std::to_string(total));
    if (resourceType == "diamond") setText(diamondInfo, std::to_string(total));
    if (TrainTroopsWindowScript::instance) TrainTroopsWindowScript::instance->UpdateResourcePanel();
}

VillageScreen& buildVillageScreen(Scene& scene) {
    GameObject& canvas = makeCanvas(scene, "VillageCanvas");
    auto* screen = canvas.addComponent<VillageScreen>();
    const glm::vec2 button{360.0f, st::kSmallButtonHeight};

    GameObject& home = makeStretched(canvas, "GameOverlay");
    screen->gameOverlay = &home;
    screen->goldInfo = &makeText(home, "GoldInfo", corner({0, 1}, {200, -70}, {320, 80}), "", 48, st::gold());
    screen->elixirInfo = &makeText(home, "ElixirInfo", corner({0, 1}, {200, -160}, {320, 80}), "", 48, st::sky());
    screen->diamondInfo = &makeText(home, "DiamondInfo", corner({0, 1}, {200, -250}, {320, 80}), "", 48, st::leaf());
    managerButton(home, "AttackButton", corner({1, 0}, {-220, 90}, button), "Attack", st::ember(),
                  [](SceneManagerCBT& m) { m.EnterAttackMode(); });
    // Leaving the village goes through the shell instead of the scene manager, hence the direct
    // makeButton.
    makeButton(home, "BackButton", corner({0, 0}, {220, 90}, button), "Back to menu", st::stone(), [] {
        if (shell::SceneManagement::instance) shell::SceneManagement::instance->launchMainMenuScene();
    });

    GameObject& raid = makeStretched(canvas, "AttackOverlay");
    screen->attackOverlay = &raid;
    managerButton(raid, "HomeButton", corner({0, 0}, {220, 90}, button), "Home", st::stone(),
                  [](SceneManagerCBT& m) { m.EnterNormalMode(); });
    managerButton(raid, "NextButton", corner({1, 0}, {-220, 90}, button), "Next", st::gold(),
                  [](SceneManagerCBT& m) { m.EnterAttackMode(); });
    // Selecting a unit just stores its index for later use: 0 for sword men, 1 for archers.
    managerButton(raid, "SwordManButton", corner({0.5f, 0}, {-200, 90}, button), "Sword men", st::leaf(),
                  [](SceneManagerCBT& m) { m.selectedUnit = 0; });
    managerButton(raid, "ArcherButton", corner({0.5f, 0}, {200, 90}, button), "Archers", st::sky(),
                  [](SceneManagerCBT& m) { m.selectedUnit = 1; });
    screen->swordManCounter = &makeText(raid, "SwordManCounter", corner({0.5f, 0}, {-200, 190}, {200, 70}), "", 44);
    screen->archerCounter = &makeText(raid, "ArcherCounter", corner({0.5f, 0}, {200, 190}, {200, 70}), "", 44);

    GameObject& result = makeStretched(canvas, "ResultWindow");
    screen->resultWindow = &result;
    makeImage(result, "ResultBackground", Placement{{0.5f, 0.5f}, {0, 0}, {900, 500}}, st::panel());
    screen->resultText = &makeText(result, "ResultText", Placement{{0.5f, 0.5f}, {0, 100}, {800, 140}}, "", 96);
    managerButton(result, "ReturnHomeButton", Placement{{0.5f, 0.5f}, {0, -120}, button}, "Return home", st::gold(),
                  [](SceneManagerCBT& m) { m.EnterNormalMode(); });

    GameObject& options = makeStretched(canvas, "ItemOptions");
    screen->itemOptions = &options;
    const Ref<GameObject> canvasRef(&canvas);
    Button& train =
        makeButton(options, "TrainButton", corner({0.5f, 0}, {0, 90}, button), "Train", st::leaf(), [canvasRef] {
            if (canvasRef) village_ui::OpenTrainingWindow(*canvasRef);
        });
    screen->trainButton = &train.gameObject();

    // Must come last: show() passes over references that are still empty, so a group stored after
    // this call would stay visible.
    screen->CloseAllWindows();
    return *screen;
}

}  // namespace scenes::village
