// Feeds any bytes to the script driver's line reader, one line at a time. Besides not crashing,
// every accepted command must hold its arguments inside the documented limits, and a refused
// line must carry no command.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/ScriptCommand.h"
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
    check(std::fabs(c.value) <= app::kMaxAxisValue);
    check(c.clockJump >= 0 && c.clockJump <= app::kMaxClockJump);
    if (c.kind == Kind::Key) check(platform::Input::isKeyName(c.name));
    if (c.kind == Kind::Axis) check(platform::Input::isAxisName(c.name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        checkLine(text.substr(at, end - at));
        at = end + 1;
    }
    return 0;
}
