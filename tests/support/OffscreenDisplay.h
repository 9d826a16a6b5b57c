#pragma once
// The offscreen window the drawing tests look at the game through: a fixed-size window without
// vsync, and the screen size set to it. Empty when no OpenGL ES context can be made here (the
// test then skips).
#include <memory>

#include "platform/gfx/Display.h"
#include "platform/ui/Screen.h"

namespace testing_support {

inline std::unique_ptr<platform::gfx::Display> openOffscreenDisplay(int width, int height) {
    platform::gfx::DisplayOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.resizable = false;
    auto display = platform::gfx::Display::open(options);
    if (display) platform::Screen::setSize(display->size().x, display->size().y);
    return display;
}

}  // namespace testing_support
