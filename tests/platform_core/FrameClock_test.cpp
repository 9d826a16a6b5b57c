// The fixed-frame clock: a display frame runs the frames of the wall time since the last one,
// whatever the screen's rhythm, carries the part of a frame over, drops a stall beyond a few
// frames, and follows the playback speed (0 holds).
#include "platform/core/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* what;
    double speed;
    std::vector<double> gaps;  // wall seconds before each display frame
    std::vector<int> frames;   // frames each display frame runs
};

TEST(FrameClock, EachDisplayFrameRunsTheFramesTheWallClockAsks) {
    constexpr double f = 1.0 / 60.0;
    const Case cases[] = {
        {"a 60 Hz screen", 1.0, {f, f, f, f}, {1, 1, 1, 1}},
        {"a 30 Hz screen", 1.0, {2 * f, 2 * f}, {2, 2}},
        {"a 120 Hz screen", 1.0, {f / 2, f / 2, f / 2, f / 2}, {0, 1, 0, 1}},
        {"uneven frames carry their parts over", 1.0, {1.5 * f, 1.5 * f, 0.25 * f, 0.75 * f}, {1, 2, 0, 1}},
        {"a stall runs no more than four frames, and is not made up later", 1.0, {0.5, f, f}, {4, 1, 1}},
        {"at 4x a frame's time runs four frames", 4.0, {f, f}, {4, 4}},
        {"at 4x a stall runs no more than sixteen", 4.0, {1.0}, {16}},
        {"at 0.25x one display frame in four runs a frame", 0.25, {f, f, f, f, f, f, f, f}, {0, 0, 0, 1, 0, 0, 0, 1}},
        {"held, nothing runs and nothing is owed", 0.0, {f, 0.5, f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        platform::FrameClock clock(60.0);
        double wall = 1000.0;
        clock.restart(wall);
        std::vector<int> got;
        for (double gap : c.gaps) got.push_back(clock.framesDue(wall += gap, c.speed));
        EXPECT_EQ(got, c.frames) << c.what;
    }
}

// Over a long uneven run every frame of the wall time is run once, none lost and none twice.
TEST(FrameClock, OverALongRunTheFramesMatchTheWallTime) {
    platform::FrameClock clock(60.0);
    const double gaps[] = {0.0161, 0.0172, 0.0049, 0.0333, 0.0167, 0.0166, 0.0251, 0.0083};
    double wall = 12.5;
    clock.restart(wall);
    long frames = 0;
    for (int i = 0; i < 6000; ++i) frames += clock.framesDue(wall += gaps[i % 8]);
    EXPECT_NEAR(static_cast<double>(frames), (wall - 12.5) * 60.0, 1.0);
}

}  // namespace
