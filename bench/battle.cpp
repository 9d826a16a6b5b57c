// A whole headless battle at full load, from its first frame to its result: the computer kept at
// its fighter limit, the player tapping the next card of the bar as soon as the dial holds its
// price. Both kings are kept standing (their health bars are filled again before every frame), so
// the battle runs its whole 7:30 clock at the fighter limit and every tap lands on a card; the
// measured time ends when the battle is over, before the result panel takes any tap. Reports
// simulated seconds per wall-clock second and where a frame's time goes: physics, navigation,
// animation and the game's own code; "framesBelowLimit" counts the frames that began with the
// computer short of its limit after it first reached it (0 when the load holds).
//
// Since the per-frame passes visit only components whose class has the hook (release, the shared
// build machine, six alternating runs of each): the game's own code per frame (logic_us of the
// profiled run) went from a median 13.5 to 6.6 us; the whole frame (frame_us, wall clock, noisy
// under load) from a median 92 to 84 us over the three least loaded pairs.
//
// Wall-clock figures on the shared build machine swing with its load; instructions (valgrind
// --tool=callgrind, the unprofiled run) repeat exactly. Over this whole battle (28,289 frames),
// before -> after physics re-read only what moved and kept room ahead of moving boxes, animators
// kept their key rotations and stopped looking transition targets up first: 520k -> 437k
// instructions a frame; navigation 216k -> 217k (the crowd itself, untouched), physics 142k ->
// 79k, animation 78k -> 58k.
//
// Then (same battle, same count) the battle's sounds compared health in two reused sorted lists
// instead of two maps a frame, transforms kept their world matrix between changes, colliders
// looked their body up again only when the tree changed, animators kept each track's limb and
// each condition's parameter, agents kept their headings: 440k -> 401k instructions a frame;
// navigation 217k -> 214k, physics 79k -> 68k, animation 58k -> 49k, the rest 80k -> 64k. Processor
// time of the plain run pinned to one core (three alternating runs each): 0.912 -> 0.851 s for
// 471.5 simulated seconds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "PlayerTaps.h"
#include "battle/AIPlayGame.h"
#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/FightManager.h"
#include "battle/KingManager.h"
#include "battle/RadialProgressBar.h"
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
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

// Fills a king's health bar again, so that no king falls while the load is measured.
void keepStanding(Scene& scene, const char* kingTag) {
    GameObject* king = scene.findWithTag(kingTag);
    auto* manager = king ? king->getComponentInChildren<battle::KingManager>() : nullptr;
    if (manager && manager->mainSlider) manager->mainSlider->setValue(manager->mainSlider->maxValue);
}

// True once the battle has a result (the clock ran out or a king fell).
bool battleOver(Scene& scene) {
    GameObject* fm = scene.findWithTag(battle::kFightManagerTag);
    auto* manager = fm ? fm->getComponent<battle::FightManager>() : nullptr;
    return !manager || manager->FightOver;
}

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
    progression::ProfileDefaults::RunFirstRunPass();  // the decks the menu would have written

    double simulated = 0, wall = 0, physics = 0, navigation = 0, animation = 0, logic = 0;
    long long frames = 0;
    size_t peakRed = 0;
    long long belowLimit = 0;
    long long deployed = 0;
    long long taps = 0;
    for (auto _ : state) {
        Runtime rt;
        rt.loadSceneNow("Battle Arena2");
        rt.step();
        // Measuring each phase costs clock reads; the speed figure comes from the run without it.
        rt.setProfiling(state.range(0) == 1);
        bench::PlayerTaps player(rt.scene());
        if (!player.ready()) state.SkipWithError("the battle screen has no card bar or no dial");
        const auto start = std::chrono::steady_clock::now();
        const double begin = Time::state().time;
        long long frame = 0;
        bool limitReached = false;
        while (rt.activeSceneName() == "Battle Arena2" && !battleOver(rt.scene())) {
            if (battle::AIPlayGame::instance) {
                for (int i = 0;
                     i < 4 && battle::CardManager::Redcharacters.size() <= battle::AIPlayGame::kMaxRedEntries; ++i) {
                    battle::AIPlayGame::instance->spawnEnemies();
                }
            }
            const size_t red = battle::CardManager::Redcharacters.size();
            peakRed = std::max(peakRed, red);
            if (red > battle::AIPlayGame::kMaxRedEntries)
                limitReached = true;
            else if (limitReached)
                ++belowLimit;
            keepStanding(rt.scene(), battle::kRedKingTag);
            keepStanding(rt.scene(), battle::kBlueKingTag);
            player.beforeFrame();
            rt.step();
            ++frame;
        }
        taps += player.taps;
        deployed += static_cast<long long>(battle::CardManager::characters.size());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += Time::state().time - begin;
        frames += frame;
        const FrameProfile& p = rt.profile();
        for (const auto& [system, seconds] : p.systems) {
            if (dynamic_cast<const PhysicsWorld*>(system))
                physics += seconds;
            else if (dynamic_cast<const NavigationSystem*>(system))
                navigation += seconds;
            else if (dynamic_cast<const AnimatorSystem*>(system))
                animation += seconds;
            else
                logic += seconds;  // UI events
        }
        logic += p.gameLogic() + p.destruction;
    }
    const double perFrame = 1e6 / static_cast<double>(std::max(1LL, frames));
    state.counters["simSecondsPerWallSecond"] = simulated / wall;
    state.counters["frame_us"] = wall * perFrame;
    state.counters["cardTaps"] = static_cast<double>(taps);
    if (state.range(0) == 1) {
        state.counters["physics_us"] = physics * perFrame;
        state.counters["navigation_us"] = navigation * perFrame;
        state.counters["animation_us"] = animation * perFrame;
        state.counters["logic_us"] = logic * perFrame;
    }
    state.counters["peakRedEntries"] = static_cast<double>(peakRed);
    state.counters["framesBelowLimit"] = static_cast<double>(belowLimit);
    state.counters["simSeconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["blueEntriesAtEnd"] = static_cast<double>(deployed);
    store.close();
    std::filesystem::remove_all(dir);
}
// Argument 0: the speed of a plain battle; 1: the same battle measuring where each frame goes.
BENCHMARK(BM_FullBattle)->Arg(0)->Arg(1)->ArgName("profiled")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
