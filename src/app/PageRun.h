#pragma once
// The run of the game in a browser's page: the page's frames drive what the desktop's loops do
// (play, a script a line at a frame, or a number of frames), and the end of the run closes the
// store and tells the page the exit status.
#ifdef __EMSCRIPTEN__
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/ScriptDriver.h"

namespace platform {
class Runtime;
class SettingsStore;
}  // namespace platform

namespace app {

class PageRun {
public:
    using StepFrame = std::function<void()>;
    using Screenshot = std::function<std::string(const std::string& path)>;
    // How a script line's frames are drawn: a line may run many frames of the simulated clock
    // in one browser frame, of which only the last can be seen, so they run without drawing
    // (drawEachFrame(false)) and the screen is drawn once after the line (drawNow). Empty
    // without a window.
    struct Drawing {
        std::function<void(bool on)> drawEachFrame;
        std::function<void()> drawNow;
    };

    // The run of these options, on this runtime and store; `script` is read when options.script
    // names one. Each must outlive the run (they do: start() does not return).
    PageRun(platform::Runtime& runtime, platform::SettingsStore& store, const Options& options, std::istream& script,
            StepFrame stepFrame, Screenshot screenshot, Drawing drawing);

    // Hands the run to the page's frames; does not return.
    void start();

private:
    bool frame();
    void end();

    platform::Runtime& runtime_;
    platform::SettingsStore& store_;
    const Options& options_;
    std::istream& script_;
    StepFrame stepFrame_;
    Screenshot screenshot_;
    Drawing drawing_;

    std::unique_ptr<ScriptDriver> driver_;
    bool scriptOk_ = true;
    long frames_ = 0;
};

}  // namespace app
#endif
