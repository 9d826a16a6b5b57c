// Frames per second and draw calls of the main menu drawn at the phone's 2400 x 1080 in an
// offscreen window (Mesa's software OpenGL ES on a build machine; a phone's GPU does far better),
// at each rendering quality.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "OffscreenDisplay.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/gfx/Display.h"
#include "platform/render/SceneView.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Screen.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

void BM_MenuFrame2400x1080(benchmark::State& state) {
    const auto quality = static_cast<gfx::RenderQuality>(state.range(0));
    auto display = bench_support::openOffscreen(state, "brambleguard-bench-menu", quality);
    if (!display) return;
    const auto dir = std::filesystem::temp_directory_path() / "brambleguard-bench-menu";
    scenes::registerAll();
    Runtime rt;
    SceneView view(rt, *display);
    if (!bench_support::startDrawing(state, view)) return;
    rt.loadSceneNow("Main Menu");
    for (int i = 0; i < 300; ++i) rt.step();  // past the splash
    bench_support::drawFrames(state, rt, *display, view);
    std::filesystem::remove_all(dir);
}
// The argument: samples a pixel (the rendering quality: off, 2x, 4x).
BENCHMARK(BM_MenuFrame2400x1080)
    ->Arg(0)
    ->Arg(2)
    ->Arg(4)
    ->ArgName("samples")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
