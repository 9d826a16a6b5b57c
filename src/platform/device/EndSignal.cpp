/*
 * The handler only sets a flag, which ordinary code polls through endSignalled().
 */
#include "platform/device/EndSignal.h"

#include <csignal>

namespace platform::device {
namespace {
// A type the language lets a signal handler write while the program reads it.
volatile std::sig_atomic_t endSignalCaught = 0;

extern "C" void onEndSignal(int) { endSignalCaught = 1; }
}  // namespace

void catchEndSignals() {
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool endSignalled() { return endSignalCaught != 0; }

}  // namespace platform::device
