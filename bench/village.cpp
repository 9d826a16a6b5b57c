// The village headless: one frame of the home village with the twenty troops strolling around the
// camps and the builder at work (goal: under 0.2 ms), a load of the whole home village from its
// save file, loads of a save file of 20 000 and 100 000 records and of a stored army of 100 000
// trained troops (goal: linear, well under a second), and a whole raid with all twenty troops deployed at once (goal:
// at least 500 times real time), with the walks searched for during it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDir.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/DataBaseManager.h"
#include "village/GroundManager.h"
#include "village/TrainingScript.h"
#include "village/VillageCore.h"

namespace {

// A village scene in a fresh data folder, its settings store bound.
class Village {
public:
    Village() {
        platform::logsink::setEchoToStderr(false);
        platform::Random::InitState(7);
        dir_ = std::filesystem::temp_directory_path() / ("bg-bench-village-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::files::setDataDir(dir_);
        store_.open((dir_ / "settings.sqlite").string());
        use_ = std::make_unique<platform::PlayerPrefs::ScopedUse>(&store_);
        scenes::registerAll();
        runtime = std::make_unique<platform::Runtime>();
        runtime->loadSceneNow(shell::kVillage);
    }
    ~Village() {
        runtime.reset();
        use_.reset();
        store_.close();
        std::filesystem::remove_all(dir_);
    }
    village::VillageCore& manager() { return *runtime->scene().findObjectOfType<village::VillageCore>(); }

    std::unique_ptr<platform::Runtime> runtime;

private:
    std::filesystem::path dir_;
    platform::SettingsStore store_;
    std::unique_ptr<platform::PlayerPrefs::ScopedUse> use_;
};

void BM_HomeVillageFrame(benchmark::State& state) {
    Village village;
    village.runtime->runFor(2.0);
    village.manager().modes().placeNewItem(3265);  // a gold mine: the builder walks over and works 45 s
    village.runtime->runFor(1.0);
    for (auto _ : state) village.runtime->step();
    state.counters["items"] = static_cast<double>(village.manager().items().all().size());
}
BENCHMARK(BM_HomeVillageFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadHomeVillage(benchmark::State& state) {
    Village village;
    for (auto _ : state) {
        village.manager().modes().loadHome();
        village.runtime->step();
    }
}
BENCHMARK(BM_LoadHomeVillage)->Unit(benchmark::kMicrosecond);

// A save file of this many wall records on random cells of the ground (most of them over cells an
// earlier one takes) read and loaded from the start: the file read, its records checked and the
// ones that fit placed.
void BM_LoadLargeSaveFile(benchmark::State& state) {
    Village village;
    std::string records;
    for (int i = 0; i < state.range(0); ++i) {
        records += (i ? "," : "") + std::string(R"({"instanceId":)") + std::to_string(i + 1) +
                   R"(,"itemId":7666,"posX":)" + std::to_string(platform::Random::Range(0, 44)) + R"(,"posZ":)" +
                   std::to_string(platform::Random::Range(0, 44)) + "}";
    }
    DataBaseManager& db = *village.manager().links.database;
    platform::files::writeFileAtomically(db.FilePath(), R"({"sceneData":{"items":[)" + records + "]}}");
    for (auto _ : state) {
        db.EnsureGameDataFileExists();
        village.manager().modes().loadHome();
        village.runtime->step();
        state.PauseTiming();
        platform::logsink::clear();  // a line for each record skipped
        state.ResumeTiming();
    }
    state.counters["placed"] = static_cast<double>(village.manager().items().all().size());
}
BENCHMARK(BM_LoadLargeSaveFile)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The home village with this many trained troops in the store: the camps take back what they
// house.
void BM_LoadHomeVillageWithStoredArmy(benchmark::State& state) {
    Village village;
    std::string army;
    for (int i = 0; i < state.range(0); ++i) army += i ? ",6704" : "6704";
    platform::PlayerPrefs::SetString(TrainingScript::kTrainedArmyKey, army);
    for (auto _ : state) {
        village.manager().modes().loadHome();
        village.runtime->step();
    }
    state.counters["items"] = static_cast<double>(village.manager().items().all().size());
}
BENCHMARK(BM_LoadHomeVillageWithStoredArmy)->Arg(100000)->Unit(benchmark::kMillisecond);

// A raid from the moment the twenty troops land, ten sword men along the west edge and ten archers
// along the east, to its result (or ten simulated minutes). Counters: simulated seconds per
// wall-clock second, walks searched per wall-clock second, and how the raids ended.
void BM_RaidAllTwentyTroops(benchmark::State& state) {
    Village village;
    village.runtime->runFor(2.0);
    village::VillageCore& manager = village.manager();
    const GroundGrid& ground = manager.links.ground->grid();
    double simulated = 0.0;
    double paths = 0.0;
    int won = 0;
    for (auto _ : state) {
        state.PauseTiming();
        manager.modes().enterRaid();
        village.runtime->runFor(2.0);  // the transition
        state.ResumeTiming();
        const unsigned long long pathsBefore = ground.pathsSearched();
        const double start = platform::Time::time();
        for (int unit = 0; unit < 20; ++unit) {
            manager.raid().chosenUnit = static_cast<village::RaidUnit>(unit % 2);
            const float z = 2.0f + 4.0f * static_cast<float>(unit / 2);
            manager.selection().onTapGround(CameraEvent{{unit % 2 == 0 ? 1.5f : 42.5f, 0.0f, z}, nullptr});
        }
        while (!manager.raid().ended() && platform::Time::time() - start < 600.0) village.runtime->step();
        simulated += platform::Time::time() - start;
        paths += static_cast<double>(ground.pathsSearched() - pathsBefore);
        won += manager.raid().fallen() < 20 ? 1 : 0;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["paths_per_s"] = benchmark::Counter(paths, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_raid"] = simulated / static_cast<double>(state.iterations());
    state.counters["raids_won"] = won;
}
BENCHMARK(BM_RaidAllTwentyTroops)->Unit(benchmark::kMillisecond);

}  // namespace
