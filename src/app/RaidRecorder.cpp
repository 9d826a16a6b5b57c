#include "app/RaidRecorder.h"

#include "app/RaidState.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace app {
namespace {

constexpr const char* kRaidReplayName = "Raid on the enemy village";

}  // namespace

RaidRecorder::RaidRecorder(std::function<void(RaidReplay)> keep) : keep_(std::move(keep)) {
    SceneManagerCBT::raidObserver = this;
    platform::Input::listen(this);
    backgroundListener_ = platform::Application::addBackgroundListener([this] {
        RaidInput in;
        in.kind = RaidInput::Kind::Background;
        add(std::move(in));
    });
}

RaidRecorder::~RaidRecorder() {
    if (SceneManagerCBT::raidObserver == this) SceneManagerCBT::raidObserver = nullptr;
    platform::Input::listen(nullptr);
    platform::Application::removeBackgroundListener(backgroundListener_);
}

void RaidRecorder::raidBeginning(SceneManagerCBT& manager) {
    raid_ = RaidReplay{};
    raid_->name = kRaidReplayName;
    raid_->start = captureRaidStart(manager);
    firstFrame_ = platform::Time::frameCount();
    firstFrameOver_ = false;
}

std::optional<long> RaidRecorder::nextFrame() const {
    if (!raid_ || !firstFrameOver_) return std::nullopt;
    return static_cast<long>(platform::Time::frameCount() + 1 - firstFrame_);
}

void RaidRecorder::add(RaidInput input) {
    const auto frame = nextFrame();
    if (!frame) return;
    input.frame = *frame;
    raid_->inputs.push_back(std::move(input));
    if (static_cast<long>(raid_->inputs.size()) > kMaxRaidInputs) {
        platform::log("The raid is not recorded: it holds more inputs than a replay keeps");
        raid_.reset();
    }
}

void RaidRecorder::pointer(int fingerId, platform::Input::PointerEvent event, glm::vec2 position, bool isMouse) {
    RaidInput in;
    in.kind = RaidInput::Kind::Pointer;
    in.event = event;
    in.finger = isMouse ? 0 : fingerId;
    in.mouse = isMouse;
    in.at = position;
    add(std::move(in));
}

void RaidRecorder::key(const std::string& name, bool down) {
    if (!platform::Input::isKeyName(name)) return;  // the game reads no other key
    RaidInput in;
    in.kind = RaidInput::Kind::Key;
    in.key = name;
    in.down = down;
    add(std::move(in));
}

void RaidRecorder::scroll(float steps) {
    RaidInput in;
    in.kind = RaidInput::Kind::Wheel;
    in.steps = steps;
    add(std::move(in));
}

void RaidRecorder::frameEnd() {
    if (!raid_) return;
    if (!firstFrameOver_) {
        // The rest of the first frame still belonged to the home village leaving; the raid goes
        // on from where the random sequence stands now.
        raid_->start.drawnAfterFirstFrame = platform::Random::position().drawn;
        firstFrameOver_ = true;
        return;
    }
    const SceneManagerCBT* manager = SceneManagerCBT::instance.get();
    const long frames = static_cast<long>(platform::Time::frameCount() - firstFrame_);
    if (!manager || manager->gameMode != Common::GameMode::ATTACK) {
        raid_.reset();  // left before its result
        return;
    }
    if (frames > kLongestRaidFrames || platform::Random::position().seed != raid_->start.random.seed) {
        platform::log("The raid is not recorded: it is longer than a replay keeps, or its random numbers started anew");
        raid_.reset();
        return;
    }
    if (!manager->raidEnded()) return;
    RaidOutcome& o = raid_->outcome;
    o.won = manager->raidWon();
    o.stars = raidStars(o.won);
    o.destroyed = manager->DestroyedPercent();
    o.frames = frames;
    o.hash = raidStateHash(*manager);
    o.finished = true;
    raid_->date = replayDateNow();
    RaidReplay done = std::move(*raid_);
    raid_.reset();
    if (keep_) keep_(std::move(done));
}

void RaidRecorder::sceneUnloaded() { raid_.reset(); }

}  // namespace app
