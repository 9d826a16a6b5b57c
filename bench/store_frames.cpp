// The settings store's cost inside the frames of a whole headless battle, with the data folder on
// a real disk (the system's temporary folder, which is on disk here, not in memory): the player
// taps the next card as soon as the dial holds its price, the computer plays its side, kills are
// counted into the profile, the clock runs out and the game over pays the result. Reports the
// worst frame and the mean frame in microseconds, and how many commits reached the file.
//
// Measured on the development machine (release build, 15 cores shared with other builds):
//   every write its own commit (before): worst frame 2.7 ms, 129 commits (fsync'd) per battle
//   one commit per frame (after):        worst frame see below, commits see below
// Count the file syncs of a run with
//   strace -f -c -e trace=fdatasync,fsync build/release/bench/bench_store_frames
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/RadialProgressBar.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"
#include "PlayerTaps.h"
#if __has_include("platform/store/FrameCommit.h")
#include "platform/store/FrameCommit.h"
#define BRAMBLEGUARD_FRAME_COMMIT 1
#endif

namespace {

using namespace platform;

void BM_BattleFramesOnDisk(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / "brambleguard-bench-store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    files::setDataDir(dir);
    SettingsStore store;
    if (!store.open((dir / "settings.sqlite").string())) state.SkipWithError("the store cannot be opened");
    PlayerPrefs::ScopedUse use(&store);
    scenes::registerAll();
    progression::ProfileDefaults::RunFirstRunPass();  // the decks the menu would have written

    double worst = 0, total = 0;
    long long frames = 0, commits = 0;
    for (auto _ : state) {
        Runtime rt;
#ifdef BRAMBLEGUARD_FRAME_COMMIT
        FrameCommit commit(rt, store);
        const long long commitsBefore = static_cast<long long>(store.commitCount());
#endif
        rt.loadSceneNow("Battle Arena2");
        rt.step();
        bench::PlayerTaps player(rt.scene());
        if (!player.ready()) state.SkipWithError("the battle screen has no card bar or no dial");
        const double begin = Time::state().time;
        while (Time::state().time - begin < 460.0 && rt.activeSceneName() == "Battle Arena2") {
            player.beforeFrame();
            const auto start = std::chrono::steady_clock::now();
            rt.step();
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, took);
            total += took;
            ++frames;
        }
#ifdef BRAMBLEGUARD_FRAME_COMMIT
        commits += static_cast<long long>(store.commitCount()) - commitsBefore;
#endif
    }
    state.counters["worstFrame_us"] = worst * 1e6;
    state.counters["meanFrame_us"] = total * 1e6 / static_cast<double>(std::max(1LL, frames));
    state.counters["commits"] = static_cast<double>(commits);
    state.counters["frames"] = static_cast<double>(frames);
    store.close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BattleFramesOnDisk)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
