#pragma once
// `brambleguard --replay FILE [--headless]`: plays a recorded battle again, in a window (with its
// speeds, pause and restart) or headless, and checks that it ends in the recorded state. Prints "replay: ok hash HEX"
// (status 0) when the state hash at the end matches the recorded one, "replay: differs ..." (status 1) when it does
// not; a file that is damaged or was made by another simulation version is refused with a message (status 2).
#include <string_view>

namespace app {

// The option that plays a replay.
inline constexpr std::string_view kReplayOption = "--replay";

// Runs `brambleguard --replay FILE [--headless]` (argv[1] is --replay); returns the exit status.
int runReplay(int argc, char** argv);

}  // namespace app
