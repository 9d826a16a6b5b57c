// The settings store's cost inside the frames of a whole headless battle, with the data folder on
// a real disk (the system's temporary folder, which is on disk here, not in memory): the player
// taps the next card as soon as the dial holds its price, the computer plays its side, kills are
// counted into the profile, the clock runs out and the game over pays the result. Reports the
// worst frame and the mean frame in microseconds, and how many commits reached the file.
//
// Measured on the development machine (release build, the folder on its virtual disk, shared with
// other builds; five runs of three battles each):
//                        every write its own     one commit a frame,    one commit a frame,
//                        commit (the old store)  at the frame's end     on the writer thread
//   worst frame          2.7 - 18.1 ms           3.2 - 12.4 ms          0.15 - 0.72 ms
//   mean writing frame   0.54 - 5.2 ms           0.60 - 5.0 ms          0.026 - 0.029 ms
//   mean frame           24 - 41 us              23 - 40 us             20 - 23 us
//   commits              (not counted)           99.7 per battle        99.0 - 99.7 per battle
//   file syncs (strace)  317 per run             309 per run            (about the same)
// ("writing frame": a frame during which the journal changed; with the writer thread that is a
// frame during which a commit landed, not the frame that wrote.) A battle writes one value in
// nearly every frame that writes at all (a kill counter), so one commit a frame alone removes
// only the few frames that made two or three commits (the battle's start, the game over): such a
// frame still waits for the disk's sync, whose time (and its noise on a shared machine) sets the
// worst frame. Handing the commit to a thread takes the sync out of the frame.
// Count the file syncs of a run with
//   strace -f -c -e trace=fdatasync,fsync build/release/bench/bench_store_frames
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "PlayerTaps.h"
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
#if __has_include("platform/store/FrameCommit.h")
#include "platform/store/FrameCommit.h"
#define BRAMBLEGUARD_FRAME_COMMIT 1
#endif

namespace {

using namespace platform;

// When the file was last changed (nanoseconds), 0 when it does not exist.
long long changedAt(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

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

    // A frame that wrote to the file is told apart by the journal's change time, in the original
    // code (a commit per write) and the new one (a commit per frame) alike.
    const std::string journal = (dir / "settings.sqlite-wal").string();
    double worst = 0, total = 0, worstWriting = 0, totalWriting = 0;
    long long frames = 0, commits = 0, writingFrames = 0;
    for (auto _ : state) {
        Runtime rt;
#ifdef BRAMBLEGUARD_FRAME_COMMIT
        FrameCommit commit(rt, store,
                           state.range(0) == 1 ? FrameCommit::Where::OnWriterThread : FrameCommit::Where::AtFrameEnd);
        const long long commitsBefore = static_cast<long long>(store.commitCount());
#endif
        rt.loadSceneNow("Battle Arena2");
        rt.step();
        bench::PlayerTaps player(rt.scene());
        if (!player.ready()) state.SkipWithError("the battle screen has no card bar or no dial");
        const double begin = Time::state().time;
        while (Time::state().time - begin < 460.0 && rt.activeSceneName() == "Battle Arena2") {
            player.beforeFrame();
            const long long journalBefore = changedAt(journal);
            const auto start = std::chrono::steady_clock::now();
            rt.step();
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, took);
            total += took;
            ++frames;
            if (changedAt(journal) != journalBefore) {
                worstWriting = std::max(worstWriting, took);
                totalWriting += took;
                ++writingFrames;
            }
        }
#ifdef BRAMBLEGUARD_FRAME_COMMIT
        commits += static_cast<long long>(store.commitCount()) - commitsBefore;
#endif
    }
    const double battles = static_cast<double>(state.iterations());
    state.counters["worstFrame_us"] = worst * 1e6;
    state.counters["meanFrame_us"] = total * 1e6 / static_cast<double>(std::max(1LL, frames));
    state.counters["worstWritingFrame_us"] = worstWriting * 1e6;
    state.counters["meanWritingFrame_us"] = totalWriting * 1e6 / static_cast<double>(std::max(1LL, writingFrames));
    state.counters["writingFramesPerBattle"] = static_cast<double>(writingFrames) / battles;
    state.counters["commitsPerBattle"] = static_cast<double>(commits) / battles;
    store.close();
    std::filesystem::remove_all(dir);
}
// Argument 0: each frame's commit at the frame's end; 1: handed to the writer thread (the game's way).
BENCHMARK(BM_BattleFramesOnDisk)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("writerThread")
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
