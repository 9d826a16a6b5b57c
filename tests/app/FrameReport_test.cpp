// The last frame's statistics: the counts taken from the drawing, the wait for the GPU kept out
// of the drawing time, the line's stable wording, and `stats` answering them in a script.
#include "app/FrameReport.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "platform/core/Runtime.h"
#include "platform/gfx/Renderer.h"

namespace {

// No two figures are equal, so a pair swapped in the line would show. The times also pin the
// rounding to three decimals: 0.2104 is written as 0.210 and 1.3021 as 1.302.
TEST(FrameReport, TheLineNamesEveryFigureInItsPlace) {
    app::FrameReport r;
    r.drawCalls = 32;
    r.triangles = 4468;
    r.drawn = 118;
    r.culled = 4;
    r.textureUploads = 1;
    r.update = 0.2104;
    r.physics = 1.5;
    r.navigation = 0.25;
    r.animation = 0.125;
    r.drawing = 1.3021;
    r.gpuWait = 12.0;
    r.other = 0.05;
    EXPECT_EQ(app::describe(r),
              "draws 32 triangles 4468 drawn 118 culled 4 uploads 1 update 0.210 physics 1.500 navigation 0.250 "
              "animation 0.125 drawing 1.302 wait 12.000 other 0.050");
}

TEST(FrameReport, CountsComeFromTheDrawingAndAreZeroWithoutAWindow) {
    platform::Runtime rt;
    // Switched on before the frames run, since the report describes a frame that has already
    // passed.
    rt.setProfiling(true);
    rt.runFrames(3);
    platform::gfx::FrameStats drawing;
    drawing.drawCalls = 7;
    drawing.triangles = 900;
    drawing.objects = 20;
    drawing.culled = 6;
    drawing.textureUploads = 2;
    // Given in seconds, while the report holds milliseconds: 0.004 must come out as 4.0.
    drawing.gpuWait = 0.004;
    const app::FrameReport r = app::lastFrameReport(rt, &drawing);
    EXPECT_EQ(r.drawCalls, 7);
    EXPECT_EQ(r.triangles, 900);
    EXPECT_EQ(r.drawn, 14) << "the objects drawn are those handed over less those left out";
    EXPECT_EQ(r.culled, 6);
    EXPECT_EQ(r.textureUploads, 2);
    EXPECT_DOUBLE_EQ(r.gpuWait, 4.0);
    // With a wait of 4 ms and nothing drawn, exactly 0 shows that the wait is neither counted as
    // drawing nor able to push the figure below zero.
    EXPECT_EQ(r.drawing, 0.0) << "no scene view drew here: the wait is not drawing time";
    // A null pointer stands for a run without a window: the drawing's figures fall to zero, while
    // the update time still comes from the runtime.
    const app::FrameReport headless = app::lastFrameReport(rt, nullptr);
    EXPECT_EQ(headless.drawCalls, 0);
    EXPECT_EQ(headless.gpuWait, 0.0);
    EXPECT_GE(headless.update, 0.0);
}

TEST(FrameReport, AScriptAsksForTheLastFrame) {
    platform::Runtime rt;
    std::ostringstream out;
    app::ScriptDriver driver(rt, out);
    std::istringstream in("frames 2\nstats\n");
    EXPECT_TRUE(driver.run(in));
    // The first "ok" answers `frames 2`, the second begins the answer to `stats`. The counts are
    // literal zeros because nothing is drawn here; the times vary from run to run, so only their
    // form with three decimals is fixed. regex_match must cover the whole output, so an extra line
    // fails too.
    const std::regex line(
        "ok\nok draws 0 triangles 0 drawn 0 culled 0 uploads 0 update [0-9]+\\.[0-9]{3} physics [0-9]+\\.[0-9]{3} "
        "navigation [0-9]+\\.[0-9]{3} animation [0-9]+\\.[0-9]{3} drawing [0-9]+\\.[0-9]{3} wait [0-9]+\\.[0-9]{3} "
        "other [0-9]+\\.[0-9]{3}\n");
    EXPECT_TRUE(std::regex_match(out.str(), line)) << out.str();
}

TEST(FrameReport, TheCornerNeedsAWindow) {
    struct Case {
        std::vector<const char*> args;
        bool stats;
        bool refused;
    };
    // The refused pair comes in both orders, so the options can only be judged together, whichever
    // is read first. In those rows the stats column is not compared.
    const Case cases[] = {
        {{"brambleguard"}, false, false},
        {{"brambleguard", "--stats"}, true, false},
        {{"brambleguard", "--stats", "--frames", "10"}, true, false},
        {{"brambleguard", "--stats", "--headless"}, true, true},
        {{"brambleguard", "--headless", "--stats"}, true, true},
    };
    for (const Case& c : cases) {
        // parseOptions takes writable pointers as main does, hence the cast. They point at string
        // literals, so it must not write through them, and no null entry ends the array: the count
        // alone bounds it.
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        const app::ParseResult r = app::parseOptions(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(!r.error.empty(), c.refused) << c.args.size();
        if (!c.refused) {
            EXPECT_EQ(r.options.stats, c.stats);
        }
    }
}

}  // namespace
