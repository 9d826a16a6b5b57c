/*
 * Follows one raid at a time from its beginning to its result and hands the finished replay to the
 * keeper. raidBeginning captures the start and puts heard in front of the input listener; heard
 * and the background listener feed add, which stamps each input with a raid frame. frameEnd closes
 * the first frame, and on later frames drops the raid or completes it. raid_ holds the raid in
 * hand; stop, the common way out, empties it and gives the input back.
 */
#include "app/RaidRecorder.h"

#include "app/RaidState.h"
#include "app/ReplayLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "village/VillageCore.h"

namespace app {
namespace {

constexpr const char* kRaidReplayName = "Raid on the enemy village";

}  // namespace

RaidRecorder::RaidRecorder(platform::Runtime& runtime, ReplayKeeper& keeper) : runtime_(runtime), keeper_(keeper) {
    runtime_.addSystem(this);
    village::VillageRaid::observer = this;
    backgroundListener_ = platform::Application::addBackgroundListener([this] {
        RaidInput in;
        in.kind = RaidInput::Kind::Background;
        // With no raid in hand add drops this, so the listener can stay registered for the
        // recorder's whole life.
        add(std::move(in));
    });
}

RaidRecorder::~RaidRecorder() {
    stop();
    if (village::VillageRaid::observer == this) village::VillageRaid::observer = nullptr;
    platform::Application::removeBackgroundListener(backgroundListener_);
    runtime_.removeSystem(this);
}

void RaidRecorder::setEnabled(bool on) {
    enabled_ = on;
    if (!on) stop();
}

void RaidRecorder::stop() {
    raid_.reset();
    if (!listening_) return;
    listening_ = false;
    // Someone who started listening after us (a replay watched) keeps the input.
    const auto current = platform::Input::setListener(listenerBefore_.first, listenerBefore_.second);
    if (current.second != this) platform::Input::setListener(current.first, current.second);
}

void RaidRecorder::raidBeginning(village::VillageRaid& raid, village::RaidSetup& setup) {
    // A raid still in hand is dropped first. Were heard still installed, setListener below would
    // give heard itself as the listener before, and it would call itself without end.
    stop();
    if (!enabled_ || !runtime_.fixedFrames()) return;
    raid_ = RaidReplay{};
    raid_->name = kRaidReplayName;
    raid_->start = captureRaidStart(raid, setup);
    firstFrame_ = platform::Time::frameCount();
    firstFrameOver_ = false;
    listenerBefore_ = platform::Input::setListener(&RaidRecorder::heard, this);
    listening_ = true;
}

bool RaidRecorder::heard(const platform::Input::Injected& event, void* self) {
    auto& recorder = *static_cast<RaidRecorder*>(self);
    RaidInput in;
    bool kept = true;
    switch (event.kind) {
        case platform::Input::Injected::Kind::kPointer:
            in.kind = RaidInput::Kind::Pointer;
            in.event = event.event;
            in.finger = event.isMouse ? 0 : event.fingerId;
            in.mouse = event.isMouse;
            in.at = event.position;
            break;
        case platform::Input::Injected::Kind::kKey:
            kept = platform::Input::isKeyName(event.key);  // the game reads no other key
            in.kind = RaidInput::Kind::Key;
            in.key = event.key;
            in.down = event.down;
            break;
        case platform::Input::Injected::Kind::kWheel:
            in.kind = RaidInput::Kind::Wheel;
            in.steps = event.steps;
            break;
    }
    if (kept) recorder.add(std::move(in));
    // add may have called stop, which leaves listenerBefore_ as it was, so the event still reaches
    // the earlier listener. Its answer is returned, or false when there is none.
    const auto& before = recorder.listenerBefore_;
    return before.first && before.first(event, before.second);
}

std::optional<long> RaidRecorder::nextFrame() const {
    if (!raid_ || !firstFrameOver_) return std::nullopt;
    // An event heard now is taken in by the next frame, hence the 1: with firstFrame_ 2251 and the
    // count at 2370 it gets frame 120.
    return static_cast<long>(platform::Time::frameCount() + 1 - firstFrame_);
}

void RaidRecorder::add(RaidInput input) {
    const auto frame = nextFrame();
    if (!frame) return;
    input.frame = *frame;
    raid_->inputs.push_back(std::move(input));
    // Exactly kMaxRaidInputs inputs are still kept, the bound parseRaidReplay also sets; one more
    // drops the whole raid rather than cutting it short.
    if (static_cast<long>(raid_->inputs.size()) > kMaxRaidInputs) {
        platform::log("The raid is not recorded: it holds more inputs than a replay keeps");
        stop();
    }
}

void RaidRecorder::frameEnd() {
    if (!raid_) return;
    if (!firstFrameOver_) {
        // The rest of the first frame still belonged to the home village leaving; the raid goes
        // on from where the random sequence stands now.
        raid_->start.drawnAfterFirstFrame = platform::Random::drawn();
        firstFrameOver_ = true;
        return;
    }
    const village::VillageCore* manager = villageCoreOf(runtime_);
    const long frames = static_cast<long>(platform::Time::frameCount() - firstFrame_);
    // Tested before the result, so a result counts only while the village is still in attack mode.
    if (!manager || manager->gameMode() != Common::GameMode::ATTACK) {
        stop();  // left before its result
        return;
    }
    // The length is tested before the result too: a raid ending at frame 108000 is kept, one
    // ending at 108001 is dropped, as the parser would refuse it.
    if (frames > kLongestRaidFrames || platform::Random::seed() != raid_->start.randomSeed || !runtime_.fixedFrames()) {
        platform::log(
            "The raid is not recorded: it is longer than a replay keeps, or its frames or random numbers "
            "started anew");
        stop();
        return;
    }
    if (!manager->raid().ended()) return;
    RaidOutcome& o = raid_->outcome;
    o.won = manager->raid().won();
    o.stars = raidStars(o.won);
    o.destroyed = manager->raid().destroyedPercent();
    o.frames = frames;
    o.hash = raidStateHash(*manager);
    o.finished = true;
    raid_->date = replayDateOf(platform::Time::now());  // the game's calendar, simulated in a scripted run
    // Has to come before stop, which destroys the replay in raid_.
    keeper_.keepRaid(*raid_);
    stop();
}

void RaidRecorder::sceneUnloaded() { stop(); }

}  // namespace app
