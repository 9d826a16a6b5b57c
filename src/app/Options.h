#pragma once
// The command line of brambleguard.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the platform's per-user data directory
    std::optional<uint64_t> seed;
    double fps = 60.0;  // simulated frames per second (headless)
    std::string scene = "Main Menu";
    std::string script;   // file, or "-" for standard input; empty: none
    std::string logFile;  // "debug": the log on the terminal too
    bool version = false;
    int width = 1200;
    int height = 540;
    bool fullscreen = false;
    std::string screenshot;      // PNG written after the script or after `frames` frames
    std::optional<long> frames;  // run this many frames, then end
    // Adverts the player did not ask for: on with --adverts, off with --no-adverts; unset, they
    // show in play and not in runs on the simulated clock (headless, scripted, counted).
    std::optional<bool> adverts;
    bool stats = false;  // the last frame's statistics in a corner of the window
    bool help = false;
};

// The result of reading the command line: options, or a message for an exit with status 2.
struct ParseResult {
    Options options;
    std::string error;
};

ParseResult parseOptions(int argc, char** argv);
// The text printed by --help.
std::string usage();

}  // namespace app
