/*
 * Builds the runner's screen in code and hands its pieces to the objects that drive it.
 * buildRunnerHud hangs the running screen, the pause panel and the end card side by side under one
 * canvas, then puts the texts, panels and gauge fill into the manager and returns the remaining
 * texts and the turbo action through RunnerHudParts. Control comes back through the button
 * actions, which hold Refs to the player, manager and controller and test them on every press.
 * While the road runs, HudUnderCard watches the end card and switches the running screen off and
 * on against it.
 */
#include "scenes/runner/RunnerHudBuilder.h"

#include "platform/core/Time.h"
#include "platform/ui/PanelController.h"
#include "platform/ui/UiFactory.h"
#include "runner/CubeMatchManager.h"
#include "runner/MainPlayer.h"
#include "runner/gameContoller.h"
#include "scenes/PauseControls.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/menu/MenuWidgets.h"
#include "shell/MatchPause.h"
#include "shell/SceneManagement.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

namespace {

constexpr float kMargin = 40.0f;
// The end-of-road card is solid, so the road behind it does not show through its figures.
const glm::vec4 kCardFace = rgb(0x14241B);
// The plate under the turbo gauge's word, solid so the word reads over a bright sky.
const glm::vec4 kPlateFace = rgb(0x0E1A14);

// The running screen (coins, distance, lanes, turbo) steps aside while the end-of-road card is
// up, so the card is the one thing the player reads; the card then tells the distance the
// screen showed last.
class HudUnderCard final : public Component {
public:
    // LateUpdate does nothing until both hud and card are set; the two texts below are optional
    // and only carry the distance over.
    Ref<GameObject> hud;
    Ref<GameObject> card;
    Ref<Text> distanceShown;
    Ref<Text> distanceOnCard;

protected:
    void LateUpdate() override {
        if (!hud || !card) return;
        const bool covered = card->activeSelf();
        // The two must always be opposite, so equal states mean a switch is due. When the card
        // comes up, both are true: the distance is copied and the hud goes off. On the next frame
        // hud is false and covered true, and the method returns here, so the copy happens once per
        // showing.
        if (hud->activeSelf() != covered) return;
        if (covered && distanceShown && distanceOnCard) distanceOnCard->setText(distanceShown->text());
        hud->setActive(!covered);
    }
};

// The anchor doubles as the pivot, so the offset runs from a screen corner to the same corner of
// the element. With anchor {1, 1} and offset {-40, -40}, the element's top right corner sits 40 in
// from the screen's, whatever its size.
Placement corner(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) { return Placement{anchor, offset, size, anchor}; }

// Back to normal time (a pause may have stopped it) before the road is left; what the match has
// collected so far is paid (nothing more once the end of the road has paid it).
void leaveTo(const Ref<runner::CubeMatchManager>& manager, std::function<void()> go) {
    platform::Time::setTimeScale(1.0f);
    if (manager) manager->payOut();
    go();
}

// The panel starts inactive and stays hidden until something opens it. The returned controller
// belongs to the panel's object, so the reference is good only as long as that object lives.
PanelController& panel(GameObject& canvas, const std::string& name, glm::vec2 size, glm::vec4 color) {
    Image& face = makeImage(canvas, name, Placement{{0.5f, 0.5f}, {0, -50}, size}, color, "", 36.0f);
    auto* controller = face.gameObject().addComponent<PanelController>();
    face.gameObject().setActive(false);
    return *controller;
}

}  // namespace

// parts.manager must be set, because its fields are filled in directly below; the player,
// controller and turbo sound are tested where they are used.
void buildRunnerHud(Scene& scene, RunnerHudParts& parts) {
    // The button actions outlive this call, so they capture these Refs by value and never the
    // parts struct, which belongs to the caller.
    const Ref<runner::MainPlayer> player(parts.player);
    const Ref<runner::CubeMatchManager> manager(parts.manager);
    const Ref<runner::gameContoller> controller(parts.controller);
    const Ref<SoundSource> turboSound(parts.turboSound);
    GameObject& canvas = makeCanvas(scene, "RunnerCanvas", 10);
    // The running screen has its own parent, so it can be hidden as a whole while the panels,
    // which hang on the canvas itself, stay visible.
    GameObject& hud = makeStretched(canvas, "RunningHud");

    // --- the top: coins, distance and speed, pause -------------------------------------------------
    Image& coinsBack =
        makeImage(hud, "CoinsPanel", corner({0, 1}, {kMargin, -kMargin}, {330, 120}), st::panel(), "", 30.0f);
    makeImage(coinsBack.gameObject(), "CoinIcon", Placement{{0, 0.5f}, {70, 0}, {80, 80}}, st::gold(), "", 40.0f);
    makeText(coinsBack.gameObject(), "CoinIconMark", Placement{{0, 0.5f}, {70, 0}, {80, 80}}, "$", 48, st::ink());
    // The pivot on the left edge fixes the number's start at 130, so more digits grow to the
    // right, up to 310 of the panel's 330.
    Text& score = makeText(coinsBack.gameObject(), "scoresTxt", Placement{{0, 0.5f}, {130, 0}, {180, 100}, {0, 0.5f}},
                           "5", 64, st::gold(), Text::Align::MiddleLeft);
    manager->scoresTxt = &score;

    Image& distBack =
        makeImage(hud, "DistancePanel", corner({0.5f, 1}, {0, -kMargin}, {440, 170}), st::panel(), "", 30.0f);
    parts.distance = &makeText(distBack.gameObject(), "distanceTxt", Placement{{0.5f, 1}, {0, -60}, {420, 90}}, "0 m",
                               60, st::parchment());
    parts.speed =
        &makeText(distBack.gameObject(), "speedTxt", Placement{{0.5f, 0}, {0, 40}, {420, 60}}, "3 m/s", 36, st::gold());

    // --- the pause panel (also after too many bumps) and the result panel ---------------------------
    PanelController& pause = panel(canvas, "canvasResult", {920, 620}, st::panel());
    GameObject& pauseObj = pause.gameObject();
    // Handed back to the caller so the title can change with the reason the panel is shown.
    parts.pauseTitle =
        &makeText(pauseObj, "pauseTitle", Placement{{0.5f, 1}, {0, -100}, {860, 110}}, "Paused", 76, st::gold());
    makeText(pauseObj, "pauseHint", Placement{{0.5f, 1}, {0, -185}, {860, 60}}, "Catch your breath, then run on.", 36,
             st::parchment());
    makeGoldButton(
        pauseObj, "ResumeButton", Placement{{0.5f, 0}, {0, 310}, {560, st::kButtonHeight}}, "Run on",
        [player] {
            platform::Time::setTimeScale(1.0f);
            if (player) player->resumePlay();
        },
        52);
    // canvasResult is the pause panel; the card at the end of the road is canvasResultFinal.
    manager->canvasResult = &pause;

    PanelController& result = panel(canvas, "canvasResultFinal", {1000, 800}, kCardFace);
    GameObject& resultObj = result.gameObject();
    makeText(resultObj, "resultTitle", Placement{{0.5f, 1}, {0, -100}, {940, 120}}, "End of the road!", 84, st::gold());
    makeText(resultObj, "goldLabel", Placement{{0.5f, 1}, {-170, -250}, {300, 90}}, "Gold", 48, st::parchment(),
             Text::Align::MiddleRight);
    manager->goldEarned = &makeText(resultObj, "goldEarned", Placement{{0.5f, 1}, {190, -250}, {400, 90}}, "0", 72,
                                    st::gold(), Text::Align::MiddleLeft);
    makeText(resultObj, "pointsLabel", Placement{{0.5f, 1}, {-170, -350}, {300, 90}}, "Points", 48, st::parchment(),
             Text::Align::MiddleRight);
    manager->pointsEarned = &makeText(resultObj, "pointsEarned", Placement{{0.5f, 1}, {190, -350}, {400, 90}}, "0", 72,
                                      st::gold(), Text::Align::MiddleLeft);
    makeText(resultObj, "distanceLabel", Placement{{0.5f, 1}, {-170, -450}, {300, 90}}, "Distance", 48, st::parchment(),
             Text::Align::MiddleRight);
    // The manager gets the gold and points texts but not this one; HudUnderCard fills it when the
    // card appears.
    Text& distanceOnCard = makeText(resultObj, "distanceRun", Placement{{0.5f, 1}, {190, -450}, {400, 90}}, "0 m", 72,
                                    st::gold(), Text::Align::MiddleLeft);
    manager->canvasResultFinal = &result;

    // Both panels offer a new run and the way back to the menu.
    for (GameObject* on : {&pauseObj, &resultObj}) {
        // On the pause panel this row sits at 140, below the "Run on" button at 310; the result
        // card has no such button and uses 110.
        const float y = on == &pauseObj ? 140.0f : 110.0f;
        makeButton(
            *on, "RestartButton", Placement{{0.5f, 0}, {-200, y}, {360, st::kButtonHeight}}, "Run again", st::stone(),
            [manager, controller] {
                leaveTo(manager, [controller] {
                    if (controller) controller->resetLevel();
                });
            },
            44);
        makeButton(
            *on, "MenuButton", Placement{{0.5f, 0}, {200, y}, {360, st::kButtonHeight}}, "Menu", st::stone(),
            [manager] {
                leaveTo(manager, [] {
                    if (shell::SceneManagement::instance) shell::SceneManagement::instance->launchMainMenuScene();
                });
            },
            44);
    }

    // The pause; leaving the road early pays the gold and points collected so far.
    shell::MatchPause& matchPause =
        buildPauseControls(scene, corner({1, 1}, {-kMargin, -kMargin}, {150, 120}),
                           {"Leave the road?", "You keep the gold collected so far."}, [manager] {
                               if (manager) manager->payOut();
                               if (shell::SceneManagement::instance)
                                   shell::SceneManagement::instance->launchMainMenuScene();
                           });
    backAtResultLeaves(scene, matchPause);
    // Only an open end card counts as not playing. The match still counts as playing while the
    // pause panel is up, and also when the manager or its final panel is gone.
    matchPause.playing = [manager] {
        return !manager || !manager->canvasResultFinal || !manager->canvasResultFinal->gameObject().activeSelf();
    };

    // --- the bottom: lanes and turbo ----------------------------------------------------------------
    const glm::vec4 laneFace = rgba(0x2B3540E0);
    makeButton(
        hud, "LeftButton", corner({0, 0}, {kMargin, kMargin}, {330, 230}), "\xE2\x97\x80", laneFace,
        [player] {
            if (player) player->DirectionSetter("left");
        },
        120);
    makeButton(
        hud, "RightButton", corner({1, 0}, {-kMargin, kMargin}, {330, 230}), "\xE2\x96\xB6", laneFace,
        [player] {
            if (player) player->DirectionSetter("right");
        },
        120);
    // Kept in parts so that other input can fire exactly what the button does. Without a manager
    // the sound stays silent too.
    parts.turbo = [manager, turboSound] {
        if (!manager) return;
        manager->turboSpeed();
        if (turboSound) turboSound->Play();
    };
    // The right column stacks with gaps of 20: the lane button spans 40 to 270 from the bottom,
    // turbo 290 to 420 and the gauge 440 to 484.
    makeGoldButton(hud, "TurboButton", corner({1, 0}, {-kMargin, kMargin + 250}, {330, 130}), "TURBO", parts.turbo, 56);
    Image& gaugeBack =
        makeImage(hud, "TurboGauge", corner({1, 0}, {-kMargin, kMargin + 400}, {330, 44}), rgba(0x0E1A14D8), "", 22.0f);
    Image& gaugeFill = makeImage(gaugeBack.gameObject(), "TurboGaugeFill", Placement{}, st::ember(), "", 22.0f);
    gaugeFill.getComponent<RectTransform>()->stretch(4, 4, 4, 4);
    // The fill method takes effect only with the Filled type; the bar then shows a share of its
    // width instead of being resized.
    gaugeFill.type = Image::Type::Filled;
    gaugeFill.fillMethod = Image::FillMethod::Horizontal;
    gaugeFill.raycastTarget = false;
    // The plate spans 432 to 492, so its middle at 462 matches the gauge's, and its right edge at
    // -384 leaves 14 to the gauge's left edge at -370.
    Image& plate = makeImage(hud, "TurboGaugePlate", corner({1, 0}, {-kMargin - 344, kMargin + 392}, {170, 60}),
                             kPlateFace, "", 18.0f);
    plate.raycastTarget = false;
    makeText(plate.gameObject(), "TurboGaugeLabel", Placement{}, "turbo", 34, st::parchment())
        .getComponent<RectTransform>()
        ->stretch(8, 4, 8, 4);
    if (manager->progressBar) manager->progressBar->LoadingBar = &gaugeFill;
    // Sits on the canvas and not on the hud, since it must keep running while the hud is inactive
    // in order to bring it back.
    auto* under = canvas.addComponent<HudUnderCard>();
    under->hud = Ref<GameObject>(&hud);
    under->card = Ref<GameObject>(&resultObj);
    under->distanceShown = Ref<Text>(parts.distance);
    under->distanceOnCard = Ref<Text>(&distanceOnCard);

    // --- the cover of the fades, above everything ---------------------------------------------------
    GameObject& cover = makeCanvas(scene, "DarknessCanvas", 100);
    // Drawn over the panels as well, because its canvas has order 100 against 10 for the runner's.
    Image& darkness = makeImage(cover, "darkness", Placement{}, rgb(0x05080A));
    darkness.getComponent<RectTransform>()->stretch();
    if (controller) controller->darkness = &darkness;
}

}  // namespace scenes
