/*
 * Passes the game's requests to the device through the installed bridge, and the move to the
 * background on to the listeners. The bridge, the filter and the listener list are function-local
 * statics, each built on first use and shared by all callers. enterBackground asks the filter
 * first and then calls the listeners in the order added.
 */
#include "platform/core/Application.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {
Application::Bridge& bridge() {
    static Application::Bridge b;
    return b;
}

struct BackgroundListener {
    int id;
    std::function<void()> call;
};
std::vector<BackgroundListener>& backgroundListeners() {
    static std::vector<BackgroundListener> listeners;
    return listeners;
}
std::function<bool()>& backgroundFilter() {
    static std::function<bool()> filter;
    return filter;
}
}  // namespace

void Application::setBackgroundFilter(std::function<bool()> filter) { backgroundFilter() = std::move(filter); }

void Application::enterBackground() {
    // The filter is tested before it is called, since calling an empty std::function throws.
    if (backgroundFilter() && backgroundFilter()()) return;
    // (copied: a listener may add or remove listeners)
    const std::vector<BackgroundListener> now = backgroundListeners();
    // A listener removed during this loop is still called this once, and one added waits for the
    // next enterBackground.
    for (const BackgroundListener& l : now) l.call();
}

int Application::addBackgroundListener(std::function<void()> listener) {
    static int nextId = 0;
    // Ids start at 1 and are not handed out again, so a stale id can't remove a later listener.
    backgroundListeners().push_back({++nextId, std::move(listener)});
    return nextId;
}

void Application::removeBackgroundListener(int id) {
    auto& ls = backgroundListeners();
    std::erase_if(ls, [id](const BackgroundListener& l) { return l.id == id; });
}

void Application::setBridge(Bridge b) { bridge() = std::move(b); }

void Application::OpenURL(const std::string& url) {
    log("open url: " + url);
    if (bridge().openUrl && !bridge().openUrl(url)) log("the link could not be opened: " + url);
}

void Application::ShareText(const std::string& chooserTitle, const std::string& text) {
    log(chooserTitle + ": " + text);
    if (bridge().setClipboard && !bridge().setClipboard(text)) log("the text could not be put on the clipboard");
}

void Application::Quit() {
    if (Runtime* rt = Runtime::current()) rt->requestQuit();
}

}  // namespace platform
