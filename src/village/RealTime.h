#pragma once
// The real-time clock of the village: seconds of the device's calendar date, through the engine's
// clock (the wall clock in play, the simulated clock in tests). Collectors produce on it and the
// barracks stamp their trainings with it, so production goes on while the game is paused or
// closed and a jump of the date is a jump of production.
#include <chrono>

#include "platform/core/Time.h"

namespace village {

// Seconds of the calendar date now (a double: a float cannot hold today's date to the second).
inline double RealTimeNow() { return std::chrono::duration<double>(platform::Time::now().time_since_epoch()).count(); }

}  // namespace village
