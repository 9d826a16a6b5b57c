#pragma once
// The real-time clock of the village: monotonic seconds since the game started, through the
// engine's clock (the machine's steady clock in play, the simulated clock in tests). Collectors
// produce on it and the barracks stamp their trainings with it, so production goes on while the
// game is held (slowed, paused or stalled), yet the device's calendar date plays no part: moving
// the date forward pays nothing early and moving it back stalls nothing.
//
// The clock starts afresh with the game. Nothing read from it is stored: each load of the home
// village starts every collector's period anew and a restart ends every training, so a restart
// neither pays for the time the game was closed nor loses a period already running elsewhere.
#include <chrono>

#include "platform/core/Runtime.h"

namespace village {

// Seconds of real time since the game started (a double, so that a long session keeps its
// fractions of a second).
inline double RealTimeNow() {
    if (platform::Runtime* runtime = platform::Runtime::current()) return runtime->clock().seconds();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace village
