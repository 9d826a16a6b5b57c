#pragma once
// The game's clock in a browser's page: the page's running time, which stands still while the
// page is hidden (another app, the screen off) or holds the game (a phone held upright), so the
// game resumes where it was instead of leaping ahead. The calendar is the device's.
#include "platform/core/Clock.h"

namespace platform::web {

class PageClock final : public Clock {
public:
    // Starts at the page's running time now.
    PageClock();
    double seconds() const override;
    std::chrono::system_clock::time_point now() const override;

private:
    double start_;
};

}  // namespace platform::web
