#pragma once
// One window with a drawing context shared by the drawing tests of this program (opened on first
// use; SDL_VIDEODRIVER=offscreen is set for every test, so no display is needed).
#include "platform/core/Log.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/Renderer.h"

#include <memory>

namespace testgfx {

struct Window {
    std::unique_ptr<platform::gfx::Display> display;
    std::unique_ptr<platform::gfx::Renderer> renderer;  // destroyed before the display

    ~Window() {
        renderer.reset();
        display.reset();
    }
};

// The window, or nullptr when this machine can make no OpenGL ES context at all.
inline Window* window() {
    static Window w;
    static bool tried = false;
    if (!tried) {
        tried = true;
        platform::gfx::DisplayOptions o;
        o.width = 640;
        o.height = 360;
        o.vsync = false;
        o.msaaSamples = 0;
        o.resizable = false;
        w.display = platform::gfx::Display::open(o);
        if (w.display) {
            w.renderer = std::make_unique<platform::gfx::Renderer>();
            if (!w.renderer->init()) {
                w.renderer.reset();
                w.display.reset();
            }
        }
    }
    return w.display ? &w : nullptr;
}

}  // namespace testgfx

#define REQUIRE_WINDOW()                                                                                \
    testgfx::Window* win = testgfx::window();                                                           \
    if (!win) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here (see the log for the reason)"; \
    do {                                                                                                \
    } while (0)
