#pragma once
// Where time comes from. Play uses the wall clock; tests and headless runs use a simulated clock
// that only moves when it is told to, so the same input gives the same frames.
#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made; never goes backwards.
    virtual double seconds() const = 0;
    // The calendar date and time of the device (what the game's timed prizes compare against).
    virtual std::chrono::system_clock::time_point now() const = 0;
};

// The real clock of the machine.
class WallClock final : public Clock {
public:
    WallClock();
    double seconds() const override;
    std::chrono::system_clock::time_point now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that advances only when told: one fixed frame at a time in headless runs, or a jump of
// the calendar date in tests ("26 hours later").
class SimulatedClock final : public Clock {
public:
    // The calendar starts at 2026-01-01 12:00:00 UTC unless set.
    SimulatedClock();
    double seconds() const override { return seconds_; }
    std::chrono::system_clock::time_point now() const override;

    void advance(double seconds) { seconds_ += seconds; }
    // Moves only the calendar, as when the player comes back to the game a day later.
    void jumpDate(std::chrono::seconds by) { dateOffset_ += by; }
    void setDate(std::chrono::system_clock::time_point date);

private:
    double seconds_ = 0.0;
    std::chrono::system_clock::time_point dateStart_;
    std::chrono::seconds dateOffset_{0};
};

}  // namespace platform
