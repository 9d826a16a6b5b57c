/*
 * Turns the command line into an Options value or an error message, and holds the help text.
 * parseOptions walks the arguments once from left to right, so a repeated option keeps its last
 * value, and the later of --adverts and --no-adverts wins. A bad argument ends the walk with the
 * options read so far still in the result, so a caller must look at the error first. Nothing is
 * acted on here: --help and --version just set flags.
 */
#include "app/Options.h"

#include <cmath>
#include <string_view>

#include "app/WholeNumber.h"

namespace app {
namespace {

// Splits at the first lowercase x, so "800x600" gives 800 and 600 while "800X600" is refused. The
// bounds are tested on w and h after they are written, so a false result does not mean they are
// unchanged.
bool parseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    // The order matters: the bounds are read after both numbers have parsed. Each side may be 1 to
    // 16384, so 16384x1 passes and 0x540 does not.
    return wholeNumber(text.substr(0, x), w) && wholeNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 &&
           h <= 16384;
}

}  // namespace

// The defaults quoted in this text are typed by hand and must change together with the
// initialisers in Options. The --tournament and --replay forms are described here, but
// parseOptions has no branch for them.
std::string usage() {
    return "usage: brambleguard [options]\n"
           "  --headless          run without a window or sound, on a simulated clock\n"
           "  --data-dir DIR      keep the profile and the village here (default: the user's data folder)\n"
           "  --seed N            seed of the random generator (default: 1 headless, the clock otherwise)\n"
           "  --fps N             simulated frames per second in headless runs (default 60)\n"
           "  --scene NAME        scene to open (default \"Main Menu\")\n"
           "  --script FILE       drive the game with the commands in FILE (- for standard input)\n"
           "  --log FILE          write the log to FILE (default: brambleguard.log in the data folder)\n"
           "  --log debug         write the log to the terminal too\n"
           "  --size WxH          window size (default 1200x540)\n"
           "  --fullscreen        open the window full screen\n"
           "  --frames N          run N frames, then end\n"
           "  --screenshot FILE   write a PNG of the screen at the end (after the script or the frames)\n"
           "  --no-adverts        show no advert the player did not ask for (the schedule, the game over's)\n"
           "  --adverts           show them in a run on the simulated clock too (they are off there)\n"
           "  --stats             show the last frame's statistics in the window's top-left corner\n"
           "  --version           show the game's version\n"
           "  --help              show this text\n"
           "brambleguard --tournament [--games N] [--jobs J] [--seed S] [--csv FILE] [--policy scripted|computer]\n"
           "             [--replays DIR] [DECK...]   play headless battles for each deck and table the win rates\n"
           "brambleguard --replay FILE --headless    play a recorded battle again and check its end state\n";
}

ParseResult parseOptions(int argc, char** argv) {
    ParseResult r;
    Options& o = r.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, which lets "--script -" through. It
        // moves the loop's own i: in "--seed 7 --stats" i goes on to the 7, and the loop's step
        // then reaches --stats.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) {
                r.error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--no-adverts") {
            o.adverts = false;
        } else if (arg == "--adverts") {
            o.adverts = true;
        } else if (arg == "--stats") {
            o.stats = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return r;
            // An empty dataDir stands for the default folder, so an empty value given on purpose
            // is refused instead of passing for "not given".
            if (o.dataDir.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return r;
            // Parsed into a local, so o.seed is set after a good parse and an explicit 0 stays
            // distinct from no seed at all.
            uint64_t seed = 0;
            if (!wholeNumber(std::string_view(v), seed)) {
                r.error = "--seed needs a whole number from 0, not '" + v + "'";
                return r;
            }
            o.seed = seed;
        } else if (arg == "--fps") {
            if (!value(v)) return r;
            int fps = 0;
            if (!wholeNumber(std::string_view(v), fps) || fps < 1 || fps > 1000) {
                r.error = "--fps needs a whole number from 1 to 1000, not '" + v + "'";
                return r;
            }
            o.fps = fps;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return r;
        } else if (arg == "--script") {
            if (!value(o.script)) return r;
        } else if (arg == "--log") {
            // The word "debug" is stored like a file name; telling the two apart is left to
            // whoever reads logFile.
            if (!value(o.logFile)) return r;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (arg == "--size") {
            if (!value(v)) return r;
            if (!parseSize(v, o.width, o.height)) {
                r.error = "--size needs WIDTHxHEIGHT, like 1200x540, not '" + v + "'";
                return r;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return r;
            // Zero is allowed and differs from leaving the option out: the optional then holds 0
            // instead of being empty.
            long frames = 0;
            if (!wholeNumber(std::string_view(v), frames) || frames < 0) {
                r.error = "--frames needs a whole number from 0, not '" + v + "'";
                return r;
            }
            o.frames = frames;
        } else {
            r.error = "unknown option '" + std::string(arg) + "'";
            return r;
        }
    }
    // Checked after the loop so that the two options clash in either order.
    if (o.stats && o.headless) r.error = "--stats shows the statistics in the window and --headless has none";
    return r;
}

}  // namespace app
