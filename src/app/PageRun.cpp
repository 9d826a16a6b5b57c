/*
 * Runs the game from the browser's frame callbacks in Emscripten builds. start() hands frame() and
 * end() to the page; frame() runs one script line or one game frame and says whether to go on, and
 * end() closes things down. scriptOk_ gathers script failures along the way, and end() turns it
 * into the exit status.
 */
#ifdef __EMSCRIPTEN__
#include "app/PageRun.h"

#include <iostream>
#include <istream>
#include <utility>

#include "app/RunEnd.h"
#include "platform/ads/AdvertService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"
#include "platform/web/Page.h"

namespace app {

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
        // Whether driver_ exists is what frame() tests to choose between a script and plain play.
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
            // execute() stands left of the && so that later lines still run after one has failed;
            // swapped, the first failure would skip the rest.
            scriptOk_ = driver_->execute(line) && scriptOk_;
            if (drawing_.drawEachFrame) drawing_.drawEachFrame(true);
            if (drawing_.drawNow) drawing_.drawNow();
        } else {
            more = false;
        }
    } else if (options_.frames && frames_ >= *options_.frames) {
        // With --frames 3 the calls that find frames_ at 0, 1 and 2 each step the game, and the
        // fourth ends the run. With 0 the first call ends it without a step.
        more = false;
    } else {
        stepFrame_();
        more = !runtime_.quitRequested();
    }
    if (++frames_ == 1) platform::web::firstFrameShown();
    return more;
}

void PageRun::end() {
    // Comes before the shutdown, while the runtime is still up. closeStore() takes this status and
    // returns the one the page is told.
    const int status = takeFinalScreenshot(options_, screenshot_, scriptOk_ ? 0 : 1);
    runtime_.shutdown();
    platform::ads::AdvertService::use(nullptr);
    platform::audio::AudioSystem::close();
    const int ended = closeStore(store_, status);
    std::cout.flush();
    platform::web::runEnded(ended);
}

}  // namespace app
#endif
