#pragma once
// A replay: what decides a battle (the simulation's version, the seed, the deck with its
// upgrades and the player's pointer events with their frame numbers) and how it ended (the state
// hash at the result, the result, the kills, the length). A small text file:
//
//   brambleguard replay 2
//   simulation 1
//   kind battle
//   name Deck 1 against the computer
//   date 2027-01-03T09:00:00Z
//   seed 11
//   deck human_cleric+2,human_warrior,...
//   screen 1200 540
//   random 4711
//   clock 12.5 12.48 0.0166 12.5 0.0166 12.48 750 1
//   motion full
//   upgrades human_archer+2
//   result won 84 19 28801
//   hash 096fde9a862cb971
//   pointer 3
//   d 1681 545.5 60
//   m 1681 546 61 mouse
//   u 1682 545.5 60
//   keys 1
//   k 2000 down escape
//   background 0
//   check 8c1e0e5d0a2f4b77
//
// "screen" is the screen the points are in, "random" the numbers drawn from the seed before the
// first frame, "clock" the frame clock, game time, its step, real time, its step, the fixed
// steps' time, the frame count and the time scale as the battle began (BattleStart), "upgrades"
// those of the cards outside the deck (the computer's fighters read them too; "none"). A pointer
// line without a fifth word is the first finger; the fifth word names another finger or "mouse".
// The result is "won", "lost" or (layout 2) "left": the player left before the result.
// Layout 1 has none of these lines after the deck and no key or background lines; it is read as
// a battle on a 1200 x 540 screen started afresh.
//
// The last line is an FNV-1a checksum of every byte before it, so a damaged file is refused
// rather than played wrongly. Files are written crash-safely (a whole new file or the old one).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/HeadlessBattle.h"

namespace app {

// The version of the battle simulation this build plays. A replay made by another version cannot
// be played here; raise it with every change that changes the pinned battle fingerprints.
inline constexpr int kSimulationVersion = 1;

// The replay file's own layout version.
inline constexpr int kReplayFormatVersion = 2;
// The first layout, still read.
inline constexpr int kFirstReplayFormatVersion = 1;
// The largest replay file read (a battle's is a few kilobytes).
inline constexpr std::size_t kMaxReplayBytes = 4 * 1024 * 1024;

// A recorded battle.
struct Replay {
    int simulation = kSimulationVersion;
    std::string kind = "battle";
    std::string name;  // one line, shown in lists
    std::string date;  // ISO 8601, UTC
    BattleInputs inputs;
    BattleOutcome outcome;  // as recorded
};

// The file's text.
std::string replayText(const Replay& replay);
// Reads a replay's text; nothing with the reason in `error` when it is damaged or not a replay.
// A replay of another simulation version is read (its version says so).
std::optional<Replay> parseReplay(const std::string& text, std::string& error);

// Writes the replay crash-safely; false with the reason in `error`.
bool writeReplay(const std::filesystem::path& path, const Replay& replay, std::string& error);
// Reads a replay file; nothing with the reason in `error`.
std::optional<Replay> readReplay(const std::filesystem::path& path, std::string& error);

// The current moment in the form of Replay::date.
std::string replayDateNow();
// A moment in the form of Replay::date.
std::string replayDateOf(std::chrono::system_clock::time_point when);

}  // namespace app
