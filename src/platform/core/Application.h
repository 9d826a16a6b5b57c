#pragma once
// What the game asks of the device: open a link, share a text, quit.
// In a headless run links and shares are only written to the log.
#include <functional>
#include <string>

namespace platform {

class Application {
public:
    // Opens a link with the system's handler (the store app for "market://" links on a phone).
    static void OpenURL(const std::string& url);
    // Offers a text to other apps. On a desktop it goes to the clipboard (and the log).
    static void ShareText(const std::string& chooserTitle, const std::string& text);
    // Ends the application at the end of the current frame.
    static void Quit();

    // How links and shares reach the device; set by the window layer. Unset: log only.
    struct Bridge {
        std::function<bool(const std::string& url)> openUrl;
        std::function<bool(const std::string& text)> setClipboard;
    };
    static void setBridge(Bridge bridge);
};

}  // namespace platform
