/*
 * Two signals share one handler that only sets a flag, which the program polls through
 * endSignalled; nothing here resets it.
 */
#include "platform/device/EndSignal.h"

#include <csignal>

namespace platform::device {
namespace {
// The type that C and C++ let a signal handler write while the interrupted code reads it.
volatile std::sig_atomic_t g_ended = 0;

extern "C" void onEndSignal(int) { g_ended = 1; }
}  // namespace

void catchEndSignals() {
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool endSignalled() { return g_ended != 0; }

}  // namespace platform::device
