#pragma once
// A replay watched inside the running game (no second process, so the browser has it too): the
// battle (or raid) is played again from its recorded start and hand, at 0.25x, 0.5x, 1x, 2x or 4x, held
// or started again with the controls over it, and left for the menu by its menu button or the
// back key. The viewer's own taps and keys go to those controls only; the battle sees nothing
// but the recorded hand. A watched replay changes nothing the player owns: the battle plays on a
// scratch settings store in memory for as long as it is watched, adverts stay away, the
// recorders are off, and the game's clocks, generator and screen are given back as they were. A
// raid also plays on a scratch data folder, so the village's own save file is left alone.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/BattleStartState.h"
#include "app/ReplayFile.h"
#include "app/WatchedRaid.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"

namespace platform::ui {
class Graphic;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace app {

class BattleRecorder;
class RaidRecorder;

class ReplayWatch final : public platform::System {
public:
    // Joins `runtime`'s frame; `recorder` and `raids` are turned off while a replay is watched.
    ReplayWatch(platform::Runtime& runtime, BattleRecorder* recorder, RaidRecorder* raids = nullptr);
    ~ReplayWatch() override;
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // Watches the battle from the end of this frame on (or the next display frame, outside one).
    void watch(Replay replay);
    // Watches the raid the same way; empty when it begins, else why it cannot be watched here.
    std::string watchRaid(RaidReplay replay);
    // True from the display frame the watch begins in until it ends.
    bool watching() const { return playing_; }
    // Once the watched battle reached its result: whether it ended in the recorded state (the
    // fingerprint of the match's own objects, or the raid's); nothing before (or after a restart).
    std::optional<bool> endedAsRecorded() const { return endedAsRecorded_; }

    void displayFrame(int frames) override;
    void frameEnd() override;

private:
    // The controls, in the order of their names (five speeds, pause, restart, menu).
    enum Control { kSpeedQuarter, kSpeedHalf, kSpeedOne, kSpeedTwo, kSpeedFour, kPause, kRestart, kMenu, kControls };

    static bool heard(const platform::Input::Injected& event, void* self);
    void begin();
    void end();
    void start();  // the battle from its first frame
    void buildControls();
    void readViewer();
    void act(int control);
    void showSpeed();
    void letTheBattleSeeControls(bool seen);
    void handOver();     // the recorded events before the next frame
    void checkResult();  // at the result: did it end as recorded?

    platform::Runtime& runtime_;
    bool asked() const { return asked_ || askedRaid_; }

    BattleRecorder* recorder_;
    RaidRecorder* raids_;
    std::optional<Replay> asked_;             // waiting for the next display frame
    std::optional<Replay> replay_;            // the one watched
    std::unique_ptr<WatchedRaid> askedRaid_;  // a raid waiting for the next display frame
    std::unique_ptr<WatchedRaid> raid_;       // the raid watched
    bool raidsRecordedBefore_ = false;
    bool playing_ = false;
    bool endAsked_ = false;
    bool restartAsked_ = false;
    std::unique_ptr<RecordedHand> hand_;
    long frame_ = 0;
    int framesThisDisplay_ = 0;
    int framesEnded_ = 0;
    bool handing_ = false;  // the watch's own injections pass to the battle
    int speed_ = kSpeedOne;
    bool held_ = false;
    std::vector<platform::Input::Injected> viewer_;  // the viewer's hand since the last display frame
    int pressed_ = -1;
    std::vector<platform::ObjectId> before_;  // the objects that lived before the battle began
    std::optional<bool> endedAsRecorded_;

    // The player's game while the replay plays, given back at its end.
    std::unique_ptr<platform::SettingsStore> scratch_;
    std::unique_ptr<platform::PlayerPrefs::ScopedUse> scratchUse_;
    platform::Time::State timeBefore_;
    uint64_t seedBefore_ = 0, drawnBefore_ = 0;
    bool motionBefore_ = false;
    int screenWidthBefore_ = 0, screenHeightBefore_ = 0;
    bool advertsBefore_ = true;
    std::pair<platform::Input::Listener, void*> listenerBefore_{nullptr, nullptr};

    std::array<platform::Ref<platform::ui::RectTransform>, kControls> controls_;
    std::vector<platform::Ref<platform::ui::Graphic>> catchers_;  // the controls' pictures that take taps
    platform::Ref<platform::ui::Text> speedLabel_;
};

}  // namespace app
