#pragma once
// The game's window: an SDL window in landscape with an OpenGL ES 3.0 context, the source of
// touches, mouse, keys and text (handed to platform::Input), and screenshots. With the environment
// variable SDL_VIDEODRIVER=offscreen it runs without any display and still draws for real (Mesa
// gives an ES context through EGL), so screenshots work on a build machine.
#include "platform/gfx/Image.h"
#include "platform/gfx/RenderQuality.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace platform::gfx {

class FramePacer;

struct DisplayOptions {
    int width = 1200;
    int height = 540;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
    int msaaSamples = samplesOf(kDefaultRenderQuality);  // 0 for none; none when the driver refuses
    std::string title = "Brambleguard";
};

class Display {
public:
    // Opens the window and its context; nullptr (with a log line saying why) when it cannot.
    static std::unique_ptr<Display> open(const DisplayOptions& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Hands every waiting event to platform::Input; false once the window was asked to close.
    bool pollEvents();
    // Shows the drawn frame (writes a requested screenshot first).
    void present();
    // The frames the GPU is still working on (see FramePacer.h); the renderer keeps it.
    FramePacer& pacer() { return *pacer_; }

    // The drawing surface in pixels (what positions of touches and the 2D layer are measured in).
    glm::ivec2 size() const;
    // The window in screen points (differs from size() on high-density screens).
    glm::ivec2 windowSize() const;
    bool closeRequested() const { return closeRequested_; }
    // Forgets a request to close (the game asked the player and they chose to stay).
    void cancelClose() { closeRequested_ = false; }

    // Reads the picture drawn so far in the back buffer (call before present()).
    Image capture() const;
    // Writes the back buffer as drawn so far to a PNG now; false (logged) on failure.
    bool saveScreenshot(const std::string& path) const;
    // Writes the next presented frame to a PNG (for requests made between frames).
    void requestScreenshot(const std::string& path) { pendingShot_ = path; }
    // The outcome of the last requested screenshot: true written, false failed, nothing pending.
    std::optional<bool> lastScreenshotResult() const { return lastShotOk_; }

    // Turns the on-screen keyboard / text events on while an input field is being edited.
    void setTextInput(bool on);
    // Name of the video driver in use ("x11", "wayland", "offscreen", "android").
    std::string driverName() const;

private:
    Display() = default;
    void handle(const SDL_Event& e);
    int fingerSlot(int64_t touchId, int64_t sdlFinger, bool allocate);
    glm::vec2 mouseToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    std::unique_ptr<FramePacer> pacer_;
    std::map<std::pair<int64_t, int64_t>, int> fingers_;  // SDL finger -> small finger id
    std::optional<std::string> pendingShot_;
    std::optional<bool> lastShotOk_;
};

// The name platform::Input uses for an SDL key, or "" when the game has no name for it.
std::string keyName(int sdlKeycode);

}  // namespace platform::gfx
