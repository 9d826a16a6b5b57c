#pragma once
// The offscreen window the drawing benchmarks draw in: 2400 x 1080 without vsync, the data
// folder in a temporary folder of its own, the screen size set to the window's. Empty (and the
// benchmark skipped with the reason) when there is no OpenGL ES context.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/RenderQuality.h"
#include "platform/render/SceneView.h"
#include "platform/ui/Screen.h"

namespace bench_support {

inline std::unique_ptr<platform::gfx::Display> openOffscreen(
    benchmark::State& state, const std::string& folder,
    platform::gfx::RenderQuality quality = platform::gfx::kDefaultRenderQuality) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::logsink::setEchoToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    platform::files::setDataDir(dir);
    platform::gfx::DisplayOptions options;
    options.width = 2400;
    options.height = 1080;
    options.vsync = false;
    options.msaaSamples = platform::gfx::samplesOf(quality);
    auto display = platform::gfx::Display::open(options);
    if (!display) {
        state.SkipWithError("no OpenGL ES context");
        return nullptr;
    }
    platform::Screen::setSize(display->size().x, display->size().y);
    return display;
}

// Starts drawing the runtime's scenes into the window; false (and the benchmark skipped) when the
// renderer cannot start.
inline bool startDrawing(benchmark::State& state, platform::SceneView& view) {
    if (view.init()) return true;
    state.SkipWithError("the renderer cannot start");
    return false;
}

// The measured loop of a drawing benchmark: one frame stepped and shown per iteration, then the
// frames per second and the last frame's draw calls and triangles as counters.
inline void drawFrames(benchmark::State& state, platform::Runtime& rt, platform::gfx::Display& display,
                       const platform::SceneView& view) {
    for (auto _ : state) {
        rt.step();
        display.present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = view.stats().drawCalls;
    state.counters["triangles"] = view.stats().triangles;
    state.counters["samples"] = platform::gfx::gl::contextSamples();
}

}  // namespace bench_support
