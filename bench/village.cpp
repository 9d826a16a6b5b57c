// The home village headless: one frame with the twenty troops strolling around the camps and the
// builder at work (goal: under 0.2 ms), and a load of the whole home village from its save file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"
#include "village/SceneManagerCBT.h"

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
    SceneManagerCBT& manager() { return *SceneManagerCBT::instance; }

    std::unique_ptr<platform::Runtime> runtime;

private:
    std::filesystem::path dir_;
    platform::SettingsStore store_;
    std::unique_ptr<platform::PlayerPrefs::ScopedUse> use_;
};

void BM_HomeVillageFrame(benchmark::State& state) {
    Village village;
    village.runtime->runFor(2.0);
    village.manager().PlaceNewItem(3265);  // a gold mine: the builder walks over and works 45 s
    village.runtime->runFor(1.0);
    for (auto _ : state) village.runtime->step();
    state.counters["items"] = static_cast<double>(village.manager().GetAllItems().size());
}
BENCHMARK(BM_HomeVillageFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadHomeVillage(benchmark::State& state) {
    Village village;
    for (auto _ : state) {
        village.manager().LoadUserScene();
        village.runtime->step();
    }
}
BENCHMARK(BM_LoadHomeVillage)->Unit(benchmark::kMicrosecond);

}  // namespace
