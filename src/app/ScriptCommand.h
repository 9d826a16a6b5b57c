#pragma once
// One line of a script read into a command, before anything runs: the command's name, its
// arguments checked and converted, or the error text the driver answers. Reading a line has no
// effect on the game, so a bad line is refused whole and at once (see the README for the language).
#include <string>
#include <string_view>

namespace app {

// The longest `wait`, in seconds of game time: one day.
inline constexpr double kMaxWaitSeconds = 86400.0;
// The most frames one `frames` command runs.
inline constexpr long long kMaxFrames = 10'000'000;
// How far off the screen a pointer may go, in pixels on either side.
inline constexpr double kMaxCoordinate = 100'000.0;
// The largest value `set` gives a slider, either way.
inline constexpr double kMaxSliderValue = 100'000.0;
// The largest value an `axis` may be held at, either way.
inline constexpr double kMaxAxisValue = 1000.0;
// How far from the origin a `screenpos` world point may lie, in world units on each axis.
inline constexpr double kMaxWorldCoordinate = 100'000.0;

// The furthest one `clock` command moves the calendar forward: a year, in seconds.
inline constexpr long long kMaxClockJump = 31'536'000;

// A script command with its arguments.
struct ScriptCommand {
    enum class Kind {
        None,  // a blank line or a comment: nothing runs, nothing is answered
        Wait,
        Frames,
        Press,
        Tap,
        Down,
        Move,
        Up,
        Touch,
        Type,
        Key,
        Axis,
        Set,
        Scene,
        Prefs,
        Text,
        Picture,
        Active,
        Hash,
        Log,
        Screenshot,
        ScreenPos,
        Clock,
        Background,
        Stats,
        Quit,
    };
    // The pointer events of `down`, `move`, `up` and `touch`.
    enum class Pointer { Down, Move, Up };

    Kind kind = Kind::None;
    // The name argument: control, label or object name, key or axis name, settings key, file
    // name, or the typed text.
    std::string name;
    double seconds = 0.0;     // wait
    long long frames = 0;     // frames
    long long clockJump = 0;  // clock: seconds the calendar moves forward
    int finger = 0;           // touch (0 for tap, down, move, up)
    Pointer pointer = Pointer::Down;
    double x = 0.0, y = 0.0;                          // pointer commands: screen pixels from the top-left corner
    double worldX = 0.0, worldY = 0.0, worldZ = 0.0;  // screenpos: a point of the world
    double value = 0.0;                               // axis, set
};

// A line read: the command, or the reason it was refused (then `error` is not empty).
struct ParsedLine {
    ScriptCommand command;
    std::string error;
};

// Reads one script line. Never runs anything and never throws.
ParsedLine parseScriptLine(std::string_view line);

}  // namespace app
