// Fixed frames on a wall clock: whatever the rhythm of the display frames, every frame covers
// exactly one frame of game time, a display frame runs the frames the wall clock asks and draws
// once, a pause (time scale 0) still runs frames while game time stands, and a replay's clock
// starts where a recorded match's stood, so the same frames take the same times to the last bit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace {

using platform::Time;

class HandClock final : public platform::Clock {
public:
    double seconds() const override { return now_; }
    std::chrono::system_clock::time_point now() const override { return {}; }
    double now_ = 50.0;
};

class Draws final : public platform::System {
public:
    void render() override { ++count; }
    int count = 0;
};

struct Played {
    std::vector<double> deltas;  // game seconds of each frame
    std::vector<double> times;   // game time after each frame
    int frames = 0, draws = 0, displayFramesThatRan = 0;
};

// Plays display frames after the given wall gaps on fixed frames from the start.
Played play(const std::vector<double>& gaps, float timeScale = 1.0f) {
    auto clock = std::make_unique<HandClock>();
    HandClock& wall = *clock;
    platform::Runtime runtime(std::move(clock));
    Draws draws;
    runtime.addSystem(&draws);
    runtime.setFixedFrames(true);
    Time::setTimeScale(timeScale);
    Played run;
    for (double gap : gaps) {
        wall.now_ += gap;
        const int frames = runtime.beginDisplayFrame();
        if (frames > 0) ++run.displayFramesThatRan;
        for (int i = 0; i < frames; ++i) {
            runtime.step(i + 1 == frames);
            run.deltas.push_back(Time::state().deltaTime);
            run.times.push_back(Time::state().time);
        }
        run.frames += frames;
    }
    run.draws = draws.count;
    runtime.removeSystem(&draws);
    Time::setTimeScale(1.0f);
    return run;
}

TEST(FixedFrames, EveryFrameIsOneFrameOfGameTimeAndEachDisplayFrameDrawsOnce) {
    const std::vector<double> gaps = {0.0161, 0.0172, 0.0049, 0.0333, 0.0167, 0.3, 0.0083, 0.0251, 0.0166, 0.001};
    const Played run = play(gaps);
    ASSERT_GT(run.frames, 0);
    for (double delta : run.deltas) EXPECT_NEAR(delta, 1.0 / 60.0, 1e-12);
    // A display frame that ran frames drew once; one that ran none drew nothing.
    EXPECT_EQ(run.draws, run.displayFramesThatRan);
    EXPECT_LT(run.draws, run.frames);  // the slow frames ran several frames and drew one
    EXPECT_LT(run.displayFramesThatRan, static_cast<int>(gaps.size()));  // the short gaps ran none
}

TEST(FixedFrames, APausedMatchRunsItsFramesWithTheGameTimeStanding) {
    const Played run = play({0.05, 0.05, 0.05}, 0.0f);
    EXPECT_GT(run.frames, 0);
    for (double time : run.times) EXPECT_EQ(time, 0.0);
}

// Two runs with different wall rhythms but the same number of frames take the same times, to the
// last bit, when the second starts its frame clock where the first stood.
TEST(FixedFrames, AReplaysClockStartsWhereTheRecordedOneStood) {
    auto wall = std::make_unique<HandClock>();
    HandClock& hand = *wall;
    platform::Runtime live(std::move(wall));
    hand.now_ += 7.3;
    live.step();  // some frames on the wall clock before the match
    live.step();
    live.setFixedFrames(true);
    const double startClock = live.frameClockSeconds();
    const Time::State startTime = Time::state();
    std::vector<double> recorded;
    for (int i = 0; i < 500; ++i) {
        live.step();
        recorded.push_back(Time::state().time);
    }
    live.shutdown();

    platform::Runtime replay;  // on the simulated clock
    replay.setFixedFrames(true);
    replay.startFrameClockAt(startClock);
    Time::state() = startTime;
    for (int i = 0; i < 500; ++i) {
        replay.step();
        ASSERT_EQ(Time::state().time, recorded[static_cast<size_t>(i)]) << "frame " << i;
    }
}

}  // namespace
