/*
 * Plays a recorded raid again and tells by the exit status whether it ended in the recorded state.
 * runRaidReplay reads the file, refuses what it cannot play, has replayRaid play the rest and
 * compares the end hashes; resultText puts both outcomes into words when they differ.
 */
#include "app/RaidReplayRun.h"

#include <fmt/format.h>

#include <cstdio>

#include "app/HeadlessRaid.h"
#include "app/RaidReplay.h"
#include "app/ReplayRun.h"
#include "app/ReplayWindow.h"
#include "platform/core/Log.h"

namespace app {
namespace {

std::string resultText(const RaidOutcome& o) {
    return fmt::format("{} with {} stars, {}% destroyed after {} frames", o.won ? "won" : "lost", o.stars, o.destroyed,
                       o.frames);
}

}  // namespace

int runRaidReplay(const std::string& file, bool headless, char** argv) {
    std::string error;
    auto replay = readRaidReplay(file, error);
    if (!replay) return refuseReplay("'" + file + "' cannot be played: " + error);
    if (replay->simulation != kSimulationVersion)
        return refuseReplay(
            fmt::format("'{}' cannot be played on this version: it was recorded by simulation {}, this "
                        "build plays simulation {}",
                        file, replay->simulation, kSimulationVersion));

    platform::logsink::setEchoToStderr(false);
    // Made in a headless run too, but then never opened: setFrameRate and viewerEnd still take it,
    // while replayRaid gets nullptr.
    ReplayWindow window;
    // The recorded size matters because the taps are kept in screen pixels.
    if (!headless && !window.open(replay->start.screenWidth, replay->start.screenHeight))
        return refuseReplay("no window could be opened; --headless plays the replay without one");
    window.setFrameRate(replay->start.frameRate);
    auto played = replayRaid(*replay, error, headless ? nullptr : &window);
    if (!played) return refuseReplay("'" + file + "' cannot be played: " + error);
    // A status from viewerEnd ends the run before the hashes are compared, so neither answer below
    // is printed.
    if (auto status = viewerEnd(window, argv, played->frames, replay->outcome.frames)) return *status;
    // A raid that reached no result never counts as a match, whatever its hash.
    if (played->finished && played->hash == replay->outcome.hash) {
        std::printf("replay: ok hash %016llx\n", static_cast<unsigned long long>(played->hash));
        return kReplayStatusMatches;
    }
    std::printf("replay: differs: recorded hash %016llx, played %016llx (%s%s, recorded %s)\n",
                static_cast<unsigned long long>(replay->outcome.hash), static_cast<unsigned long long>(played->hash),
                resultText(*played).c_str(), played->finished ? "" : " without a result",
                resultText(replay->outcome).c_str());
    return kReplayStatusDiffers;
}

}  // namespace app
