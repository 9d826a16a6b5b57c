// The village drawn at the phone's 2400 x 1080 in an offscreen window (Mesa's software OpenGL ES
// on a build machine; a phone's GPU does far better): the default home village zoomed out with
// every item in view, and a raid with all twenty troops fighting. Counters: frames per second,
// draw calls (budget: 150), triangles, objects handed to the renderer and of those merged draws.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/files/DataDir.h"
#include "platform/gfx/Display.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneView.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"
#include "village/CameraEvent.h"
#include "village/VillageCore.h"

namespace {

using namespace platform;

// The village scene drawn into an offscreen window, in a fresh data folder.
class DrawnVillage {
public:
    DrawnVillage() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        logsink::setEchoToStderr(false);
        Random::InitState(7);
        dir_ = std::filesystem::temp_directory_path() / ("bg-bench-village-render-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        files::setDataDir(dir_);
        store_.open((dir_ / "settings.sqlite").string());
        use_ = std::make_unique<PlayerPrefs::ScopedUse>(&store_);
        gfx::DisplayOptions options;
        options.width = 2400;
        options.height = 1080;
        options.vsync = false;
        display = gfx::Display::open(options);
        if (!display) return;
        Screen::setSize(display->size().x, display->size().y);
        scenes::registerAll();
        runtime = std::make_unique<Runtime>();
        view = std::make_unique<SceneView>(*runtime, *display);
        if (!view->init()) {
            view.reset();
            return;
        }
        runtime->loadSceneNow(shell::kVillage);
        frames(150);  // the entering transition
    }
    ~DrawnVillage() {
        view.reset();
        runtime.reset();
        use_.reset();
        store_.close();
        std::filesystem::remove_all(dir_);
    }
    bool ready() const { return view != nullptr; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->step();
            display->present();
        }
    }
    // Zooms the village camera out far enough to see the whole ground.
    void zoomOut() {
        if (GameObject* camera = runtime->scene().findWithTag("MainCamera")) {
            camera->getComponent<Camera>()->orthographicSize = 22.0f;
        }
    }
    void report(benchmark::State& state) const {
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = view->stats().drawCalls;
        state.counters["triangles"] = view->stats().triangles;
        state.counters["objects"] = view->stats().objects;
        state.counters["mergedDraws"] = view->stats().mergedDraws;
        state.counters["items"] =
            static_cast<double>(runtime->scene().findObjectOfType<village::VillageCore>()->items().all().size());
    }

    std::unique_ptr<gfx::Display> display;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<SceneView> view;

private:
    std::filesystem::path dir_;
    SettingsStore store_;
    std::unique_ptr<PlayerPrefs::ScopedUse> use_;
};

void BM_HomeVillageZoomedOut2400x1080(benchmark::State& state) {
    DrawnVillage village;
    if (!village.ready()) {
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    village.zoomOut();
    village.frames(10);
    for (auto _ : state) village.frames(1);
    village.report(state);
}
BENCHMARK(BM_HomeVillageZoomedOut2400x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten sword men along the west edge and ten archers along the east, fighting for five seconds
// before the frames are counted.
void BM_RaidTwentyTroopsFighting2400x1080(benchmark::State& state) {
    DrawnVillage village;
    if (!village.ready()) {
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    village::VillageCore& manager = *village.runtime->scene().findObjectOfType<village::VillageCore>();
    manager.modes().enterRaid();
    village.frames(150);
    village.zoomOut();
    for (int unit = 0; unit < 20; ++unit) {
        manager.raid().chosenUnit = static_cast<village::RaidUnit>(unit % 2);
        const float z = 2.0f + 4.0f * static_cast<float>(unit / 2);
        manager.selection().onTapGround(CameraEvent{{unit % 2 == 0 ? 1.5f : 42.5f, 0.0f, z}, nullptr});
    }
    village.frames(300);
    for (auto _ : state) village.frames(1);
    village.report(state);
}
BENCHMARK(BM_RaidTwentyTroopsFighting2400x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
