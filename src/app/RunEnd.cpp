/*
 * Settles a run's exit status from its last steps, the final screenshot and the closing of the
 * settings store, and logs what failed.
 */
#include "app/RunEnd.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace app {

int takeFinalScreenshot(const Options& options, const std::function<std::string(const std::string&)>& screenshot,
                        int status) {
    if (options.screenshot.empty()) return status;
    const std::string err = screenshot(options.screenshot);
    if (err.empty()) return status;
    platform::log(err);
    // An earlier failure keeps its status: 2 stays 2, 0 becomes 1.
    return status ? status : 1;
}

int closeStore(platform::SettingsStore& store, int status) {
    if (const std::size_t lost = store.close(); lost > 0) {
        platform::log(fmt::format("progress could not be saved: {} values were lost", lost));
        // Lost values outrank any status passed in.
        return kStatusProgressLost;
    }
    return status;
}

}  // namespace app
