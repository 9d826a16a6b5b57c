// Each scene played in an offscreen window at the phone's 2400 x 1080 for 3,000 frames, every frame
// shown as a player sees it: the menu with the prize countdown running, a battle with the computer
// held at its fighter limit and the player tapping cards, the home village with its troops and
// builder, and the runner's road. Counters: the process's peak memory (RSS) over the 3,000 frames,
// the longest frame after the first (and the longest leaving out the wait for the GPU to finish
// an older frame: what the main thread itself took), the frames over 33 ms, the mean wait for the
// GPU, the texture uploads, and the last frame's draw calls. With BENCH_TRACE set, every frame
// over 33 ms is listed on standard error. Run with SDL_VIDEODRIVER=offscreen where there is no
// display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "OffscreenDisplay.h"
#include "PlayerTaps.h"
#include "battle/AIPlayGame.h"
#include "battle/CardManager.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/SceneView.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "progression/ProfileDefaults.h"
#include "runner/CubeMatchManager.h"
#include "runner/MainPlayer.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"

namespace {

using namespace platform;

constexpr int kFrames = 3000;
// Longer than this, a frame misses two of a 60 Hz screen's refreshes.
constexpr double kHitchSeconds = 0.033;

// The peak resident memory of the process in bytes (VmHWM), 0 when it cannot be read.
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    }
    return 0.0;
}

// Starts the peak resident memory again from what the process holds now.
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// What a scene does before each frame (taps, the computer's spawns), after it was entered.
using BeforeFrame = std::function<void(Runtime&)>;
using Setup = std::function<BeforeFrame(Runtime&)>;

void playWindowed(benchmark::State& state, const std::string& scene, const Setup& setup) {
    const std::string folder = "brambleguard-bench-windowed";
    auto display = bench_support::openOffscreen(state, folder);
    if (!display) return;
    const auto dir = std::filesystem::temp_directory_path() / folder;
    Random::InitState(7);
    SettingsStore store;  // memory only
    PlayerPrefs::ScopedUse binding{&store};
    progression::ProfileDefaults::RunFirstRunPass();  // the decks the menu would have written
    scenes::registerAll();
    Runtime rt;
    SceneView view(rt, *display);
    if (!bench_support::startDrawing(state, view)) return;
    rt.loadSceneNow(scene);
    BeforeFrame before = setup(rt);
    resetPeakResident();
    const bool trace = std::getenv("BENCH_TRACE") != nullptr;
    double longest = 0.0, longestOwn = 0.0, waited = 0.0;
    long long hitches = 0, frame = 0, longestAt = 0, uploads = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (before) before(rt);
        rt.step();
        display->present();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const gfx::FrameStats& drawn = view.stats();
        uploads += drawn.textureUploads;
        waited += drawn.gpuWait;
        if (frame++ == 0) continue;  // the first frame builds what the scene draws
        if (seconds > longest) longest = seconds, longestAt = frame - 1;
        longestOwn = std::max(longestOwn, seconds - drawn.gpuWait);
        if (seconds <= kHitchSeconds) continue;
        ++hitches;
        if (trace)
            std::fprintf(stderr, "frame %lld: %.1f ms, of it %.1f ms waiting for the GPU, %d uploads\n", frame - 1,
                         seconds * 1e3, drawn.gpuWait * 1e3, drawn.textureUploads);
    }
    state.counters["peakRSS_MB"] = peakResidentBytes() / (1024.0 * 1024.0);
    state.counters["longestFrame_ms"] = longest * 1e3;
    state.counters["longestWithoutWait_ms"] = longestOwn * 1e3;
    state.counters["meanGpuWait_ms"] = waited * 1e3 / static_cast<double>(std::max(1LL, frame));
    state.counters["framesOver33ms"] = static_cast<double>(hitches);
    state.counters["longestFrameAt"] = static_cast<double>(longestAt);
    state.counters["textureUploads"] = static_cast<double>(uploads);
    state.counters["drawCalls"] = view.stats().drawCalls;
    state.counters["triangles"] = view.stats().triangles;
    std::filesystem::remove_all(dir);
}

void BM_MenuWindowed(benchmark::State& state) {
    playWindowed(state, shell::kMainMenu, [](Runtime& rt) -> BeforeFrame {
        rt.runFrames(300);  // past the splash; the prize counts down from two hours
        return nullptr;
    });
}

void BM_BattleWindowed(benchmark::State& state) {
    playWindowed(state, shell::kBattleArena, [](Runtime& rt) -> BeforeFrame {
        rt.step();
        auto player = std::make_shared<bench::PlayerTaps>(rt.scene());
        return [player](Runtime&) {
            if (battle::AIPlayGame::instance) {
                for (int i = 0;
                     i < 4 && battle::CardManager::Redcharacters.size() <= battle::AIPlayGame::kMaxRedEntries; ++i) {
                    battle::AIPlayGame::instance->spawnEnemies();
                }
            }
            player->beforeFrame();
        };
    });
}

void BM_VillageWindowed(benchmark::State& state) {
    playWindowed(state, shell::kVillage, [](Runtime& rt) -> BeforeFrame {
        rt.runFrames(150);  // the entering transition
        return nullptr;
    });
}

void BM_RunnerWindowed(benchmark::State& state) {
    playWindowed(state, shell::kRunner, [](Runtime& rt) -> BeforeFrame {
        rt.step();
        auto* manager = rt.scene().findObjectOfType<runner::CubeMatchManager>();
        auto* player = rt.scene().findObjectOfType<runner::MainPlayer>();
        return [manager, player](Runtime&) {
            // Sent on whenever the pause panel stops it, so the road keeps coming.
            if (manager && player && manager->canvasResult->gameObject().activeSelf() &&
                manager->canvasResult->isShown())
                player->resumePlay();
        };
    });
}

}  // namespace

BENCHMARK(BM_MenuWindowed)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BattleWindowed)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VillageWindowed)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunnerWindowed)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
