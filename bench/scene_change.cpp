// What a scene change costs the player, headless, in CPU time of the game's thread: the frames
// that load the battle arena and the main menu. The first entries of a process are measured once,
// in a fresh game (run this program alone for them: the cold figures only hold for its first
// benchmark); the later entries are measured over and over in the same game, the way a player
// goes from the menu to a battle and back.
//
// A scene change asked for in a frame happens at that frame's end; the next frame runs the new
// scene's Start calls (the ground's navigation mesh is baked there). The figures cover the frame
// that asks and kEntryFrames frames after it; the counters give each of them on its own, and
// "soundFilesRead" the sound files an entry reads from disk (decoded clips are kept per process:
// the first battle entry used to spend more than half its time reading them, and every later one
// read them all again; first battle entry 4.9 -> 3.7 ms, later ones 1.6 -> 0.4 ms).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

constexpr const char* kBattle = "Battle Arena2";
constexpr const char* kMenu = "Main Menu";
// Frames measured after the one that asks for the scene.
constexpr int kEntryFrames = 2;

double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A returning player's game: a data folder with a settings store that already holds the profile.
class Game {
public:
    Game() {
        logsink::setEchoToStderr(false);
        dir_ = std::filesystem::temp_directory_path() / ("brambleguard-bench-scene-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        files::setDataDir(dir_);
        store_.open((dir_ / "settings.sqlite").string());
        use_.emplace(&store_);
        scenes::registerAll();
        progression::ProfileDefaults::RunFirstRunPass();
        rt_ = std::make_unique<Runtime>();
    }
    ~Game() {
        rt_.reset();
        use_.reset();
        store_.close();
        std::filesystem::remove_all(dir_);
    }

    Runtime& runtime() { return *rt_; }

    // Asks for a scene during a frame and runs the frames that load it; CPU seconds of each.
    // (A function of its own, so that a profiler can count it alone: valgrind --tool=callgrind
    // --toggle-collect='*Game::enter*'.)
    [[gnu::noinline]] std::array<double, kEntryFrames + 1> enter(const std::string& scene) {
        std::array<double, kEntryFrames + 1> cpu{};
        double t = threadSeconds();
        rt_->requestSceneLoad(scene);
        for (double& frame : cpu) {
            rt_->step();
            const double now = threadSeconds();
            frame = now - t;
            t = now;
        }
        return cpu;
    }
    // The same scene change, not measured.
    void visit(const std::string& scene) {
        rt_->requestSceneLoad(scene);
        rt_->runFrames(kEntryFrames + 1);
    }
    // Plays a few seconds of the current scene (the player looks around before leaving).
    void linger() { rt_->runFrames(30); }

private:
    std::filesystem::path dir_;
    SettingsStore store_;
    std::optional<PlayerPrefs::ScopedUse> use_;
    std::unique_ptr<Runtime> rt_;
};

double total(const std::array<double, kEntryFrames + 1>& frames) {
    double sum = 0.0;
    for (double f : frames) sum += f;
    return sum;
}

void report(benchmark::State& state, const std::string& prefix, const std::array<double, kEntryFrames + 1>& frames,
            double count) {
    for (size_t i = 0; i < frames.size(); ++i) {
        state.counters[prefix + "frame" + std::to_string(i) + "_ms"] = frames[i] * 1e3 / count;
    }
    state.counters[prefix + "total_ms"] = total(frames) * 1e3 / count;
}

// The first menu of a fresh game (the game starts in it) and the first battle after it.
void BM_FirstEntries(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        const double start = threadSeconds();
        game.runtime().loadSceneNow(kMenu);
        const double built = threadSeconds();
        std::array<double, kEntryFrames + 1> menu{};
        menu[0] = built - start;  // the build at start stands for the frame that asks
        double t = built;
        for (size_t i = 1; i < menu.size(); ++i) {
            game.runtime().step();
            const double now = threadSeconds();
            menu[i] = now - t;
            t = now;
        }
        game.linger();
        report(state, "menu_", menu, 1.0);
        const int readsBefore = audio::AudioClip::assetReads();
        report(state, "battle_", game.enter(kBattle), 1.0);
        state.counters["battle_soundFilesRead"] = audio::AudioClip::assetReads() - readsBefore;
    }
}
BENCHMARK(BM_FirstEntries)->Iterations(1)->Unit(benchmark::kMillisecond);

// Enters `to` from `from` over and over in one game, measuring only the entries into `to`.
void measureEntries(benchmark::State& state, const char* from, const char* to) {
    Game game;
    game.runtime().loadSceneNow(kMenu);
    game.linger();
    game.visit(kBattle);  // the process's first battle pays what is done once
    game.linger();
    std::array<double, kEntryFrames + 1> sum{};
    int reads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.visit(from);
        game.linger();
        state.ResumeTiming();
        const int readsBefore = audio::AudioClip::assetReads();
        const auto frames = game.enter(to);
        reads += audio::AudioClip::assetReads() - readsBefore;
        for (size_t i = 0; i < sum.size(); ++i) sum[i] += frames[i];
        state.PauseTiming();
        game.linger();
        state.ResumeTiming();
    }
    report(state, "", sum, static_cast<double>(state.iterations()));
    state.counters["soundFilesRead"] = static_cast<double>(reads) / static_cast<double>(state.iterations());
}

// Battle entries once the game has started: menu, battle, menu, battle...
void BM_BattleEntry(benchmark::State& state) { measureEntries(state, kMenu, kBattle); }
BENCHMARK(BM_BattleEntry)->Unit(benchmark::kMillisecond)->Iterations(20);

// Menu entries once the game has started: back from a battle to the menu.
void BM_MenuEntry(benchmark::State& state) { measureEntries(state, kBattle, kMenu); }
BENCHMARK(BM_MenuEntry)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
