/*
 * Logs link and share requests, then passes them to the callbacks of one shared Bridge; quitting
 * goes to the current Runtime.
 */
#include "platform/core/Application.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {
// Built on first use, so it exists however early setBridge() is called.
Application::Bridge& bridge() {
    static Application::Bridge b;
    return b;
}
}  // namespace

void Application::setBridge(Bridge b) { bridge() = std::move(b); }

void Application::OpenURL(const std::string& url) {
    log("open url: " + url);
    // An unset callback is skipped silently; only one that returns false adds a second log line.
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
