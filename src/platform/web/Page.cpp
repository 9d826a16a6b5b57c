/*
 * Carries calls between the game and the page's script: reports go out through Module.page, and
 * the browser's frame callback comes in through onBrowserFrame(). Without a page the reports are
 * dropped, though showMessage() still logs. runFrames() needs the page, since each frame first
 * asks it whether the game is held.
 */
#include "platform/web/Page.h"

#include <emscripten.h>

#include <utility>

#include "platform/core/Log.h"

namespace platform::web {
namespace {

// The page's script (page/loader.js) keeps its state in Module.page; under Node there is none.
EM_JS(int, pageExists, (), { return typeof window != 'undefined' && Module.page ? 1 : 0; });
EM_JS(int, pageHoldsGame, (), { return Module.page.holdsGame() ? 1 : 0; });
EM_JS(void, pageFirstFrame, (), { Module.page.firstFrameShown(); });
EM_JS(void, pageMessage, (const char* text), { Module.page.showMessage(UTF8ToString(text)); });
EM_JS(void, pageRunEnded, (int status), { Module.page.runEnded(status); });
// Has its own fallback, so runningSeconds() works without an inPage() test.
EM_JS(double, pageRunningMs, (), { return Module.page ? Module.page.runningMs() : performance.now(); });

struct Loop {
    std::function<bool()> frame;
    std::function<void()> end;
};

void onBrowserFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (pageHoldsGame()) return;
    if (loop->frame()) return;
    // Cancelled before end() runs, so no further frame is scheduled.
    emscripten_cancel_main_loop();
    loop->end();
}

}  // namespace

bool inPage() { return pageExists() != 0; }

void runFrames(std::function<bool()> frame, std::function<void()> end) {
    static Loop loop;  // lives as long as the page
    loop = Loop{std::move(frame), std::move(end)};
    // 0 paces frames by requestAnimationFrame; true leaves by a throw, so code after this call
    // never runs.
    emscripten_set_main_loop_arg(onBrowserFrame, &loop, 0, true);
}

void firstFrameShown() {
    if (inPage()) pageFirstFrame();
}

void showMessage(const std::string& text) {
    platform::log(text);
    if (inPage()) pageMessage(text.c_str());
}

void runEnded(int status) {
    if (inPage()) pageRunEnded(status);
}

double runningSeconds() { return pageRunningMs() / 1000.0; }

}  // namespace platform::web
