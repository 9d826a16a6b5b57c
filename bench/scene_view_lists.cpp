// What the scene view gathers each frame before it draws (cameras, lights, meshes, posed figures,
// sprites, particles and overlays), in the home village with its troops strolling, headless: read
// from the lists that components join when enabled and leave when disabled, against the look
// through every object of the scene that the lists replaced. The village holds some 800
// objects, of which a few hundred draw.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/files/DataDir.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneView.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"

namespace {

using namespace platform;

// Runs `gather` on the home village, two seconds after it was entered, once per iteration.
template <class Gather>
void onHomeVillage(benchmark::State& state, Gather gather) {
    logsink::setEchoToStderr(false);
    Random::InitState(7);
    const auto dir = std::filesystem::temp_directory_path() / ("bg-bench-lists-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    files::setDataDir(dir);
    {
        scenes::registerAll();
        SettingsStore store;
        store.open((dir / "settings.sqlite").string());
        PlayerPrefs::ScopedUse use(&store);
        Runtime rt;
        rt.loadSceneNow(shell::kVillage);
        rt.runFor(2.0);
        size_t gathered = 0;
        for (auto _ : state) gathered = gather(rt);
        state.counters["gathered"] = static_cast<double>(gathered);
        state.counters["objects"] = static_cast<double>(rt.scene().objects().size());
        store.close();
    }
    std::filesystem::remove_all(dir);
}

template <class T>
size_t lookThrough(const Scene& scene) {
    std::vector<T*> found = scene.findObjectsOfType<T>();
    benchmark::DoNotOptimize(found.data());
    return found.size();
}

void BM_LookThroughTheScene(benchmark::State& state) {
    onHomeVillage(state, [](Runtime& rt) {
        const Scene& s = rt.scene();
        return lookThrough<Camera>(s) + lookThrough<Light>(s) + lookThrough<MeshRenderer>(s) +
               lookThrough<PosedMeshRenderer>(s) + lookThrough<SpriteRenderer>(s) + lookThrough<ParticleEmitter>(s) +
               lookThrough<ScreenOverlay>(s);
    });
}
BENCHMARK(BM_LookThroughTheScene)->Unit(benchmark::kMicrosecond);

void BM_ReadTheEnabledLists(benchmark::State& state) {
    SceneView::Drawables drawables;
    onHomeVillage(state, [&](Runtime& rt) {
        SceneView::gather(rt, drawables);
        benchmark::DoNotOptimize(drawables.meshes.data());
        return drawables.cameras.size() + drawables.lights.size() + drawables.meshes.size() + drawables.figures.size() +
               drawables.sprites.size() + drawables.particles.size() + drawables.overlays.size();
    });
}
BENCHMARK(BM_ReadTheEnabledLists)->Unit(benchmark::kMicrosecond);

}  // namespace
