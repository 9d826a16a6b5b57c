#pragma once
// A recorded raid played again in this process, on the simulated clock at its frame rate: a
// scratch data folder and a store in memory (nothing the player owns is read or changed), the
// village scene on the recorded screen, the raid begun from where the recorded one began, and the
// recorded inputs fed in at their frames until the result or the recorded length. The game keeps
// class-wide state, so a process plays one raid.
#include <optional>
#include <string>

#include "app/HeadlessBattle.h"
#include "app/RaidReplay.h"

namespace app {

// Plays the raid again, shown to `watcher` when one is given; its outcome (finished false when
// there was no result within the recorded length). Nothing, with the reason in `error`, when the
// raid cannot be set up.
std::optional<RaidOutcome> replayRaid(const RaidReplay& replay, std::string& error, BattleWatcher* watcher = nullptr);

}  // namespace app
