/*
 * Plays a whole battle without a window and reports how it ended. playBattle lets a policy act as
 * the player and records its events, while replayBattle feeds recorded ones; both hand their input
 * source to run, which does the rest. run builds a throwaway profile, restores the battle's start,
 * loads the arena and steps frames until the result, the time limit, the watcher's stop or the
 * scene's end. Data folder, input, motion and time are process-wide, so two battles must not run
 * at once in one process.
 */
#include "app/HeadlessBattle.h"

#include "app/BattleStartState.h"

#include <memory>

#include "app/ScratchFolder.h"
#include "battle/BattleNames.h"
#include "battle/FightManager.h"
#include "platform/core/Motion.h"
#include "platform/core/Runtime.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "progression/ProfileDefaults.h"
#include "progression/ProfileKeys.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"

namespace app {
namespace {

// Gives null when the scene has no tagged object or the object lacks the component; run takes
// that, after a frame, as the battle scene being gone.
battle::FightManager* fightManager(platform::Scene& scene) {
    platform::GameObject* object = scene.findWithTag(battle::kFightManagerTag);
    return object ? object->getComponent<battle::FightManager>() : nullptr;
}

// True once the game over has run: the result is decided and stored.
bool over(const battle::FightManager& manager) { return manager.FightOver && manager.executed == 0; }

// The fingerprint of the battle as its scene ends before its result (the player left it).
class HashAtLeaving final : public platform::System {
public:
    explicit HashAtLeaving(platform::Runtime& runtime) : runtime_(runtime) { runtime_.addSystem(this); }
    ~HashAtLeaving() override { runtime_.removeSystem(this); }
    void sceneEnding() override {
        // Keeps the first fingerprint only. A scene that ends after its result is skipped, since
        // that battle was finished and not left.
        if (!hash && runtime_.activeSceneName() == shell::kBattleArena && !battleAtResult(runtime_.scene()))
            hash = platform::stateHash(runtime_.scene());
    }
    std::optional<uint64_t> hash;

private:
    platform::Runtime& runtime_;
};

// Hands the player's events for a frame to the game.
using Hand = std::function<void(platform::Scene&, long frame, double seconds)>;

// Returns nothing, with the reason in `error`, only when the battle could not be set up. A battle
// cut short still gives an outcome, with `finished` false.
std::optional<BattleOutcome> run(const BattleInputs& inputs, const Hand& hand, BattleWatcher* watcher,
                                 std::string& error) {
    ScratchFolder folder("brambleguard-battle");
    if (folder.path().empty()) {
        error = "no scratch folder could be made for the battle";
        return std::nullopt;
    }
    platform::files::setDataDir(folder.path());
    platform::SettingsStore store;  // in memory: a headless battle keeps nothing
    // Directs PlayerPrefs to the in-memory store for this scope. It is declared after the store,
    // so it is destroyed first.
    platform::PlayerPrefs::ScopedUse use(&store);
    scenes::registerAll();
    // The first-run entries have to exist before the deck and upgrades are stored, because
    // upgrades build on the first start's statistics.
    progression::ProfileDefaults::RunFirstRunPass();
    storeDeckAsChosen(inputs.deck);
    storeCardUpgrades(inputs.otherUpgrades);
    // restoreBattleStart changes this setting for the whole process, so the caller's choice is put
    // back at the end.
    const bool motionBefore = platform::Motion::reduced();

    BattleOutcome outcome;
    {
        platform::Runtime runtime;
        // Comes before the scene is loaded, because building the scene may already draw random
        // numbers and read the clock.
        restoreBattleStart(runtime, inputs);
        runtime.loadSceneNow(shell::kBattleArena);
        // Declared after the runtime and so destroyed before it, which lets its destructor still
        // remove itself from the frame.
        HashAtLeaving leaving(runtime);
        const int winsBefore = platform::PlayerPrefs::GetInt(progression::kWinsKey);
        const double start = platform::Time::state().time;
        battle::FightManager* manager = fightManager(runtime.scene());
        if (!manager) {
            error = "the battle scene has no fight manager";
            platform::Motion::setReduced(motionBefore);
            return std::nullopt;
        }
        bool watched = !watcher || watcher->begin(runtime);
        // The limit is in game time and not in real time. If the watcher's begin returns false, no
        // frame is run.
        while (watched && outcome.seconds < kLongestBattleSeconds) {
            hand(runtime.scene(), outcome.frames, outcome.seconds);
            runtime.step();
            ++outcome.frames;
            outcome.seconds = platform::Time::state().time - start;
            if (watcher && !watcher->afterFrame(outcome.frames)) watched = false;
            // Looked up again after each step, as the step may have ended the scene and destroyed
            // the manager the old pointer named.
            manager = fightManager(runtime.scene());
            if (!manager || over(*manager)) break;
        }
        outcome.finished = manager && over(*manager);
        outcome.playerWon = platform::PlayerPrefs::GetInt(progression::kWinsKey) > winsBefore;
        outcome.playerKills = platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer1Key);
        outcome.computerKills = platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer2Key);
        // With the manager gone, the scene no longer holds the battle, so the fingerprint taken as
        // it ended is used. Otherwise the scene as it now stands is hashed.
        outcome.left = !manager && leaving.hash;
        outcome.hash = outcome.left ? *leaving.hash : platform::stateHash(runtime.scene());
        if (watcher) watcher->end(outcome);
        runtime.shutdown();
    }
    platform::Input::reset();
    platform::Motion::setReduced(motionBefore);
    return outcome;
}

}  // namespace

bool battleAtResult(platform::Scene& scene) {
    const battle::FightManager* manager = fightManager(scene);
    return manager && over(*manager);
}

// `recorded` is emptied first and then receives each event with its frame, in the order injected.
// The inputs keep their defaults for everything but seed and deck.
std::optional<BattleOutcome> playBattle(uint64_t seed, const BattleDeck& deck, PolicyKind policy,
                                        std::vector<PointerInput>& recorded, std::string& error) {
    std::unique_ptr<PlayerPolicy> player;
    recorded.clear();
    BattleInputs inputs;
    inputs.seed = seed;
    inputs.deck = deck;
    auto hand = [&](platform::Scene& scene, long frame, double seconds) {
        if (frame == 0) return;  // the card bar is dealt in the first frame
        // Made at frame 1, once the first frame has dealt the cards, and kept for the rest of the
        // battle.
        if (!player) player = std::make_unique<PlayerPolicy>(scene, policy, seed);
        for (const PointerInput& event : player->beforeFrame(frame, seconds)) {
            const auto kind = event.down ? platform::Input::PointerEvent::Down : platform::Input::PointerEvent::Up;
            platform::Input::injectPointer(0, kind, event.at);
            recorded.push_back(event);
        }
    };
    return run(inputs, hand, nullptr, error);
}

std::optional<BattleOutcome> replayBattle(const BattleInputs& inputs, std::string& error, BattleWatcher* watcher) {
    // Holds a reference to `inputs` and its own place in the lists, so each replay needs a new
    // one.
    RecordedHand recorded(inputs);
    auto hand = [&](platform::Scene&, long frame, double) { recorded.beforeFrame(frame); };
    return run(inputs, hand, watcher, error);
}

}  // namespace app
