// The runner side game: a whole match headless from the start to the end of the road (the
// runner sent on whenever the pause panel stops it), counted in simulated seconds per wall-clock
// second; and one frame of the runner drawn at the phone's 2400 x 1080 in an offscreen window
// (Mesa's software OpenGL ES on a build machine; a phone's GPU does far better), with its draw
// calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "OffscreenDisplay.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "platform/gfx/Display.h"
#include "platform/render/SceneView.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "runner/CubeMatchManager.h"
#include "runner/MainPlayer.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

// Plays one match to its result; the game seconds it took.
double playMatch(Runtime& rt) {
    rt.loadSceneNow("Runner");
    rt.step();
    const double start = Time::state().time;
    auto* manager = rt.scene().findObjectOfType<runner::CubeMatchManager>();
    auto* player = rt.scene().findObjectOfType<runner::MainPlayer>();
    for (int frame = 0; frame < 60 * 600; ++frame) {
        rt.step();
        if (manager->canvasResultFinal->gameObject().activeSelf()) break;
        if (manager->canvasResult->gameObject().activeSelf() && manager->canvasResult->isShown()) player->resumePlay();
    }
    return Time::state().time - start;
}

void BM_RunnerMatchHeadless(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    Random::InitState(7);
    Screen::setSize(1200, 540);
    SettingsStore store;  // memory only
    PlayerPrefs::ScopedUse binding{&store};
    scenes::registerAll();
    Runtime rt;
    double simulated = 0.0;
    for (auto _ : state) {
        simulated += playMatch(rt);
        logsink::takeNew();
    }
    state.counters["simSecondsPerSecond"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["matchSeconds"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunnerMatchHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunnerFrame2400x1080(benchmark::State& state) {
    auto display = bench_support::openOffscreen(state, "brambleguard-bench-runner");
    if (!display) return;
    const auto dir = std::filesystem::temp_directory_path() / "brambleguard-bench-runner";
    SettingsStore store;
    PlayerPrefs::ScopedUse binding{&store};
    scenes::registerAll();
    Runtime rt;
    SceneView view(rt, *display);
    if (!bench_support::startDrawing(state, view)) return;
    rt.loadSceneNow("Runner");
    // Twenty seconds in: the whole road laid out ahead, cubes and coins coming.
    for (int i = 0; i < 60 * 20; ++i) rt.step();
    bench_support::drawFrames(state, rt, *display, view);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RunnerFrame2400x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
