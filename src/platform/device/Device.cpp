/*
 * Wraps SDL's calls for the user folder, links and the clipboard, turning its null or nonzero
 * results into an error text or false.
 */
#include "platform/device/Device.h"

#include <SDL2/SDL.h>

namespace platform::device {

std::string userDataFolder(std::string& error) {
    char* pref = SDL_GetPrefPath("Brambleguard", "brambleguard");
    if (!pref) {
        error = "no data folder could be found; give one with --data-dir";
        return {};
    }
    // Copied before the buffer goes back to SDL, which must free what it allocated.
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

Application::Bridge bridge() {
    return {[](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
            [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }};
}

}  // namespace platform::device
