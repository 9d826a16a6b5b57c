/*
 * Builds a match's pause button, pause panel and leave question on one canvas and joins them to a
 * single MatchPause component, which their buttons call through a Ref. Every panel starts as a
 * hidden veil with a box, which the builders then find by name and fill. The scene's back key
 * keeps one list of answers that the pause, the settings panel and the result add to, so the order
 * of the building calls decides the order of that list.
 */
#include "scenes/PauseControls.h"

#include "platform/core/Scene.h"
#include "platform/physics/Layers.h"
#include "scenes/SettingsPanel.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/menu/MenuWidgets.h"
#include "shell/BackKey.h"
#include "shell/ControlNames.h"
#include "shell/MatchPause.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

namespace {

// Over the match's screen and its banners' corner, under the adverts' cards.
constexpr int kPauseCanvasOrder = 60;

constexpr int kPanelFont = 48;

Button& panelButton(GameObject& parent, const std::string& name, const Placement& at, const std::string& caption,
                    glm::vec4 face, std::function<void()> onClick) {
    return makeButton(parent, name, at, caption, face, std::move(onClick), kPanelFont);
}

}  // namespace

GameObject& veiledPanel(GameObject& canvas, const std::string& name, glm::vec2 size) {
    Image& veil = makeImage(canvas, name, Placement{}, rgba(0x05080AB8));
    veil.getComponent<RectTransform>()->stretch();
    makeImage(veil.gameObject(), name + "Box", Placement{{0.5f, 0.5f}, {0, 0}, size}, st::night(), "", 36.0f);
    // The box is the veil's child, so switching the veil off or on hides or shows the whole panel.
    veil.gameObject().setActive(false);
    return veil.gameObject();
}

GameObject& buildQuestion(GameObject& canvas, const std::string& name, const QuestionWords& words, Answer stay,
                          Answer act) {
    GameObject& ask = veiledPanel(canvas, name, {1100, 520});
    // The box goes by the name veiledPanel gave it, so the "Box" suffix must stay the same in
    // both.
    GameObject& box = ask.transform().Find(name + "Box")->gameObject();
    makeText(box, name + "Title", Placement{{0.5f, 1}, {0, -90}, {1040, 100}}, words.title, 64, st::gold());
    makeText(box, name + "Hint", Placement{{0.5f, 1}, {0, -195}, {1040, 100}}, words.hint, 38, st::parchment());
    const glm::vec2 size{400, st::kButtonHeight};
    // Filled in only when the caller gave no action, as for the Keep answer of the settings
    // panel's reset question.
    if (!stay.act)
        stay.act = [q = Ref<GameObject>(&ask)] {
            if (q) q->setActive(false);
        };
    // Each button is 400 wide and centred 220 from the middle, so its inner edge stands at 220 -
    // 200 = 20 and the gap between the two is 40.
    panelButton(box, stay.name, Placement{{0.5f, 0}, {-220, 110}, size}, stay.caption, st::stone(),
                std::move(stay.act));
    panelButton(box, act.name, Placement{{0.5f, 0}, {220, 110}, size}, act.caption, st::ember(), std::move(act.act));
    return ask;
}

shell::BackKey& backKeyOf(Scene& scene) {
    // The search takes in inactive objects, so a later call finds the first key again and adds to
    // the same list instead of making a second one.
    if (GameObject* obj = scene.findIncludingInactive("BackKey"))
        if (auto* key = obj->getComponent<shell::BackKey>()) return *key;
    // One of the screen's controls: on the UI layer, out of the scene's fingerprint like them.
    GameObject& obj = scene.createObject("BackKey");
    obj.setLayer(LayerMask::UI);
    return *obj.addComponent<shell::BackKey>();
}

shell::MatchPause& buildPauseControls(Scene& scene, const Placement& buttonAt, const QuestionWords& question,
                                      std::function<void()> leave) {
    GameObject& canvas = makeCanvas(scene, shell::kPauseCanvasName, kPauseCanvasOrder);
    auto* pause = canvas.addComponent<shell::MatchPause>();
    pause->leave = std::move(leave);
    const Ref<shell::MatchPause> p(pause);

    Button& button = makeButton(
        canvas, shell::kPauseButtonName, buttonAt, "II", st::stone(),
        [p] {
            if (p) p->Pause();
        },
        56);
    pause->pauseButton = &button.gameObject();

    // The pause panel: the three choices in a column under the title.
    GameObject& panel = veiledPanel(canvas, shell::kPausePanelName, {900, 660});
    GameObject& box = panel.transform().Find(std::string(shell::kPausePanelName) + "Box")->gameObject();
    makeText(box, "PauseTitle", Placement{{0.5f, 1}, {0, -80}, {840, 100}}, "Paused", 76, st::gold());
    const glm::vec2 wide{600, st::kButtonHeight};
    makeGoldButton(
        box, shell::kResumeButtonName, Placement{{0.5f, 0}, {0, 440}, wide}, "Resume",
        [p] {
            if (p) p->Resume();
        },
        kPanelFont);
    panelButton(box, shell::kSettingsButtonName, Placement{{0.5f, 0}, {0, 290}, wide}, "Settings", st::stone(),
                [&scene] {
                    // Looked up at the click, because buildSettingsPanel makes the panel only at
                    // the end of this function; it starts hidden, so the search must take in
                    // inactive objects.
                    if (GameObject* settings = scene.findIncludingInactive(shell::kSettingsPanelName))
                        settings->setActive(true);
                });
    panelButton(box, shell::kLeaveButtonName, Placement{{0.5f, 0}, {0, 140}, wide}, "Leave", st::ember(), [p] {
        if (p) p->AskLeave();
    });
    pause->panel = &panel;

    // The question before leaving.
    pause->leavePanel = &buildQuestion(canvas, shell::kLeavePanelName, question,
                                       {shell::kLeaveCancelButtonName, "Stay",
                                        [p] {
                                            if (p) p->CancelLeave();
                                        }},
                                       {shell::kLeaveConfirmButtonName, "Leave", [p] {
                                            if (p) p->ConfirmLeave();
                                        }});

    // The pause's answer goes in first, but buildSettingsPanel then puts its own two at the front:
    // reset question, settings panel, pause.
    backKeyOf(scene).answers.push_back([p] { return p && p->Back(); });
    buildSettingsPanel(scene);
    return *pause;
}

void backAtResultLeaves(Scene& scene, shell::MatchPause& pause) {
    backKeyOf(scene).answers.push_back([p = Ref<shell::MatchPause>(&pause)] {
        // Answers false while the match is live or has no way to leave; otherwise it leaves at
        // once, without the question.
        if (!p || p->live() || !p->leave) return false;
        p->leave();
        return true;
    });
}

}  // namespace scenes
