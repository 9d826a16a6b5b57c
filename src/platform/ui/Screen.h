#pragma once
// The size of the screen (or window) in pixels. Headless runs pretend to be a phone-shaped window.
namespace platform {

class Screen {
public:
    static int width();
    static int height();
    // Set by the window when it opens or changes size (and by tests).
    static void setSize(int width, int height);
};

}  // namespace platform
