#pragma once
// Drives the game from a script, one command a line, as a player would: waits, taps, presses
// named buttons, types, keys and axes, and queries of the game's state. Every command answers
// with one final line, "ok" (with the value for queries) or "error: " and the reason. See the
// README for the language.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/ScriptCommand.h"
#include "platform/input/Input.h"

namespace platform {
class Runtime;
namespace gfx {
struct FrameStats;
}
}  // namespace platform

namespace app {

// The longest script line read, in bytes (its line break not counted). Scripts are typed or
// written by tools; a line past this is runaway input (a file of zeros, a pipe that never ends
// its line), and reading it whole would take all the memory there is.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

// What readScriptLine found.
enum class LineRead { Line, End, TooLong };

// Reads the next line of a script into `line`, without its line break (a last line without one
// counts as a line). End when nothing is left; TooLong when the line passes `limit` bytes, and
// then at most limit + 1 of its bytes have been taken from `in`.
LineRead readScriptLine(std::istream& in, std::string& line, std::size_t limit = kMaxScriptLineBytes);

class ScriptDriver {
public:
    struct Hooks {
        // Runs one display frame (the window layer also draws and reads its events); default: the
        // runtime's display frame, with the frames it asks for.
        std::function<void()> stepFrame;
        // Writes a PNG of the screen; returns an error text, empty on success.
        std::function<std::string(const std::string& path)> screenshot;
        // True once the game was asked from outside to end (SIGTERM, SIGINT); asked before each
        // line, so that a script that keeps coming cannot hold the game up.
        std::function<bool()> endRequested;
        // The counters of the last frame's drawing (`stats`); nullptr without a window.
        const platform::gfx::FrameStats* drawing = nullptr;
    };

    // Measures every frame from now on (for `stats`).
    ScriptDriver(platform::Runtime& runtime, std::ostream& out, Hooks hooks);
    ScriptDriver(platform::Runtime& runtime, std::ostream& out);

    // Runs every line of the script; true when every command answered ok. Lines after the end
    // of the game are read to the end and each answers "error: the game has ended". Reading
    // stops at a line too long to be a command (readError() tells, the line gets no answer) and
    // once the game is asked to end from outside (the lines not read yet get no answer).
    bool run(std::istream& in);
    // Why the script could not be read to its end, empty when it could.
    const std::string& readError() const { return readError_; }
    // Runs one line (comments and blank lines answer nothing); false when it answered an error.
    bool execute(const std::string& line);
    // True once the script asked to quit (or the game ended).
    bool finished() const { return finished_; }

private:
    // Runs one parsed command; false when it answered an error.
    bool perform(const ScriptCommand& command);
    void step();
    void stepFor(double seconds);
    bool answer(const std::string& okValue);
    bool fail(const std::string& reason);
    // Script coordinates (pixels from the top-left corner) as a screen point (origin bottom-left).
    static glm::vec2 screenPoint(double x, double y);
    bool pointer(int finger, platform::Input::PointerEvent event, glm::vec2 at);
    bool press(const std::string& name);
    void tapAt(glm::vec2 at);
    bool screenPosition(const glm::vec3& world);

    platform::Runtime& runtime_;
    std::ostream& out_;
    Hooks hooks_;
    bool finished_ = false;
    std::string readError_;
};

}  // namespace app
