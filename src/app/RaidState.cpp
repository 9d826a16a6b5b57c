/*
 * Reads a raid's start off the running village, puts it back for another playing, and boils the
 * village's state down to one hash. What captureRaidStart reads, applyRaidStart sets again, save
 * the screen size, village hash, frame rate and the draws of the first frame. RecordedRaidStart
 * takes the place of the raids' observer so that applyRaidStart runs at the moment a raid begins.
 * injectRaidInput gives single recorded inputs back to the game.
 */
#include "app/RaidState.h"

#include <fmt/format.h>

#include <cmath>

#include "app/ReplayLines.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "village/BaseItemScript.h"
#include "village/BuiltInVillages.h"
#include "village/VillageCore.h"
#include "village_ui/CameraManager.h"

namespace app {
namespace {

// Rounds to whole thousandths, so 12.3456 gives 12346 and finer digits stay out of the hash text.
long long thousandths(float v) { return std::llround(static_cast<double>(v) * 1000.0); }

// Null without a runtime, a camera manager or a main camera; both callers then leave the camera
// alone.
platform::Camera* villageCamera() {
    platform::Runtime* runtime = platform::Runtime::current();
    CameraManager* cameras = runtime ? runtime->scene().findObjectOfType<CameraManager>() : nullptr;
    return cameras ? cameras->MainCamera.get() : nullptr;
}

}  // namespace

village::VillageCore* villageCoreOf(platform::Runtime& runtime) {
    return runtime.scene().findObjectOfType<village::VillageCore>();
}

uint64_t enemyVillageHash() { return replay_lines::checksum(BuiltInVillages::kEnemyVillage); }

RaidStart captureRaidStart(const village::VillageRaid& raid, const village::RaidSetup& setup) {
    RaidStart s;
    s.screenWidth = platform::Screen::width();
    s.screenHeight = platform::Screen::height();
    s.villageHash = enemyVillageHash();
    s.swordMen = setup.army.swordMen;
    s.archers = setup.army.archers;
    s.unit = static_cast<int>(raid.chosenUnit);
    s.randomSeed = platform::Random::seed();
    s.drawn = platform::Random::drawn();
    // Holds only until RaidRecorder::frameEnd puts in the count at the end of the first frame.
    s.drawnAfterFirstFrame = s.drawn;
    if (const platform::Runtime* runtime = platform::Runtime::current()) s.frameRate = runtime->frameRate();
    s.clock = platform::Time::state();
    // The replay's clock line has no place for this flag, so a captured start always has it off.
    s.clock.inFixedStep = false;
    if (platform::Camera* camera = villageCamera()) {
        s.camera = camera->transform().position();
        s.cameraSize = camera->orthographicSize;
    }
    return s;
}

// Replaces the whole clock, frame number included, so raid frames have to be counted from the
// number that stands after this call.
void applyRaidStart(const RaidStart& start, village::VillageRaid& raid, village::RaidSetup& setup) {
    platform::Time::state() = start.clock;
    platform::Random::InitState(start.randomSeed, start.drawn);
    setup.army = {.swordMen = start.swordMen, .archers = start.archers};
    raid.chosenUnit = static_cast<village::RaidUnit>(start.unit);
    if (platform::Camera* camera = villageCamera()) {
        camera->transform().setPosition(start.camera);
        camera->orthographicSize = start.cameraSize;
    }
}

// The fields, their order and their rounding all shape the hash: change one and the same raid no
// longer gives the hash kept in replays already recorded.
uint64_t raidStateHash(const village::VillageCore& core) {
    std::string state;
    for (const BaseItemScript* item : core.items().all()) {
        const glm::vec3 p = item->GetPosition();
        state += fmt::format("{} {} {} {} {} {} {} {}\n", item->instanceId, item->kindName(), thousandths(p.x),
                             thousandths(p.z), thousandths(item->healthPoints), static_cast<int>(item->state),
                             item->isDestroyed ? 1 : 0, item->ownedItem ? 1 : 0);
    }
    const village::VillageRaid& raid = core.raid();
    state += fmt::format("sent {} {} fallen {} ended {} won {}\n", raid.sent(village::RaidUnit::SwordMan),
                         raid.sent(village::RaidUnit::Archer), raid.fallen(), raid.ended() ? 1 : 0, raid.won() ? 1 : 0);
    return replay_lines::checksum(state);
}

RecordedRaidStart::RecordedRaidStart(const RaidStart& start) : start_(start), before_(village::VillageRaid::observer) {
    village::VillageRaid::observer = this;
}

RecordedRaidStart::~RecordedRaidStart() {
    if (village::VillageRaid::observer == this) village::VillageRaid::observer = before_;
}

// The call is not passed on to before_, so a RaidRecorder that was the observer is not told and
// does not record the raid played again.
void RecordedRaidStart::raidBeginning(village::VillageRaid& raid, village::RaidSetup& setup) {
    applyRaidStart(start_, raid, setup);
    begun_ = true;
}

// The frame in the input is not looked at here; the caller must choose the moment. An input of
// frame 120 has to be handed over after frame 119 and before 120 runs.
void injectRaidInput(const RaidInput& in) {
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

}  // namespace app
