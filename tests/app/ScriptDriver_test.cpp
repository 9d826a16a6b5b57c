// The script driver on a bare game: what happens once the game has ended, and waits that must end.
#include "app/ScriptDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"

namespace {

using platform::Time;

struct ScriptRun {
    bool allOk;
    std::string out;
};

ScriptRun runScript(platform::Runtime& rt, const std::string& script) {
    std::ostringstream out;
    std::istringstream in(script);
    app::ScriptDriver driver(rt, out);
    const bool ok = driver.run(in);
    return {ok, out.str()};
}

// After quit every further command answers that the game has ended (comments and blank lines
// still answer nothing), and the run is not a success.
TEST(ScriptDriver, EveryCommandAfterQuitAnswersThatTheGameHasEnded) {
    platform::Runtime rt;
    const ScriptRun r = runScript(rt, "frames 2\nquit\nscene\n\n# a comment\nhash extra\nwait 1\nquit\n");
    EXPECT_EQ(r.out,
              "ok\nok\nerror: the game has ended\nerror: the game has ended\nerror: the game has ended\n"
              "error: the game has ended\n");
    EXPECT_FALSE(r.allOk);
    EXPECT_TRUE(runScript(rt, "").allOk);
}

// The game quitting by itself (the window closed, the quit button) ends the running command at
// its frame, and the rest is refused.
TEST(ScriptDriver, TheGameQuittingByItselfEndsTheScript) {
    platform::Runtime rt;
    rt.requestQuit();
    const long long before = Time::frameCount();
    const ScriptRun r = runScript(rt, "frames 10000000\nscene\n");
    EXPECT_EQ(Time::frameCount(), before + 1);
    EXPECT_EQ(r.out, "ok\nerror: the game has ended\n");
    EXPECT_FALSE(r.allOk);
}

// A paused game's clock stands still; the wait ends after the same span of unscaled time.
TEST(ScriptDriver, AWaitInAPausedGameEnds) {
    platform::Runtime rt;
    Time::setTimeScale(0.0f);
    const double start = Time::state().unscaledTime;
    const ScriptRun r = runScript(rt, "wait 2\n");
    const double waited = Time::state().unscaledTime - start;
    Time::setTimeScale(1.0f);
    EXPECT_EQ(r.out, "ok\n");
    EXPECT_NEAR(waited, 2.0, 0.05);
}

// The largest accepted wait runs to its end (one day of game time, at a low frame rate).
TEST(ScriptDriver, TheLongestWaitEnds) {
    platform::Runtime rt;
    rt.setFrameRate(1.0);
    const double start = Time::state().time;
    const ScriptRun r = runScript(rt, "wait 86400\nwait 86400.5\n");
    EXPECT_EQ(r.out, "ok\nerror: wait needs a number of seconds from 0 to 86400\n");
    EXPECT_NEAR(Time::state().time - start, 86400.0, 1.0);
}

// clock moves the calendar date and nothing else: no frame runs, game time stands, and a run on
// the wall clock refuses it.
TEST(ScriptDriver, ClockMovesOnlyTheCalendar) {
    platform::Runtime rt;
    const auto date = rt.clock().now();
    const long long frames = Time::frameCount();
    const ScriptRun r = runScript(rt, "clock +93600\nclock +0\n");
    EXPECT_EQ(r.out, "ok\nok\n");
    EXPECT_EQ(rt.clock().now() - date, std::chrono::hours(26));
    EXPECT_EQ(Time::frameCount(), frames);
    platform::Runtime wall(std::make_unique<platform::WallClock>());
    EXPECT_EQ(runScript(wall, "clock +60\n").out, "error: the calendar moves only on the simulated clock\n");
}

// screenpos answers where a world point shows through the camera tagged "MainCamera", in script
// coordinates (from the top-left), and refuses when there is no such camera.
TEST(ScriptDriver, ScreenposProjectsThroughTheMainCamera) {
    platform::Runtime rt;
    platform::Screen::setSize(1200, 540);
    EXPECT_EQ(runScript(rt, "screenpos 0 0 10\n").out, "error: there is no main camera\n");
    platform::GameObject& object = rt.scene().createObject("Camera");
    auto* camera = object.addComponent<platform::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;  // 540 pixels show 10 units: 54 pixels a unit
    EXPECT_EQ(runScript(rt, "screenpos 0 0 10\n").out, "error: there is no main camera\n")
        << "an untagged camera is not the main one";
    object.setTag("MainCamera");
    const ScriptRun r = runScript(rt, "screenpos 0 0 10\nscreenpos 1 1 10\nscreenpos -2.5 -5 3\n");
    EXPECT_EQ(r.out, "ok 600.00 270.00\nok 654.00 216.00\nok 465.00 540.00\n");
    EXPECT_TRUE(r.allOk);
}

}  // namespace
