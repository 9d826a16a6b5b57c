#pragma once
// A raid's replay: what decides the raid and how it ended, in the text of a battle's replay with
// lines of its own after the date:
//
//   brambleguard replay 1
//   simulation 1
//   kind raid
//   name Raid on the enemy village
//   date 2027-01-03T09:00:00Z
//   screen 1200 540
//   village enemy 5f0e1d2c3b4a6978
//   army 10 10
//   unit 0
//   random 11 48213 48260
//   rate 60
//   clock 37.51666666666 0.01666666666 37.51666666666 0.01666666666 37.5 0.02 1 2251
//   camera 0.5 40 0.5 26
//   result won 3 100 1804
//   hash 096fde9a862cb971
//   input 4
//   d 120 0 280 140
//   u 121 0 280 140
//   k 300 d escape
//   w 310 -1
//   b 400
//   check 8c1e0e5d0a2f4b77
//
// `screen` is the size the taps were made on; `village` names the village attacked and a
// fingerprint of its layout; `army` the sword men and archers the player sends; `unit` the troop
// the picker held when the raid began (0 sword men, 1 archers); `random` the run's seed, the
// numbers drawn from it before the raid and by the end of the raid's first frame (the raid goes
// on with the run's sequence); `rate` the frames a second the raid was played at; `clock` the game clock as the raid
// began (time, frame time, real time, real frame time, fixed-step time, fixed step, time scale, frame number); `camera`
// where the village camera stood and its zoom. The result is won or lost, the stars, the share of the buildings
// destroyed in percent and the raid's length in frames; `hash` the raid's end state. Each input carries the raid frame
// that takes it in (the raid's first frame is 0, so inputs start at 1): a finger ("d", "m", "u" for down, move and up,
// with the finger, or "mouse", and the point in screen pixels from the bottom-left corner), a key ("k", down or up, the
// key's name) or the wheel ("w", its steps).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/ReplayFile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace app {

// The name the village's enemy goes by in a replay (the one village raids attack).
inline constexpr std::string_view kEnemyVillageName = "enemy";
// The largest raid replay file read.
inline constexpr std::size_t kMaxRaidReplayBytes = 4 * 1024 * 1024;
// The longest raid recorded, in frames (half an hour at 60 frames a second).
inline constexpr long kLongestRaidFrames = 30L * 60L * 60L;
// The most inputs a raid replay holds.
inline constexpr long kMaxRaidInputs = 200000;

// What a raid starts from.
struct RaidStart {
    int screenWidth = 1200;
    int screenHeight = 540;
    std::string village{kEnemyVillageName};
    uint64_t villageHash = 0;  // of the village's layout text
    int swordMen = 10;
    int archers = 10;
    int unit = 0;                       // 0 sword men, 1 archers
    uint64_t randomSeed = 1;            // the run's random sequence
    uint64_t drawn = 0;                 // numbers drawn from it as the raid began
    uint64_t drawnAfterFirstFrame = 0;  // and by the end of the raid's first frame
    double frameRate = 60.0;            // frames a second
    platform::Time::State clock;        // as the raid began
    glm::vec3 camera{0.0f};             // the village camera's place
    float cameraSize = 0.0f;            // and its orthographic size
};

// One input of the player's in a raid.
struct RaidInput {
    enum class Kind { Pointer, Key, Wheel, Background };
    long frame = 1;  // the raid frame that takes it in
    Kind kind = Kind::Pointer;
    // A pointer's event, finger (0 with `mouse` for the mouse) and point in screen pixels.
    platform::Input::PointerEvent event = platform::Input::PointerEvent::Down;
    int finger = 0;
    bool mouse = false;
    glm::vec2 at{0.0f};
    // A key's name and whether it went down.
    std::string key;
    bool down = true;
    // The wheel's steps.
    float steps = 0.0f;
};

// How a raid ended.
struct RaidOutcome {
    bool won = false;
    int stars = 0;          // 3 for a victory, none for a defeat
    int destroyed = 0;      // percent of the buildings
    long frames = 0;        // from the raid's first frame to its result
    uint64_t hash = 0;      // the raid's end state (raidStateHash)
    bool finished = false;  // false: no result within the recorded length
};

// A recorded raid.
struct RaidReplay {
    int simulation = kSimulationVersion;
    std::string name;  // one line, shown in lists
    std::string date;  // ISO 8601, UTC
    RaidStart start;
    std::vector<RaidInput> inputs;  // in frame order
    RaidOutcome outcome;            // as recorded
};

// The stars a raid's result shows.
int raidStars(bool won);

// The file's text.
std::string raidReplayText(const RaidReplay& replay);
// Reads a raid replay's text; nothing with the reason in `error` when it is damaged or not a raid.
std::optional<RaidReplay> parseRaidReplay(const std::string& text, std::string& error);
// True when the text is a replay whose kind is a raid (the rest unchecked).
bool isRaidReplayText(const std::string& text);
// True when the file is a replay whose kind is a raid (the rest unchecked).
bool isRaidReplayFile(const std::filesystem::path& path);
// Reads a raid replay file; nothing with the reason in `error`.
std::optional<RaidReplay> readRaidReplay(const std::filesystem::path& path, std::string& error);

}  // namespace app
