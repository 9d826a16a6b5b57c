/*
 * Builds the settings panel and carries out the reset of the player's progress. Each row shows the
 * stored value when it is built; from then on its changes run through change(), which loads,
 * edits, applies and saves the settings, so the rows differ only in the small function they pass
 * in. The reset button opens a question, whose confirming answer calls resetProgress, and that
 * ends by loading the main menu. Both the question and the panel can also be closed by the scene's
 * back key.
 */
#include "scenes/SettingsPanel.h"

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "scenes/PauseControls.h"
#include "scenes/menu/MenuStyle.h"
#include "shell/BackKey.h"
#include "shell/ControlNames.h"
#include "shell/PlayerSettings.h"
#include "shell/SceneNames.h"
#include "village/DataBaseManager.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

namespace {

// Above the pause panel, under the adverts' cards.
constexpr int kSettingsCanvasOrder = 70;
constexpr float kRowLabelX = -560.0f;  // the left edge of the labels, from the box's centre
constexpr float kControlX = 250.0f;    // the centre of the switches, from the box's centre
constexpr float kSliderX = 300.0f;     // the centre of the sliders (right of the labels' 560 units)

const char* onOff(bool on) { return on ? "On" : "Off"; }

// Changes one setting, applies them all at once and stores them.
template <class F>
void change(F&& edit) {
    // Loaded afresh at each change, so an edit keeps what the other rows have stored since the
    // panel was built.
    shell::PlayerSettings s = shell::PlayerSettings::load();
    edit(s);
    s.apply();
    s.save();
}

Text& rowLabel(GameObject& box, const std::string& name, float y, const std::string& words) {
    // The last pair sets the label by its left edge: from -560 and 560 wide, it ends at the box's
    // centre. The slider starts at 300 - 250 = 50 and the switch at 250 - 130 = 120, so neither
    // overlaps it.
    return makeText(box, name + "Label", Placement{{0.5f, 0}, {kRowLabelX, y}, {560, 90}, {0, 0.5f}}, words, 44,
                    st::parchment(), Text::Align::MiddleLeft);
}

// A volume's row names it with its share ("Music 80%"), so that a full bar reads as a level.
std::string volumeWords(const std::string& words, int value) { return words + "  " + std::to_string(value) + "%"; }

void volumeRow(GameObject& box, const char* name, float y, const std::string& words, int value,
               void (*store)(shell::PlayerSettings&, int)) {
    Text& label = rowLabel(box, name, y, volumeWords(words, value));
    Slider& slider =
        makeSlider(box, name, Placement{{0.5f, 0}, {kSliderX, y}, {500, 96}}, 0.0f, 100.0f, st::moss(), st::gold());
    slider.wholeNumbers = true;
    slider.setValue(static_cast<float>(value));
    // Added after setValue, so that filling in the stored value cannot itself run this load and
    // save. The words are copied and the label is held by Ref, since the handler outlives this
    // call.
    slider.onValueChanged.push_back([store, words, shown = Ref<Text>(&label)](float v) {
        change([&](shell::PlayerSettings& s) { store(s, static_cast<int>(v)); });
        if (shown) shown->setText(volumeWords(words, static_cast<int>(v)));
    });
}

// `flip` turns its switch over and returns the switch's new state.
void switchRow(GameObject& box, const char* name, float y, const std::string& words, bool on,
               bool (*flip)(shell::PlayerSettings&)) {
    rowLabel(box, name, y, words);
    Button& b = makeButton(box, name, Placement{{0.5f, 0}, {kControlX, y}, {260, st::kSmallButtonHeight}}, onOff(on),
                           on ? st::leaf() : st::stone(), {}, 44);
    // The handler needs a Ref to its own button, so it can be added only once makeButton has
    // returned.
    b.addListener([button = Ref<Button>(&b), flip, caption = std::string(name) + "Text"] {
        bool now = false;
        change([&](shell::PlayerSettings& s) { now = flip(s); });
        // The setting is already stored here; only the redrawing needs the button, and it follows
        // the state that flip returned.
        if (!button) return;
        button->gameObject().transform().Find(caption)->gameObject().getComponent<Text>()->setText(onOff(now));
        if (auto* face = button->gameObject().getComponent<Image>()) face->color = now ? st::leaf() : st::stone();
    });
}

}  // namespace

void resetProgress() {
    shell::PlayerSettings::forgetProfile();
    // Joined as strings: the path operator would let a name with a leading slash replace the data
    // folder.
    const std::filesystem::path village = platform::files::dataDir().string() + kVillageSaveFile;
    std::error_code ec;
    // With an error code remove does not throw, and a file that is not there sets no error. After
    // a real failure the reset still goes on to the menu.
    std::filesystem::remove(village, ec);
    if (ec) log("the village's save file " + village.string() + " could not be removed: " + ec.message());
    log("progress reset: a new profile and a new village");
    Time::setTimeScale(1.0f);  // (a match's pause ends with it)
    SceneManager::LoadScene(shell::kMainMenu);
}

GameObject& buildSettingsPanel(Scene& scene) {
    GameObject& canvas = makeCanvas(scene, "SettingsCanvas", kSettingsCanvasOrder);
    GameObject& panel = veiledPanel(canvas, shell::kSettingsPanelName, {1300, 960});
    GameObject& box = panel.transform().Find(std::string(shell::kSettingsPanelName) + "Box")->gameObject();
    makeText(box, "SettingsTitle", Placement{{0.5f, 1}, {0, -80}, {1200, 100}}, "Settings", 72, st::gold());

    const shell::PlayerSettings now = shell::PlayerSettings::load();
    volumeRow(box, shell::kMusicVolumeName, 740, "Music", now.musicVolume,
              [](shell::PlayerSettings& s, int v) { s.musicVolume = v; });
    volumeRow(box, shell::kSoundVolumeName, 610, "Sounds", now.soundVolume,
              [](shell::PlayerSettings& s, int v) { s.soundVolume = v; });
    // The assignment's value is the new state: from false it stores true and returns true, which
    // the row shows as On.
    switchRow(box, shell::kReducedMotionName, 480, "Reduced motion", now.reducedMotion,
              [](shell::PlayerSettings& s) { return s.reducedMotion = !s.reducedMotion; });
    switchRow(box, shell::kBatteryModeName, 350, "Battery mode (30 fps)", now.batteryMode,
              [](shell::PlayerSettings& s) { return s.batteryMode = !s.batteryMode; });

    // The reset, behind a question of its own.
    GameObject& ask = buildQuestion(canvas, shell::kResetPanelName,
                                    {"Reset progress?", "Gold, cards, wins and the village start again."},
                                    {shell::kResetCancelButtonName, "Keep", {}},
                                    {shell::kResetConfirmButtonName, "Reset", [] { resetProgress(); }});
    const Ref<GameObject> askRef(&ask);
    const Ref<GameObject> panelRef(&panel);
    makeButton(
        box, shell::kResetProgressButtonName, Placement{{0.5f, 0}, {-300, 130}, {520, st::kButtonHeight}},
        "Reset progress", st::ember(),
        [askRef] {
            if (askRef) askRef->setActive(true);
        },
        44);
    makeButton(
        box, shell::kSettingsBackButtonName, Placement{{0.5f, 0}, {300, 130}, {520, st::kButtonHeight}}, "Back",
        st::stone(),
        [panelRef] {
            if (panelRef) panelRef->setActive(false);
        },
        44);

    // Topmost first: the question, then the screen.
    auto& answers = backKeyOf(scene).answers;
    auto closes = [](Ref<GameObject> what) {
        return [what] {
            // A hidden or vanished panel answers false, leaving the press to the next answer; a
            // shown one is closed and takes it.
            if (!what || !what->activeSelf()) return false;
            what->setActive(false);
            return true;
        };
    };
    // Put at the front, ahead of the pause's answer that buildPauseControls has already added.
    // With question and panel both open, the first press closes the question and the second the
    // panel.
    answers.insert(answers.begin(), {closes(askRef), closes(panelRef)});
    return panel;
}

}  // namespace scenes
