/*
 * The wall clock measures elapsed time and calendar time with separate system clocks, while the
 * simulated one derives its calendar from its own seconds plus a start and an offset.
 */
#include "platform/core/Clock.h"

namespace platform {

WallClock::WallClock() : start_(std::chrono::steady_clock::now()) {}

double WallClock::seconds() const {
    // The steady clock ignores changes to the system's date.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::system_clock::time_point WallClock::now() const { return std::chrono::system_clock::now(); }

SimulatedClock::SimulatedClock() {
    // 2026-01-01 12:00:00 UTC
    dateStart_ = std::chrono::system_clock::time_point(std::chrono::seconds(1767268800));
}

std::chrono::system_clock::time_point SimulatedClock::now() const {
    auto elapsed =
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds_));
    return dateStart_ + dateOffset_ + elapsed;
}

void SimulatedClock::setDate(std::chrono::system_clock::time_point date) {
    // Takes off the seconds already run, since now() adds them back: at 10 seconds the start is
    // date - 10, so now() returns date.
    dateStart_ =
        date - std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds_));
    dateOffset_ = std::chrono::seconds(0);
}

}  // namespace platform
