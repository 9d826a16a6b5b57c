/*
 * Plays a recorded battle again from the command line and reports through the exit status whether
 * it ended as recorded. runReplay reads the arguments, hands raid files to runRaidReplay, and
 * refuses a file it cannot read or that another simulation version made. It then plays the inputs,
 * with or without a window. viewerEnd gets the first word on the outcome, and only a replay that
 * was neither restarted nor closed early has its hash compared.
 */
#include "app/ReplayRun.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/RaidReplay.h"
#include "app/RaidReplayRun.h"
#include "app/ReplayFile.h"
#include "app/ReplayWindow.h"
#include "platform/core/Log.h"

namespace app {
namespace {

constexpr int kStatusMatches = kReplayStatusMatches;
constexpr int kStatusDiffers = kReplayStatusDiffers;

int refuse(const std::string& message) { return refuseReplay(message); }

}  // namespace

// Returns the status as well as printing the reason, so that a caller can refuse and leave in one
// statement.
int refuseReplay(const std::string& message) {
    std::fprintf(stderr, "replay: %s\n", message.c_str());
    return kReplayStatusRefused;
}

std::optional<int> viewerEnd(const ReplayWindow& window, char** argv, long framesPlayed, long framesRecorded) {
    if (window.restartAsked()) {
        // The game keeps class-wide state, so a new start is a new process.
        execv("/proc/self/exe", argv);
        return refuseReplay("the replay cannot be started again");
    }
    if (window.closedEarly()) {
        std::printf("replay: stopped at frame %ld of %ld\n", framesPlayed, framesRecorded);
        return kReplayStatusMatches;
    }
    return std::nullopt;
}

int runReplay(int argc, char** argv) {
    std::string file;
    bool headless = false;
    // The first two arguments, the program and the option that led here, are skipped. One plain
    // argument is the file; a second one is refused as unknown.
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless")
            headless = true;
        else if (file.empty() && !arg.starts_with("--"))
            file = argv[i];
        else
            return refuse("unknown argument '" + std::string(arg) + "' (usage: --replay FILE --headless)");
    }
    if (file.empty()) return refuse("--replay needs a file");

    if (isRaidReplayFile(file)) return runRaidReplay(file, headless, argv);

    std::string error;
    auto replay = readReplay(file, error);
    if (!replay) return refuse("'" + file + "' cannot be played: " + error);
    if (replay->simulation != kSimulationVersion)
        return refuse(
            fmt::format("'{}' cannot be played on this version: it was recorded by simulation {}, this "
                        "build plays simulation {}",
                        file, replay->simulation, kSimulationVersion));
    if (replay->kind != "battle") return refuse("'" + file + "' is a " + replay->kind + ", and only battles play here");

    platform::logsink::setEchoToStderr(false);
    ReplayWindow window;
    // In headless play the window object exists but is never opened, and replayBattle gets a null
    // pointer in its place.
    if (!headless && !window.open(replay->inputs.start.screenWidth, replay->inputs.start.screenHeight))
        return refuse("no window could be opened; --headless plays the replay without one");
    auto played = replayBattle(replay->inputs, error, headless ? nullptr : &window);
    if (!played) return refuse("'" + file + "' cannot be played: " + error);
    // This has to come before the hashes are compared: a battle stopped at frame 900 of 28801 has
    // not reached the state whose hash was recorded. Closing the window early therefore ends with
    // the matching status, not as a difference.
    if (auto status = viewerEnd(window, argv, played->frames, replay->outcome.frames)) return *status;
    // The state hash alone decides; the results, kills and lengths are printed only to help find
    // where the two battles parted.
    if (played->hash == replay->outcome.hash) {
        std::printf("replay: ok hash %016llx\n", static_cast<unsigned long long>(played->hash));
        return kStatusMatches;
    }
    std::printf(
        "replay: differs: recorded hash %016llx, played %016llx (%s %d to %d after %ld frames, recorded %s %d "
        "to %d after %ld)\n",
        static_cast<unsigned long long>(replay->outcome.hash), static_cast<unsigned long long>(played->hash),
        played->playerWon ? "won" : "lost", played->playerKills, played->computerKills, played->frames,
        replay->outcome.playerWon ? "won" : "lost", replay->outcome.playerKills, replay->outcome.computerKills,
        replay->outcome.frames);
    return kStatusDiffers;
}

}  // namespace app
