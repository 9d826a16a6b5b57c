#pragma once
// What the game asks of the device (open a link, share a text, quit), and what the device tells
// the game (it goes to the background).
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

    // The game left the player's sight: its window lost the focus or was minimised, or the system
    // is sending it to the background (a phone's home key, a hidden browser page). The window
    // layer and the browser's page events call it; every listener hears it, in the order added.
    static void enterBackground();
    // Told first of the game leaving the player's sight (a replay watched holds itself); when it
    // returns true, the listeners are not told (the watched battle must not pause on its own).
    // An empty function: none.
    static void setBackgroundFilter(std::function<bool()> filter);
    // Adds a listener of enterBackground and returns its id, for removeBackgroundListener.
    static int addBackgroundListener(std::function<void()> listener);
    static void removeBackgroundListener(int id);
};

}  // namespace platform
