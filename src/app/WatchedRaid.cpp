/*
 * Plays a recorded raid again and compares its end with the recording. The owner calls enter,
 * start, then beforeFrame and afterFrame around each frame, and at last leave; start must come
 * before the frame calls, which use recorded_ unchecked. The counters mark the phase: settling
 * while entering_ is -1, then the entrance until recorded_ has begun, then raid frames counted by
 * frame_.
 */
#include "app/WatchedRaid.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/ui/Screen.h"
#include "shell/SceneNames.h"
#include "village/VillageCore.h"

namespace app {

WatchedRaid::WatchedRaid(RaidReplay replay) : replay_(std::move(replay)), folder_("brambleguard-watch") {}

WatchedRaid::~WatchedRaid() { leave(); }

std::string WatchedRaid::ready() const {
    const RaidStart& start = replay_.start;
    if (start.village != kEnemyVillageName || start.villageHash != enemyVillageHash())
        return "This raid attacks a village this version of the game does not have.";
    if (folder_.path().empty()) return "This raid cannot be watched: no scratch folder could be made for it.";
    return {};
}

void WatchedRaid::enter() {
    // A second call would save the scratch folder as the one to restore, and the player's would be
    // lost.
    if (entered_) return;
    dataBefore_ = platform::files::dataDir();
    platform::files::setDataDir(folder_.path());
    entered_ = true;
}

void WatchedRaid::leave() {
    // Stands before the guard because start may have run without enter.
    recorded_.reset();
    if (!entered_) return;
    platform::files::setDataDir(dataBefore_);
    entered_ = false;
}

void WatchedRaid::start(platform::Runtime& runtime) {
    const RaidStart& start = replay_.start;
    recorded_.reset();  // the raid observer it took over comes back before it is taken again
    platform::Screen::setSize(start.screenWidth, start.screenHeight);
    // Set before the scene loads, so that loading already draws from the recorded sequence.
    platform::Random::InitState(start.randomSeed);
    runtime.setFrameRate(start.frameRate);
    runtime.setFixedFrames(true);
    runtime.loadSceneNow(shell::kVillage);
    recorded_ = std::make_unique<RecordedRaidStart>(replay_.start);
    settled_ = 0;
    entering_ = -1;
    frame_ = -1;
    next_ = 0;
}

void WatchedRaid::beforeFrame(platform::Runtime& runtime) {
    if (!recorded_->begun()) {
        if (settled_ < kRaidSettleFrames || entering_ >= 0) return;
        // Without a village core the request is still marked as made, and afterFrame's entrance
        // limit ends the attempt.
        if (village::VillageCore* core = villageCoreOf(runtime)) core->modes().enterRaid();
        entering_ = 0;
        return;
    }
    if (frame_ < 0) return;
    const long next = frame_ + 1;
    // Expects the inputs sorted by frame, as next_ only moves forward; several may fall on one
    // frame.
    while (next_ < replay_.inputs.size() && replay_.inputs[next_].frame <= next)
        injectRaidInput(replay_.inputs[next_++]);
}

std::optional<bool> WatchedRaid::afterFrame(platform::Runtime& runtime) {
    if (!recorded_->begun()) {
        if (entering_ < 0) {
            ++settled_;
            return std::nullopt;
        }
        if (++entering_ <= kRaidMostEntranceFrames) return std::nullopt;
        platform::warn("replay: the watched raid did not begin");
        return false;
    }
    if (frame_ < 0) {
        // The first frame's end: the raid goes on from where the recorded sequence stood then.
        platform::Random::InitState(replay_.start.randomSeed, replay_.start.drawnAfterFirstFrame);
        frame_ = 0;
        return std::nullopt;
    }
    ++frame_;
    const village::VillageCore* core = villageCoreOf(runtime);
    if (!core) return false;
    const bool ended = core->raid().ended();
    // With 900 recorded frames, a raid ending at 850 is judged at once and fails on its length;
    // one still going at 900 is stopped and fails too.
    if (!ended && frame_ < replay_.outcome.frames) return std::nullopt;
    const uint64_t hash = raidStateHash(*core);
    const bool asRecorded = ended && hash == replay_.outcome.hash && frame_ == replay_.outcome.frames;
    platform::log(asRecorded ? std::string("replay: the watched raid ended as recorded")
                             : fmt::format("replay: the watched raid ended otherwise than recorded (frame {} of {}, "
                                           "fingerprint {:016x} for {:016x})",
                                           frame_, replay_.outcome.frames, hash, replay_.outcome.hash));
    return asRecorded;
}

}  // namespace app
