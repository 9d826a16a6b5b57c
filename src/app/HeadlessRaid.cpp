#include "app/HeadlessRaid.h"

#include "app/RaidState.h"
#include "app/ScratchFolder.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"
#include "village/VillageCore.h"

namespace app {
namespace {

// Frames the home village is given to settle (its entrance shown) before the raid is begun.
constexpr int kSettleFrames = 180;
// Frames the raid's entrance may take before its village is loaded.
constexpr int kMostEntranceFrames = 600;

// Begins the raid where the recorded one began, at the moment the village begins it.
class RecordedStart final : public village::RaidObserver {
public:
    explicit RecordedStart(const RaidStart& start) : start_(start) { village::VillageRaid::observer = this; }
    ~RecordedStart() override {
        if (village::VillageRaid::observer == this) village::VillageRaid::observer = nullptr;
    }
    RecordedStart(const RecordedStart&) = delete;
    RecordedStart& operator=(const RecordedStart&) = delete;

    void raidBeginning(village::VillageRaid& raid, village::RaidSetup& setup) override {
        applyRaidStart(start_, raid, setup);
        begun_ = true;
    }
    bool begun() const { return begun_; }

private:
    const RaidStart& start_;
    bool begun_ = false;
};

void inject(const RaidInput& in) {
    using platform::Input;
    switch (in.kind) {
        case RaidInput::Kind::Pointer:
            Input::injectPointer(in.finger, in.event, in.at, in.mouse);
            break;
        case RaidInput::Kind::Key:
            Input::injectKey(in.key, in.down);
            break;
        case RaidInput::Kind::Wheel:
            Input::injectScroll(in.steps);
            break;
        case RaidInput::Kind::Background:
            platform::Application::enterBackground();
            break;
    }
}

}  // namespace

std::optional<RaidOutcome> replayRaid(const RaidReplay& replay, std::string& error, BattleWatcher* watcher) {
    const RaidStart& start = replay.start;
    if (start.village != kEnemyVillageName || start.villageHash != enemyVillageHash()) {
        error = "it attacks another village than this build has";
        return std::nullopt;
    }
    ScratchFolder folder("brambleguard-raid");
    if (folder.path().empty()) {
        error = "no scratch folder could be made for the raid";
        return std::nullopt;
    }
    platform::files::setDataDir(folder.path());
    platform::SettingsStore store;  // in memory: a raid played again keeps nothing
    platform::PlayerPrefs::ScopedUse use(&store);
    platform::Screen::setSize(start.screenWidth, start.screenHeight);
    scenes::registerAll();
    progression::ProfileDefaults::RunFirstRunPass();
    platform::Random::InitState(start.randomSeed);

    RaidOutcome outcome;
    {
        platform::Runtime runtime;
        runtime.setFrameRate(start.frameRate);
        runtime.loadSceneNow(shell::kVillage);
        bool watched = !watcher || watcher->begin(runtime);
        for (int i = 0; watched && i < kSettleFrames; ++i) {
            runtime.step();
            if (watcher && !watcher->afterFrame(0)) watched = false;
        }
        village::VillageCore* manager = villageCoreOf(runtime);
        if (!manager) {
            error = "the village scene has no scene manager";
            if (watcher) watcher->end(BattleOutcome{});
            return std::nullopt;
        }
        RecordedStart recorded(start);
        manager->modes().enterRaid();
        for (int i = 0; watched && !recorded.begun() && i < kMostEntranceFrames; ++i) {
            runtime.step();
            if (watcher && !watcher->afterFrame(0)) watched = false;
        }
        if (watched && !recorded.begun()) {
            error = "the raid did not begin";
            if (watcher) watcher->end(BattleOutcome{});
            return std::nullopt;
        }
        // The first frame's end: the raid goes on from where the recorded sequence stood then.
        platform::Random::InitState(start.randomSeed, start.drawnAfterFirstFrame);
        size_t next = 0;
        while (watched && outcome.frames < replay.outcome.frames) {
            const long frame = outcome.frames + 1;
            while (next < replay.inputs.size() && replay.inputs[next].frame <= frame) inject(replay.inputs[next++]);
            runtime.step();
            outcome.frames = frame;
            if (watcher && !watcher->afterFrame(frame)) watched = false;
            manager = villageCoreOf(runtime);
            if (!manager || manager->raid().ended()) break;
        }
        if (manager) {
            outcome.finished = manager->raid().ended();
            outcome.won = manager->raid().won();
            outcome.stars = raidStars(outcome.won);
            outcome.destroyed = manager->raid().destroyedPercent();
            outcome.hash = raidStateHash(*manager);
        }
        if (watcher) watcher->end(BattleOutcome{});
        runtime.shutdown();
    }
    platform::Input::reset();
    return outcome;
}

}  // namespace app
