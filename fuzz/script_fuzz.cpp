// Feeds any bytes to the script driver as a whole script: its line reader takes them line by
// line (with the game's limit and with a small one, so that long lines are reached), and its
// parser reads each line. Besides not crashing: the lines read are the input's own lines, none
// over the limit, a line is refused as too long only when it is, and every accepted command holds
// its arguments inside the documented limits while a refused line carries no command.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/ScriptCommand.h"
#include "app/ScriptDriver.h"
#include "platform/input/Input.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void checkLine(std::string_view line) {
    using Kind = app::ScriptCommand::Kind;
    const app::ParsedLine p = app::parseScriptLine(line);
    const app::ScriptCommand& c = p.command;
    if (!p.error.empty()) {
        check(c.kind == Kind::None);
        return;
    }
    check(c.seconds >= 0.0 && c.seconds <= app::kMaxWaitSeconds);
    check(c.frames >= 0 && c.frames <= app::kMaxFrames);
    check(c.finger >= 0 && c.finger < platform::Input::kMaxFingers);
    check(std::fabs(c.x) <= app::kMaxCoordinate && std::fabs(c.y) <= app::kMaxCoordinate);
    check(std::fabs(c.value) <= (c.kind == Kind::Set ? app::kMaxSliderValue : app::kMaxAxisValue));
    check(c.clockJump >= 0 && c.clockJump <= app::kMaxClockJump);
    if (c.kind == Kind::Key) check(platform::Input::isKeyName(c.name));
    if (c.kind == Kind::Axis) check(platform::Input::isAxisName(c.name));
}

// Reads the whole of `text` as a script with `limit`, checking each line against the input.
void readWhole(std::string_view text, std::size_t limit, bool parse) {
    std::istringstream in{std::string(text)};
    std::string line;
    std::size_t at = 0;  // where the next line begins in `text`
    for (;;) {
        const app::LineRead got = app::readScriptLine(in, line, limit);
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (got == app::LineRead::End) {
            check(at >= text.size());
            return;
        }
        check(at < text.size());
        if (got == app::LineRead::TooLong) {
            check(end - at > limit);
            return;
        }
        check(line.size() <= limit && line == text.substr(at, end - at));
        if (parse) checkLine(line);
        at = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readWhole(text, app::kMaxScriptLineBytes, true);
    readWhole(text, 16, false);
    return 0;
}
