// A whole headless battle at full load: the computer kept at its fighter limit, the player tapping
// a card every other frame (a tap deploys whenever the dial holds enough). Reports simulated
// seconds per wall-clock second and where a frame's time goes: physics, navigation, animation
// and the game's own code.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle/AIPlayGame.h"
#include "battle/CardManager.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "platform/input/Input.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

void BM_FullBattle(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / "brambleguard-bench-battle";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    files::setDataDir(dir);
    SettingsStore store;
    store.open((dir / "settings.sqlite").string());
    PlayerPrefs::ScopedUse use(&store);
    scenes::registerAll();

    double simulated = 0, wall = 0, physics = 0, navigation = 0, animation = 0, logic = 0;
    long long frames = 0;
    size_t peakRed = 0;
    for (auto _ : state) {
        Runtime rt;
        rt.loadSceneNow("Battle Arena2");
        rt.step();
        rt.setProfiling(true);
        std::vector<glm::vec2> cards;
        for (int i = 1; i <= 5; ++i) {
            GameObject* card = rt.scene().find("Card" + std::to_string(i));
            if (card) cards.push_back(card->getComponent<ui::RectTransform>()->screenRect().center());
        }
        const auto start = std::chrono::steady_clock::now();
        const double begin = Time::state().time;
        long long frame = 0;
        while (Time::state().time - begin < 450.0 && rt.activeSceneName() == "Battle Arena2") {
            if (battle::AIPlayGame::instance) {
                for (int i = 0; i < 4 && battle::CardManager::Redcharacters.size() <= battle::AIPlayGame::kMaxRedEntries; ++i) {
                    battle::AIPlayGame::instance->spawnEnemies();
                }
            }
            peakRed = std::max(peakRed, battle::CardManager::Redcharacters.size());
            if (!cards.empty()) {
                const glm::vec2 at = cards[static_cast<size_t>(frame / 2) % cards.size()];
                Input::injectPointer(0, frame % 2 == 0 ? Input::PointerEvent::Down : Input::PointerEvent::Up, at);
            }
            rt.step();
            ++frame;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += Time::state().time - begin;
        frames += frame;
        const FrameProfile& p = rt.profile();
        for (const auto& [system, seconds] : p.systems) {
            if (dynamic_cast<const PhysicsWorld*>(system)) physics += seconds;
            else if (dynamic_cast<const NavigationSystem*>(system)) navigation += seconds;
            else if (dynamic_cast<const AnimatorSystem*>(system)) animation += seconds;
            else logic += seconds;  // UI events
        }
        logic += p.gameLogic() + p.destruction;
    }
    const double perFrame = 1e6 / static_cast<double>(std::max(1LL, frames));
    state.counters["simSecondsPerWallSecond"] = simulated / wall;
    state.counters["frame_us"] = wall * perFrame;
    state.counters["physics_us"] = physics * perFrame;
    state.counters["navigation_us"] = navigation * perFrame;
    state.counters["animation_us"] = animation * perFrame;
    state.counters["logic_us"] = logic * perFrame;
    state.counters["peakRedEntries"] = static_cast<double>(peakRed);
    store.close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullBattle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
