// The UI's hit test on the battle screen: the topmost graphic under a finger on the first card of
// the bar, and under a finger on open battlefield (the "is the pointer over UI" question a tap on
// the field asks), one per iteration. The screen holds its HUD, both kings' bars and the card bar.
//
// Instructions per hit test (valgrind --tool=callgrind, counting the calls of
// EventSystem::raycast) repeat exactly where timings are noisy: the list of graphics in drawing
// order was gathered again on every call (about 72k instructions a touch) before it was kept
// until the UI changes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle/BattleNames.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

// A battle screen set up once for the benchmarks below.
struct BattleScreen {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "brambleguard-bench-hit-test";
    SettingsStore store;
    std::unique_ptr<PlayerPrefs::ScopedUse> use;
    std::unique_ptr<Runtime> rt;

    BattleScreen() {
        logsink::setEchoToStderr(false);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        files::setDataDir(dir);
        store.open((dir / "settings.sqlite").string());
        use = std::make_unique<PlayerPrefs::ScopedUse>(&store);
        scenes::registerAll();
        progression::ProfileDefaults::RunFirstRunPass();
        rt = std::make_unique<Runtime>();
        rt->loadSceneNow("Battle Arena2");
        rt->step();
    }
    ~BattleScreen() {
        rt.reset();
        store.close();
        std::filesystem::remove_all(dir);
    }
};

void hitTestAt(benchmark::State& state, bool onCard) {
    BattleScreen screen;
    ui::EventSystem* events = ui::EventSystem::current();
    GameObject* card = screen.rt->scene().find("Card1");
    if (!events || !card) {
        state.SkipWithError("the battle screen has no event system or no card bar");
        return;
    }
    // Open field: the middle of the screen, between the top bar and the card bar.
    const glm::vec2 at = onCard ? card->getComponent<ui::RectTransform>()->screenRect().center()
                                : glm::vec2(Screen::width() * 0.5f, Screen::height() * 0.45f);
    GameObject* hit = nullptr;
    for (auto _ : state) {
        hit = events->raycast(at);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitsUi"] = hit ? 1 : 0;
}

void BM_HitTestOnCard(benchmark::State& state) { hitTestAt(state, true); }
BENCHMARK(BM_HitTestOnCard)->Unit(benchmark::kMicrosecond);

void BM_HitTestOnField(benchmark::State& state) { hitTestAt(state, false); }
BENCHMARK(BM_HitTestOnField)->Unit(benchmark::kMicrosecond);

}  // namespace
