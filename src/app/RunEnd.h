#pragma once
// The end of a run, the same in a window, headless and in a browser's page: the screenshot the
// command line asked for, and the store closed with what it could not save reported.
#include <functional>
#include <string>

#include "app/Options.h"

namespace platform {
class SettingsStore;
}

namespace app {

// The exit status of a run whose values written while running could not all be saved.
inline constexpr int kStatusProgressLost = 4;

// Writes the screenshot of --screenshot, when asked for, with `screenshot` (an error text, empty
// on success); a failure is logged and turns a run that succeeded into status 1. Returns the status.
int takeFinalScreenshot(const Options& options, const std::function<std::string(const std::string&)>& screenshot,
                        int status);
// Closes the store; values it could not save are logged and the status becomes
// kStatusProgressLost. Returns the status.
int closeStore(platform::SettingsStore& store, int status);

}  // namespace app
