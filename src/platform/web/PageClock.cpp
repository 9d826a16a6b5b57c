/*
 * Subtracts the running time saved at construction, so seconds() starts near zero, while now()
 * advances even during holds.
 */
#include "platform/web/PageClock.h"

#include "platform/web/Page.h"

namespace platform::web {

PageClock::PageClock() : start_(runningSeconds()) {}

double PageClock::seconds() const { return runningSeconds() - start_; }

std::chrono::system_clock::time_point PageClock::now() const { return std::chrono::system_clock::now(); }

}  // namespace platform::web
