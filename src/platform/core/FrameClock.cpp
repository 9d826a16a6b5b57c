/*
 * Turns wall-clock readings into whole frames to run, carrying the fraction left over in owed_ to
 * the next call.
 */
#include "platform/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace platform {

FrameClock::FrameClock(double framesPerSecond) : frameSeconds_(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60.0)) {}

void FrameClock::restart(double wallSeconds) {
    lastWall_ = wallSeconds;
    owed_ = 0.0;
}

int FrameClock::framesDue(double wallSeconds, double speed) {
    const double passed = std::max(0.0, wallSeconds - lastWall_);
    lastWall_ = wallSeconds;
    if (speed <= 0.0) return 0;  // held: the time passed is not owed
    const double most = kMostFramesPerDisplay * std::max(1.0, speed);
    owed_ = std::min(owed_ + passed / frameSeconds_ * speed, most);
    // At 60 frames a second and speed 1, 0.025 s owes 1.5 frames: 1 runs and 0.5 stays. The 1e-9
    // lets a sum rounded just below a whole number count as that number.
    const double frames = std::floor(owed_ + 1e-9);
    owed_ = std::max(0.0, owed_ - frames);
    return static_cast<int>(frames);
}

}  // namespace platform
