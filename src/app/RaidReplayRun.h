#pragma once
// `brambleguard --replay RAIDFILE [--headless]` for a raid's replay: plays it again, in a window
// (with the battle replay's speeds, pause and restart) or headless, and checks that it ends in the
// recorded state, with the answers and exit statuses of a battle's replay.
#include <string>

namespace app {

// Plays the raid replay `file`; `argv` starts the process again for a restart. The exit status.
int runRaidReplay(const std::string& file, bool headless, char** argv);

}  // namespace app
