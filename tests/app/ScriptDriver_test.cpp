// The script driver on a bare game: what happens once the game has ended, and waits that must end.
#include "app/ScriptDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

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
    EXPECT_EQ(r.out, "ok\nok\nerror: the game has ended\nerror: the game has ended\nerror: the game has ended\n"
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

}  // namespace
