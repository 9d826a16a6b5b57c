#include "app/RunEnd.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/UnsavedProgress.h"
#include "platform/store/SettingsStore.h"

namespace app {

int takeFinalScreenshot(const Options& options, const std::function<std::string(const std::string&)>& screenshot,
                        int status) {
    if (options.screenshot.empty()) return status;
    const std::string err = screenshot(options.screenshot);
    if (err.empty()) return status;
    platform::log(err);
    return status ? status : 1;
}

int closeStore(platform::SettingsStore& store, int status) {
    // What the game still holds unsaved gets its last try; what that cannot write is lost.
    std::vector<std::string> lost = platform::runLastSaves();
    if (const std::size_t values = store.close(); values > 0)
        lost.push_back(fmt::format("{} values were lost", values));
    for (const std::string& line : lost) {
        platform::warn("progress could not be saved: " + line);
        status = kStatusProgressLost;
    }
    return status;
}

}  // namespace app
