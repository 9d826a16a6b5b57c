/*
 * Sets up the recorded conditions, steps the village scene through the recorded frames and reads
 * the result off its VillageCore. The data folder, store, screen size and scene registration are
 * process-wide and come before the runtime loads the scene. The random generator is set twice:
 * from the seed before loading, and at the recorded draw count once the raid has begun. Settling
 * and entrance frames reach the watcher as frame 0; the raid's own count from 1.
 */
#include "app/HeadlessRaid.h"

#include "app/RaidState.h"
#include "app/ScratchFolder.h"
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

std::optional<RaidOutcome> replayRaid(const RaidReplay& replay, std::string& error, BattleWatcher* watcher) {
    const RaidStart& start = replay.start;
    // Recorded inputs fit one village layout, so another name or hash is refused before any
    // process-wide state is touched.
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
        for (int i = 0; watched && i < kRaidSettleFrames; ++i) {
            runtime.step();
            if (watcher && !watcher->afterFrame(0)) watched = false;
        }
        village::VillageCore* manager = villageCoreOf(runtime);
        if (!manager) {
            error = "the village scene has no scene manager";
            if (watcher) watcher->end(BattleOutcome{});
            return std::nullopt;
        }
        // Stands before enterRaid() and stays in scope, because the entrance loop polls its
        // begun() after each step.
        RecordedRaidStart recorded(start);
        manager->modes().enterRaid();
        for (int i = 0; watched && !recorded.begun() && i < kRaidMostEntranceFrames; ++i) {
            runtime.step();
            if (watcher && !watcher->afterFrame(0)) watched = false;
        }
        // A watcher that stopped the run earlier is no error: the raid loop is then skipped and an
        // outcome of 0 frames is returned.
        if (watched && !recorded.begun()) {
            error = "the raid did not begin";
            if (watcher) watcher->end(BattleOutcome{});
            return std::nullopt;
        }
        // The first frame's end: the raid goes on from where the recorded sequence stood then.
        platform::Random::InitState(start.randomSeed, start.drawnAfterFirstFrame);
        size_t next = 0;
        while (watched && outcome.frames < replay.outcome.frames) {
            // Inputs go in before the step they belong to: with 4 frames done, those marked 5 or
            // lower are injected and then frame 5 runs. The list must be in frame order, as the
            // inner loop stops at the first later input.
            const long frame = outcome.frames + 1;
            while (next < replay.inputs.size() && replay.inputs[next].frame <= frame)
                injectRaidInput(replay.inputs[next++]);
            runtime.step();
            outcome.frames = frame;
            if (watcher && !watcher->afterFrame(frame)) watched = false;
            // Looked up again after each step instead of kept; a null one ends the loop and leaves
            // all but the frame count at its default.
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
