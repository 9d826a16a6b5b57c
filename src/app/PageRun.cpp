#ifdef __EMSCRIPTEN__
#include "app/PageRun.h"

#include <fmt/format.h>

#include <iostream>
#include <istream>
#include <utility>

#include "platform/ads/AdvertService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"
#include "platform/web/Page.h"

namespace app {
namespace {
constexpr int kStatusProgressLost = 4;  // the exit status of a run whose progress was not all saved
}  // namespace

PageRun::PageRun(platform::Runtime& runtime, platform::SettingsStore& store, const Options& options,
                 std::istream& script, StepFrame stepFrame, Screenshot screenshot, Drawing drawing)
    : runtime_(runtime),
      store_(store),
      options_(options),
      script_(script),
      stepFrame_(std::move(stepFrame)),
      screenshot_(std::move(screenshot)),
      drawing_(std::move(drawing)) {}

void PageRun::start() {
    if (!options_.script.empty()) {
        ScriptDriver::Hooks hooks;
        hooks.stepFrame = stepFrame_;
        // The frame a screenshot waits for is drawn.
        hooks.screenshot = [this](const std::string& path) {
            if (drawing_.drawEachFrame) drawing_.drawEachFrame(true);
            std::string error = screenshot_(path);
            if (drawing_.drawEachFrame) drawing_.drawEachFrame(false);
            return error;
        };
        driver_ = std::make_unique<ScriptDriver>(runtime_, std::cout, hooks);
    }
    platform::web::runFrames([this] { return frame(); }, [this] { end(); });
}

// One line of a script at a frame (a line may run many frames of the simulated clock), else one
// frame of the game; false once the run is over.
bool PageRun::frame() {
    bool more = true;
    if (driver_) {
        std::string line;
        if (std::getline(script_, line)) {
            if (drawing_.drawEachFrame) drawing_.drawEachFrame(false);
            scriptOk_ = driver_->execute(line) && scriptOk_;
            if (drawing_.drawEachFrame) drawing_.drawEachFrame(true);
            if (drawing_.drawNow) drawing_.drawNow();
        } else {
            more = false;
        }
    } else if (options_.frames && frames_ >= *options_.frames) {
        more = false;
    } else {
        stepFrame_();
        more = !runtime_.quitRequested();
    }
    if (++frames_ == 1) platform::web::firstFrameShown();
    return more;
}

void PageRun::end() {
    int status = scriptOk_ ? 0 : 1;
    if (!options_.screenshot.empty()) {
        const std::string err = screenshot_(options_.screenshot);
        if (!err.empty()) {
            platform::log(err);
            status = status ? status : 1;
        }
    }
    runtime_.shutdown();
    platform::ads::AdvertService::use(nullptr);
    platform::audio::AudioSystem::close();
    if (const std::size_t lost = store_.close(); lost > 0) {
        platform::web::showMessage(fmt::format("progress could not be saved: {} values were lost", lost));
        status = kStatusProgressLost;
    }
    std::cout.flush();
    platform::web::runEnded(status);
}

}  // namespace app
#endif
