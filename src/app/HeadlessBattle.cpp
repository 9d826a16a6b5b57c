#include "app/HeadlessBattle.h"

#include <memory>

#include "app/ScratchFolder.h"
#include "battle/BattleNames.h"
#include "battle/FightManager.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "progression/ProfileDefaults.h"
#include "progression/ProfileKeys.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"

namespace app {
namespace {

// The screen the battle is laid out on (the game's default window).
constexpr int kScreenWidth = 1200;
constexpr int kScreenHeight = 540;

battle::FightManager* fightManager(platform::Scene& scene) {
    platform::GameObject* object = scene.findWithTag(battle::kFightManagerTag);
    return object ? object->getComponent<battle::FightManager>() : nullptr;
}

// True once the game over has run: the result is decided and stored.
bool over(const battle::FightManager& manager) { return manager.FightOver && manager.executed == 0; }

using PointerSource = std::function<std::vector<PointerInput>(platform::Scene&, long frame, double seconds)>;

std::optional<BattleOutcome> run(uint64_t seed, const BattleDeck& deck, const PointerSource& source,
                                 BattleWatcher* watcher, std::string& error) {
    ScratchFolder folder("brambleguard-battle");
    if (folder.path().empty()) {
        error = "no scratch folder could be made for the battle";
        return std::nullopt;
    }
    platform::files::setDataDir(folder.path());
    platform::SettingsStore store;  // in memory: a headless battle keeps nothing
    platform::PlayerPrefs::ScopedUse use(&store);
    platform::Screen::setSize(kScreenWidth, kScreenHeight);
    scenes::registerAll();
    progression::ProfileDefaults::RunFirstRunPass();
    storeDeckAsChosen(deck);
    platform::Random::InitState(seed);

    BattleOutcome outcome;
    {
        platform::Runtime runtime;
        runtime.setFrameRate(kBattleFrameRate);
        runtime.loadSceneNow(shell::kBattleArena);
        const int winsBefore = platform::PlayerPrefs::GetInt(progression::kWinsKey);
        const double start = platform::Time::state().time;
        battle::FightManager* manager = fightManager(runtime.scene());
        if (!manager) {
            error = "the battle scene has no fight manager";
            return std::nullopt;
        }
        bool watched = !watcher || watcher->begin(runtime);
        while (watched && outcome.seconds < kLongestBattleSeconds) {
            for (const PointerInput& event : source(runtime.scene(), outcome.frames, outcome.seconds)) {
                const auto kind = event.down ? platform::Input::PointerEvent::Down : platform::Input::PointerEvent::Up;
                platform::Input::injectPointer(0, kind, event.at);
            }
            runtime.step();
            ++outcome.frames;
            outcome.seconds = platform::Time::state().time - start;
            if (watcher && !watcher->afterFrame(outcome.frames)) watched = false;
            manager = fightManager(runtime.scene());
            if (!manager || over(*manager)) break;
        }
        outcome.finished = manager && over(*manager);
        outcome.playerWon = platform::PlayerPrefs::GetInt(progression::kWinsKey) > winsBefore;
        outcome.playerKills = platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer1Key);
        outcome.computerKills = platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer2Key);
        outcome.hash = platform::stateHash(runtime.scene());
        if (watcher) watcher->end(outcome);
        runtime.shutdown();
    }
    platform::Input::reset();
    return outcome;
}

}  // namespace

std::optional<BattleOutcome> playBattle(uint64_t seed, const BattleDeck& deck, PolicyKind policy,
                                        std::vector<PointerInput>& recorded, std::string& error) {
    std::unique_ptr<PlayerPolicy> player;
    recorded.clear();
    auto source = [&](platform::Scene& scene, long frame, double seconds) {
        if (frame == 0) return std::vector<PointerInput>{};  // the card bar is dealt in the first frame
        if (!player) player = std::make_unique<PlayerPolicy>(scene, policy, seed);
        std::vector<PointerInput> events = player->beforeFrame(frame, seconds);
        recorded.insert(recorded.end(), events.begin(), events.end());
        return events;
    };
    return run(seed, deck, source, nullptr, error);
}

std::optional<BattleOutcome> replayBattle(const BattleInputs& inputs, std::string& error, BattleWatcher* watcher) {
    size_t next = 0;
    auto source = [&](platform::Scene&, long frame, double) {
        std::vector<PointerInput> events;
        while (next < inputs.pointer.size() && inputs.pointer[next].frame <= frame)
            events.push_back(inputs.pointer[next++]);
        return events;
    };
    return run(inputs.seed, inputs.deck, source, watcher, error);
}

}  // namespace app
