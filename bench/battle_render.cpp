// The battle drawn at the phone's 2400 x 1080 in an offscreen window (Mesa's software OpenGL ES on
// a build machine) at its fighter limit: each side kept at 32 fighters (the computer's spawns
// called until its side is full; the player's dial kept full and the next card of the bar tapped
// while its side has room), twenty seconds played before the frames are counted. Each iteration steps, draws and shows
// one frame. The CPU column is the main thread's time (the game, the scene view and the driver's work on that thread).
// Counters: frames per second, the last frame's draw calls and triangles, the fighters on the
// field, and the main thread's split (its CPU time in the step and in showing the frame, and the
// drawing's share of the step).
//
// With BENCH_SCREENSHOT=FILE the last frame is also written as a PNG, to compare the look.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "OffscreenDisplay.h"
#include "PlayerTaps.h"
#include "battle/AIPlayGame.h"
#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/RadialProgressBar.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

// The calling thread's CPU time, seconds.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr std::size_t kFighterLimit = battle::AIPlayGame::kMaxRedEntries;

// Spawns computer fighters until its side is full again.
void fillRedSide() {
    if (!battle::AIPlayGame::instance) return;
    for (int i = 0; i < 4 && battle::CardManager::Redcharacters.size() <= kFighterLimit; ++i)
        battle::AIPlayGame::instance->spawnEnemies();
}

// The player's side: the dial kept full, a card tapped while the side has room (a tap lifts the
// frame after it went down).
class BlueSide {
public:
    explicit BlueSide(Scene& scene) : taps_(scene) {
        GameObject* dial = scene.findWithTag(battle::kRadialProgressBarTag);
        dial_ = dial ? dial->getComponent<battle::RadialProgressBar>() : nullptr;
    }
    bool ready() const { return taps_.ready() && dial_; }
    void beforeFrame() {
        if (!ready()) return;
        dial_->level = battle::RadialProgressBar::kMaxLevel;
        if (!fingerDown_ && battle::CardManager::characters.size() > kFighterLimit) return;
        const long long before = taps_.taps;
        taps_.beforeFrame();
        fingerDown_ = taps_.taps != before;
    }

private:
    bench::PlayerTaps taps_;
    battle::RadialProgressBar* dial_ = nullptr;
    bool fingerDown_ = false;
};

void BM_BattleAtFighterLimit2400x1080(benchmark::State& state) {
    const std::string folder = "bg-bench-battle-render-" + std::to_string(::getpid());
    auto display = bench_support::openOffscreen(state, folder);
    if (!display) return;
    const auto dir = std::filesystem::temp_directory_path() / folder;
    {
        SettingsStore store;
        store.open((dir / "settings.sqlite").string());
        PlayerPrefs::ScopedUse use(&store);
        Random::InitState(7);
        scenes::registerAll();
        progression::ProfileDefaults::RunFirstRunPass();
        Runtime rt;
        SceneView view(rt, *display);
        if (!view.init()) {
            state.SkipWithError("the renderer could not start");
            return;
        }
        rt.loadSceneNow("Battle Arena2");
        rt.step();
        BlueSide player(rt.scene());
        if (!player.ready()) state.SkipWithError("the battle screen has no card bar or no dial");
        double stepCpu = 0.0, presentCpu = 0.0;
        auto frame = [&] {
            fillRedSide();
            player.beforeFrame();
            const double start = threadCpuSeconds();
            rt.step();
            const double stepped = threadCpuSeconds();
            display->present();
            stepCpu += stepped - start;
            presentCpu += threadCpuSeconds() - stepped;
        };
        for (int i = 0; i < 20 * 60; ++i) frame();
        stepCpu = presentCpu = 0.0;
        rt.setProfiling(true);
        for (auto _ : state) frame();
        // The main thread's time split: the frame's step (the game, then the scene view handing
        // the drawing to the driver) and the frame shown; of the step's wall time, the drawing's share.
        const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["stepCpu_ms"] = stepCpu * 1e3 / frames;
        state.counters["presentCpu_ms"] = presentCpu * 1e3 / frames;
        const FrameProfile& profile = rt.profile();
        double drawing = 0.0, systems = 0.0;
        for (const auto& [system, seconds] : profile.systems) {
            systems += seconds;
            if (dynamic_cast<const SceneView*>(system)) drawing += seconds;
        }
        state.counters["drawingShare"] = drawing / std::max(1e-9, systems + profile.gameLogic() + profile.destruction);
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = view.stats().drawCalls;
        state.counters["triangles"] = view.stats().triangles;
        state.counters["redFighters"] = static_cast<double>(battle::CardManager::Redcharacters.size());
        state.counters["blueFighters"] = static_cast<double>(battle::CardManager::characters.size());
        if (const char* shot = std::getenv("BENCH_SCREENSHOT")) {
            display->requestScreenshot(shot);
            rt.step();
            display->present();
        }
        store.close();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BattleAtFighterLimit2400x1080)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
