#pragma once
// A window that shows a replay as it plays, at 0.25x, 0.5x, 1x, 2x or 4x (keys 1 to 5, 1x to
// start), with pause (space) and restart (r). The viewer's own taps and clicks never reach the
// battle: the replay's pointer events are the only ones it sees.
#include <chrono>
#include <memory>

#include "app/HeadlessBattle.h"

namespace platform {
class SceneView;
namespace gfx {
class Display;
}
}  // namespace platform

namespace app {

// The speeds a replay plays at, keys 1 to 5.
inline constexpr double kReplaySpeeds[] = {0.25, 0.5, 1.0, 2.0, 4.0};

class ReplayWindow final : public BattleWatcher {
public:
    ReplayWindow();
    ~ReplayWindow() override;

    // Opens the window at the size the match was played on (its taps are points of that
    // screen); false when none can be opened.
    bool open(int width, int height);
    // The frames a second the replay was played at (a battle's 60 unless set), which 1x shows.
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }
    // True when the viewer asked to watch the replay again from its start.
    bool restartAsked() const { return restart_; }
    // True when the viewer closed the window before the battle's end.
    bool closedEarly() const { return closedEarly_; }

    bool begin(platform::Runtime& runtime) override;
    bool afterFrame(long frame) override;
    void end(const BattleOutcome& outcome) override;

private:
    // Reads the window's events and the viewer's keys; false once the window is closed or a
    // restart is asked for.
    bool readViewer();

    std::unique_ptr<platform::gfx::Display> display_;
    std::unique_ptr<platform::SceneView> view_;
    double speed_ = 1.0;
    double frameRate_ = kBattleFrameRate;
    bool paused_ = false;
    bool restart_ = false;
    bool closedEarly_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace app
