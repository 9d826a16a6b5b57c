#include "app/ReplayWatch.h"

#include <fmt/format.h>

#include "app/BattleRecorder.h"
#include "app/RaidRecorder.h"
#include "app/ReplayWindow.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Motion.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/StateHash.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFactory.h"
#include "progression/AdvertSettings.h"
#include "progression/ProfileDefaults.h"
#include "progression/ProfileKeys.h"
#include "shell/ControlNames.h"
#include "shell/SceneNames.h"

namespace app {
namespace {

using namespace platform::ui;

constexpr int kReplayCanvasOrder = 90;  // over the battle's own screen and its pause canvas
constexpr const char* kCaptions[] = {"0.25x", "0.5x", "1x", "2x", "4x", "Pause", "Restart", "Menu"};
constexpr std::string_view kPauseKey = "space";
constexpr std::string_view kRestartKey = "r";
constexpr std::string_view kBackKey = "escape";
// The bar of controls: 104 units high (at least 96 pixels on a 1080-pixel screen), under the
// battle's top bar.
constexpr float kControlHeight = 104.0f;
constexpr float kControlWidth = 132.0f;
constexpr float kControlGap = 12.0f;
constexpr float kBarTop = -178.0f;

glm::vec4 stone() { return rgb(0x3E4850); }
glm::vec4 chosen() { return rgb(0x1F5E2C); }
glm::vec4 words() { return rgb(0xF4E9D0); }

}  // namespace

ReplayWatch::ReplayWatch(platform::Runtime& runtime, BattleRecorder* recorder, RaidRecorder* raids)
    : runtime_(runtime), recorder_(recorder), raids_(raids) {
    runtime_.addSystem(this);
}

ReplayWatch::~ReplayWatch() {
    if (playing_) {
        // The game is ending while a replay plays: the player's store and clocks come back first.
        scratchUse_.reset();
        platform::Input::setListener(listenerBefore_.first, listenerBefore_.second);
        platform::Application::setBackgroundFilter({});
        if (raid_) raid_->leave();
    }
    runtime_.removeSystem(this);
}

void ReplayWatch::watch(Replay replay) { asked_ = std::move(replay); }

std::string ReplayWatch::watchRaid(RaidReplay replay) {
    auto raid = std::make_unique<WatchedRaid>(std::move(replay));
    std::string why = raid->ready();
    if (why.empty()) askedRaid_ = std::move(raid);
    return why;
}

bool ReplayWatch::heard(const platform::Input::Injected& event, void* self) {
    auto& watch = *static_cast<ReplayWatch*>(self);
    if (watch.handing_) return false;
    watch.viewer_.push_back(event);
    return true;
}

void ReplayWatch::displayFrame(int frames) {
    if (asked() && !playing_) begin();
    if (!playing_) return;
    readViewer();
    if (endAsked_) {
        end();
        return;
    }
    if (restartAsked_) {
        restartAsked_ = false;
        start();
    }
    framesThisDisplay_ = frames;
    framesEnded_ = 0;
    if (frames > 0) {
        letTheBattleSeeControls(false);
        handOver();
    }
}

void ReplayWatch::frameEnd() {
    // Asked by a tap on the list, the watch begins as the tap's frame ends, so that whatever
    // follows the tap (a script's next line) finds the replay on screen.
    if (asked() && !playing_) {
        begin();
        framesThisDisplay_ = 0;
        return;
    }
    if (!playing_ || framesThisDisplay_ == 0) return;
    ++frame_;
    if (!endedAsRecorded_) checkResult();
    if (++framesEnded_ < framesThisDisplay_)
        handOver();
    else
        letTheBattleSeeControls(true);  // between display frames a script's press finds them
}

void ReplayWatch::checkResult() {
    if (raid_) {
        endedAsRecorded_ = raid_->afterFrame(runtime_);
        return;
    }
    if (!battleAtResult(runtime_.scene())) return;
    const uint64_t hash = platform::stateHash(runtime_.scene(), before_);
    endedAsRecorded_ = hash == replay_->outcome.hash && frame_ == replay_->outcome.frames;
    platform::log(*endedAsRecorded_ ? "replay: the watched battle ended as recorded"
                                    : fmt::format("replay: the watched battle ended otherwise than recorded (frame {} "
                                                  "of {}, fingerprint {:016x} for {:016x})",
                                                  frame_, replay_->outcome.frames, hash, replay_->outcome.hash));
}

void ReplayWatch::handOver() {
    handing_ = true;
    if (raid_)
        raid_->beforeFrame(runtime_);
    else
        hand_->beforeFrame(frame_);
    handing_ = false;
}

void ReplayWatch::begin() {
    replay_ = std::move(asked_);
    asked_.reset();
    raid_ = std::move(askedRaid_);
    // What the player's game is now, to be given back.
    timeBefore_ = platform::Time::state();
    seedBefore_ = platform::Random::seed();
    drawnBefore_ = platform::Random::drawn();
    motionBefore_ = platform::Motion::reduced();
    screenWidthBefore_ = platform::Screen::width();
    screenHeightBefore_ = platform::Screen::height();
    advertsBefore_ = progression::AdvertSettings::allowedByRun;
    const std::string playerName = platform::PlayerPrefs::GetString(progression::kPlayerUserNameKey);

    // The battle's own profile, in memory: what the battle pays goes nowhere.
    scratch_ = std::make_unique<platform::SettingsStore>();
    scratchUse_ = std::make_unique<platform::PlayerPrefs::ScopedUse>(scratch_.get());
    progression::ProfileDefaults::RunFirstRunPass();
    platform::PlayerPrefs::SetString(progression::kPlayerUserNameKey, playerName);
    platform::PlayerPrefs::SetInt(progression::kNoAdvertsKey, 1);
    if (raid_) {
        raid_->enter();  // and a scratch data folder: the village's save file stays as it is
    } else {
        storeDeckAsChosen(replay_->inputs.deck);
        storeCardUpgrades(replay_->inputs.otherUpgrades);
    }
    progression::AdvertSettings::allowedByRun = false;
    if (recorder_) recorder_->setEnabled(false);
    if (raids_) {
        raidsRecordedBefore_ = raids_->enabled();
        raids_->setEnabled(false);
    }
    listenerBefore_ = platform::Input::setListener(&ReplayWatch::heard, this);
    // The viewer leaving the screen holds the replay; the battle hears only its recorded trips.
    platform::Application::setBackgroundFilter([this] {
        if (handing_) return false;
        held_ = true;
        showSpeed();
        return true;
    });
    playing_ = true;
    speed_ = kSpeedOne;
    held_ = false;
    platform::log("replay: watching " + (raid_ ? raid_->replay().name : replay_->name) + " of " +
                  (raid_ ? raid_->replay().date : replay_->date));
    start();
}

void ReplayWatch::start() {
    endedAsRecorded_.reset();
    if (raid_) {
        raid_->start(runtime_);
    } else {
        restoreBattleStart(runtime_, replay_->inputs);
        before_.clear();
        for (const auto& object : runtime_.scene().objects()) before_.push_back(object->id());
        runtime_.loadSceneNow(shell::kBattleArena);
        // A battle the player left is watched to the frame before the leaving: it stays on the
        // question the player answered, and the game does not leave the watch.
        const long last = replay_->outcome.left ? replay_->outcome.frames - 1 : -1;
        hand_ = std::make_unique<RecordedHand>(replay_->inputs, last);
    }
    frame_ = 0;
    pressed_ = -1;
    buildControls();
    showSpeed();
}

void ReplayWatch::end() {
    playing_ = false;
    endAsked_ = false;
    hand_.reset();
    scratchUse_.reset();
    scratch_.reset();
    platform::Input::setListener(listenerBefore_.first, listenerBefore_.second);
    platform::Application::setBackgroundFilter({});
    viewer_.clear();
    progression::AdvertSettings::allowedByRun = advertsBefore_;
    platform::Motion::setReduced(motionBefore_);
    platform::Screen::setSize(screenWidthBefore_, screenHeightBefore_);
    platform::Random::InitState(seedBefore_, drawnBefore_);
    platform::Time::state() = timeBefore_;
    if (recorder_) recorder_->setEnabled(true);
    runtime_.setFixedFrames(false);
    runtime_.loadSceneNow(shell::kMainMenu);
    platform::log("replay: watched to frame " + std::to_string(frame_));
    replay_.reset();
    if (raid_) {
        raid_->leave();  // the village has left: the player's data folder is back
        raid_.reset();
        if (raids_) raids_->setEnabled(raidsRecordedBefore_);
    }
}

void ReplayWatch::buildControls() {
    platform::Scene& scene = runtime_.scene();
    platform::GameObject& canvas = makeCanvas(scene, shell::kReplayCanvasName, kReplayCanvasOrder);
    catchers_.clear();
    const float count = static_cast<float>(kControls);
    const float width = count * kControlWidth + (count - 1) * kControlGap;
    for (int i = 0; i < kControls; ++i) {
        const char* name =
            i < kPause
                ? shell::kReplaySpeedButtonNames[i]
                : (i == kPause ? shell::kReplayPauseButtonName
                               : (i == kRestart ? shell::kReplayRestartButtonName : shell::kReplayMenuButtonName));
        const float x = -width / 2 + kControlWidth / 2 + static_cast<float>(i) * (kControlWidth + kControlGap);
        Image& back = makeImage(canvas, name, Placement{{0.5f, 1.0f}, {x, kBarTop}, {kControlWidth, kControlHeight}},
                                stone(), "", 18.0f);
        makeText(back.gameObject(), std::string(name) + "Text", Placement{{0.5f, 0.5f}, {0, 0}, {kControlWidth, 60}},
                 kCaptions[i], 32, words());
        controls_[static_cast<size_t>(i)] = back.getComponent<RectTransform>();
        catchers_.emplace_back(&back);
    }
    // The speed on a dark plate, readable over the grass.
    Image& plate = makeImage(canvas, "ReplaySpeedPlate", Placement{{0.5f, 1.0f}, {0, kBarTop - 96}, {420, 64}},
                             rgba(0x0E1A14E0), "", 16.0f);
    plate.raycastTarget = false;
    speedLabel_ = &makeText(plate.gameObject(), shell::kReplaySpeedLabelName,
                            Placement{{0.5f, 0.5f}, {0, 0}, {420, 56}}, "", 34, words());
}

void ReplayWatch::letTheBattleSeeControls(bool seen) {
    // While the battle's frames run the controls take no taps, so the recorded taps land on
    // the battle exactly as they did; the viewer's are read by the watch itself.
    for (auto& catcher : catchers_)
        if (catcher) catcher->raycastTarget = seen;
}

void ReplayWatch::readViewer() {
    using platform::Input;
    std::vector<Input::Injected> events = std::move(viewer_);
    viewer_.clear();
    for (const Input::Injected& e : events) {
        if (e.kind == Input::Injected::Kind::kWheel) continue;
        if (e.kind == Input::Injected::Kind::kKey) {
            if (!e.down) continue;
            for (size_t i = 0; i < std::size(kReplaySpeeds); ++i)
                if (e.key == std::to_string(i + 1)) act(static_cast<int>(i));
            if (e.key == kPauseKey) act(kPause);
            if (e.key == kRestartKey) act(kRestart);
            if (e.key == kBackKey) act(kMenu);
            continue;
        }
        if (e.event == Input::PointerEvent::Move || (!e.isMouse && e.fingerId != 0)) continue;
        // The viewer's screen may differ from the one the battle was played on, which the battle
        // is laid out for while it is watched: the point is taken onto that screen.
        const glm::vec2 scale{static_cast<float>(platform::Screen::width()) / static_cast<float>(screenWidthBefore_),
                              static_cast<float>(platform::Screen::height()) / static_cast<float>(screenHeightBefore_)};
        const glm::vec2 at = e.position * scale;
        int under = -1;
        for (int i = 0; i < kControls; ++i)
            if (controls_[static_cast<size_t>(i)] && controls_[static_cast<size_t>(i)]->screenRect().contains(at))
                under = i;
        if (e.event == Input::PointerEvent::Down)
            pressed_ = under;
        else if (under >= 0 && under == pressed_)
            act(under);
        if (e.event == Input::PointerEvent::Up) pressed_ = -1;
    }
}

void ReplayWatch::act(int control) {
    if (control <= kSpeedFour) {
        speed_ = control;
        held_ = false;
    } else if (control == kPause) {
        held_ = !held_;
    } else if (control == kRestart) {
        restartAsked_ = true;
        held_ = false;
    } else if (control == kMenu) {
        endAsked_ = true;
    }
    runtime_.setPlaybackSpeed(held_ ? 0.0 : kReplaySpeeds[speed_]);
    showSpeed();
}

void ReplayWatch::showSpeed() {
    runtime_.setPlaybackSpeed(held_ ? 0.0 : kReplaySpeeds[speed_]);
    for (int i = 0; i < kControls; ++i) {
        auto& rect = controls_[static_cast<size_t>(i)];
        if (!rect) continue;
        auto* picture = rect->gameObject().getComponent<Image>();
        const bool lit = (i == speed_ && !held_) || (i == kPause && held_);
        if (picture) picture->color = lit ? chosen() : stone();
    }
    if (speedLabel_)
        speedLabel_->setText(held_ ? std::string("Replay held") : fmt::format("Replay at {}", kCaptions[speed_]));
}

}  // namespace app
