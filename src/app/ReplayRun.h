#pragma once
// `brambleguard --replay FILE [--headless]`: plays a recorded battle again, in a window (with its
// speeds, pause and restart) or headless, and checks that it ends in the recorded state. Prints "replay: ok hash HEX"
// (status 0) when the state hash at the end matches the recorded one, "replay: differs ..." (status 1) when it does
// not; a file that is damaged or was made by another simulation version is refused with a message (status 2).
// A raid's replay is played by runRaidReplay (RaidReplayRun.h), with the same answers.
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The option that plays a replay.
inline constexpr std::string_view kReplayOption = "--replay";

// The exit statuses of a replay: its end state matches, differs, or it cannot be played.
inline constexpr int kReplayStatusMatches = 0;
inline constexpr int kReplayStatusDiffers = 1;
inline constexpr int kReplayStatusRefused = 2;

// Says why a replay cannot be played ("replay: ..." on the error output); the status to exit with.
int refuseReplay(const std::string& message);

class ReplayWindow;

// What the viewer asked for when the window's replay is over: to watch it again from its start
// (the process starts again), or nothing more after closing it early (a line says where it
// stopped); the exit status then, nothing when the replay ran to its end.
std::optional<int> viewerEnd(const ReplayWindow& window, char** argv, long framesPlayed, long framesRecorded);

// Runs `brambleguard --replay FILE [--headless]` (argv[1] is --replay); returns the exit status.
int runReplay(int argc, char** argv);

}  // namespace app
