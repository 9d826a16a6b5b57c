/*
 * Turns one line of script text into a ScriptCommand or an error text, without running anything.
 * parseScriptLine splits the line into a command name and the rest, finds the name in kCommands,
 * and lets the entry's Shape decide how the rest is read: it must be empty, is kept whole as the
 * name, or goes to readSpecial. The small readers work on views into the caller's line, and text
 * that must outlive the call is copied into the command's strings.
 */
#include "app/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/input/Input.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trim(std::string_view s) {
    const size_t a = s.find_first_not_of(kBlanks);
    if (a == std::string_view::npos) return {};
    // A character that is not blank exists at this point, so b is a real index and b - a + 1
    // cannot wrap.
    const size_t b = s.find_last_not_of(kBlanks);
    return s.substr(a, b - a + 1);
}

// The part of `s` before its first blank that is followed by '#'.
std::string_view withoutComment(std::string_view s) {
    // A # inside a word belongs to the word and the search goes on: "level#2 # note" is cut at the
    // second #, which leaves "level#2 " with its blank.
    for (size_t at = s.find('#'); at != std::string_view::npos; at = s.find('#', at + 1)) {
        if (at == 0 || kBlanks.find(s[at - 1]) != std::string_view::npos) return s.substr(0, at);
    }
    return s;
}

// The returned views point into the text behind s and must not outlive it.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t at = s.find_first_not_of(kBlanks); at != std::string_view::npos;
         at = s.find_first_not_of(kBlanks, at)) {
        // The last word has no blank after it; min turns the npos of that search into the end of
        // s.
        const size_t end = std::min(s.find_first_of(kBlanks, at), s.size());
        out.push_back(s.substr(at, end - at));
        at = end;
    }
    return out;
}

// A finite number within [lo, hi], the whole word.
bool toDouble(std::string_view s, double lo, double hi, double& out) {
    if (s.empty()) return false;
    // from_chars skips no blanks, takes no leading + and stops at the first character that does
    // not fit, so p must reach the end: "12px" stops at the p and is refused. It also reads "inf"
    // and "nan", which isfinite turns away. out may already hold the number when the range check
    // refuses it.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= lo && out <= hi;
}

// A whole number within [lo, hi], the whole word.
bool toWhole(std::string_view s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // "5.5" stops at the point and is refused; a number too large for long long sets ec.
    return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

// out keeps its old value when the word is none of the three.
bool toPointer(std::string_view s, ScriptCommand::Pointer& out) {
    if (s == "down")
        out = ScriptCommand::Pointer::Down;
    else if (s == "move")
        out = ScriptCommand::Pointer::Move;
    else if (s == "up")
        out = ScriptCommand::Pointer::Up;
    else
        return false;
    return true;
}

bool toPoint(std::string_view x, std::string_view y, ScriptCommand& c) {
    return toDouble(x, -kMaxCoordinate, kMaxCoordinate, c.x) && toDouble(y, -kMaxCoordinate, kMaxCoordinate, c.y);
}

// What a command takes after its name.
enum class Shape {
    Nothing,  // no arguments
    Rest,     // the rest of the line, blanks included (not empty)
    Special,  // read by its own rule below
};

struct Entry {
    std::string_view name;
    Kind kind;
    Shape shape;
    std::string_view needs;  // the error text when the arguments do not fit
};

constexpr std::string_view kPointRange = " (pixels from -100000 to 100000)";
// Changing one of these limits stops the build until the texts quoting it are changed too. The
// finger limit of touch is not listed because its text is built from the constant.
static_assert(kMaxCoordinate == 100'000.0 && kMaxAxisValue == 1000.0 && kMaxWaitSeconds == 86400.0 &&
                  kMaxFrames == 10'000'000 && kMaxWorldCoordinate == 100'000.0 && kMaxClockJump == 31'536'000 &&
                  kMaxSliderValue == 100'000.0,
              "the error texts name the limits");

// A new command needs a Kind and a row here, and with Shape::Special also a case in readSpecial.
// Names must stay unique, since the lookup keeps the last match.
constexpr Entry kCommands[] = {
    {"wait", Kind::Wait, Shape::Special, "wait needs a number of seconds from 0 to 86400"},
    {"frames", Kind::Frames, Shape::Special, "frames needs a whole number from 0 to 10000000"},
    {"press", Kind::Press, Shape::Rest, "press needs a control name"},
    {"tap", Kind::Tap, Shape::Special, "tap needs X Y"},
    {"down", Kind::Down, Shape::Special, "down needs X Y"},
    {"move", Kind::Move, Shape::Special, "move needs X Y"},
    {"up", Kind::Up, Shape::Special, "up needs X Y"},
    {"touch", Kind::Touch, Shape::Special, "touch needs ID down|move|up X Y"},
    {"type", Kind::Type, Shape::Rest, "type needs the text to type"},
    {"key", Kind::Key, Shape::Special, "key needs a key name"},
    {"axis", Kind::Axis, Shape::Special, "axis needs NAME VALUE"},
    {"set", Kind::Set, Shape::Special, "set needs a slider's NAME and a VALUE from -100000 to 100000"},
    {"scene", Kind::Scene, Shape::Nothing, "scene takes no arguments"},
    {"prefs", Kind::Prefs, Shape::Rest, "prefs needs a key"},
    {"text", Kind::Text, Shape::Rest, "text needs a label name"},
    {"picture", Kind::Picture, Shape::Rest, "picture needs an image name"},
    {"active", Kind::Active, Shape::Rest, "active needs an object name"},
    {"hash", Kind::Hash, Shape::Nothing, "hash takes no arguments"},
    {"log", Kind::Log, Shape::Nothing, "log takes no arguments"},
    {"screenshot", Kind::Screenshot, Shape::Rest, "screenshot needs a file name"},
    {"screenpos", Kind::ScreenPos, Shape::Special, "screenpos needs X Y Z (world units from -100000 to 100000)"},
    {"clock", Kind::Clock, Shape::Special, "clock needs +SECONDS, a whole number from 0 to 31536000"},
    {"background", Kind::Background, Shape::Nothing, "background takes no arguments"},
    {"stats", Kind::Stats, Shape::Nothing, "stats takes no arguments"},
    {"quit", Kind::Quit, Shape::Nothing, "quit takes no arguments"},
};

// Reads the arguments of a command of Shape::Special; returns an error text, empty when they fit.
std::string readSpecial(const Entry& e, std::string_view rest, ScriptCommand& c) {
    const std::vector<std::string_view> args = words(rest);
    const std::string needs(e.needs);
    switch (e.kind) {
        case Kind::Wait:
            // The word count is tested first, so args[0] is not read when there are no words. The
            // cases below that index args keep the same order.
            return args.size() == 1 && toDouble(args[0], 0.0, kMaxWaitSeconds, c.seconds) ? "" : needs;
        case Kind::Frames:
            return args.size() == 1 && toWhole(args[0], 0, kMaxFrames, c.frames) ? "" : needs;
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            // A tap gets Down here, but the driver sends its own down and up for it and does not
            // read this field. finger stays at its default 0 for these four commands.
            c.pointer = e.kind == Kind::Move ? ScriptCommand::Pointer::Move
                        : e.kind == Kind::Up ? ScriptCommand::Pointer::Up
                                             : ScriptCommand::Pointer::Down;
            return args.size() == 2 && toPoint(args[0], args[1], c) ? "" : needs + std::string(kPointRange);
        case Kind::Touch: {
            long long id = 0;
            // The event and the point are checked before the finger id, so a line with both wrong
            // is answered with the general text.
            if (args.size() != 4 || !toPointer(args[1], c.pointer) || !toPoint(args[2], args[3], c))
                return needs + std::string(kPointRange);
            if (!toWhole(args[0], 0, platform::Input::kMaxFingers - 1, id))
                return "touch needs a finger id from 0 to " + std::to_string(platform::Input::kMaxFingers - 1);
            c.finger = static_cast<int>(id);
            return "";
        }
        case Kind::Key:
            // Some key names hold a blank ("left ctrl"): the name is the rest of the line.
            if (rest.empty()) return needs;
            if (!platform::Input::isKeyName(rest)) return "there is no key '" + std::string(rest) + "'";
            c.name = std::string(rest);
            return "";
        case Kind::Set:
            // The slider name is a single word: "set Music Volume 5" has three words and is
            // refused.
            if (args.size() != 2 || !toDouble(args[1], -kMaxSliderValue, kMaxSliderValue, c.value)) return needs;
            c.name = std::string(args[0]);
            return "";
        case Kind::Axis: {
            // The axis name may hold blanks ("Mouse ScrollWheel"); the value is the last word.
            const size_t last = rest.find_last_of(kBlanks);
            if (last == std::string_view::npos) return needs;
            const std::string_view name = trim(rest.substr(0, last));
            if (!platform::Input::isAxisName(name)) return "there is no axis '" + std::string(name) + "'";
            if (!toDouble(rest.substr(last + 1), -kMaxAxisValue, kMaxAxisValue, c.value))
                return "axis needs a value from -1000 to 1000";
            c.name = std::string(name);
            return "";
        }
        case Kind::ScreenPos: {
            const auto world = [](std::string_view w, double& out) {
                return toDouble(w, -kMaxWorldCoordinate, kMaxWorldCoordinate, out);
            };
            return args.size() == 3 && world(args[0], c.worldX) && world(args[1], c.worldY) && world(args[2], c.worldZ)
                       ? ""
                       : needs;
        }
        case Kind::Clock:
            // Only forward: the sign is written, so the line reads as the jump it is.
            return args.size() == 1 && args[0].size() > 1 && args[0][0] == '+' &&
                           toWhole(args[0].substr(1), 0, kMaxClockJump, c.clockJump)
                       ? ""
                       : needs;
        // Reached only by a kind marked Shape::Special without a case above; its lines are then
        // refused.
        default:
            return needs;
    }
}

}  // namespace

ParsedLine parseScriptLine(std::string_view rawLine) {
    ParsedLine parsed;
    const std::string_view line = trim(rawLine);
    // Kind::None with an empty error tells the driver to answer nothing.
    if (line.empty() || line[0] == '#') return parsed;
    // A line of one word, such as "quit", has no blank; min then makes the whole line the name and
    // leaves rest empty.
    const size_t blank = std::min(line.find_first_of(kBlanks), line.size());
    const std::string_view name = line.substr(0, blank);
    std::string_view rest = line.substr(blank);
    // A blank and a # start a comment to the end of the line, but in the text `type` types.
    if (name != "type") rest = withoutComment(rest);
    // Removes the blanks after the name and those left before a comment, so "quit # done" ends
    // with an empty rest and passes Shape::Nothing.
    rest = trim(rest);

    const Entry* entry = nullptr;
    for (const Entry& e : kCommands) {
        if (e.name == name) entry = &e;
    }
    if (!entry) {
        parsed.error = "unknown command '" + std::string(name) + "'";
        return parsed;
    }
    ScriptCommand& c = parsed.command;
    c.kind = entry->kind;
    switch (entry->shape) {
        case Shape::Nothing:
            if (!rest.empty()) parsed.error = entry->needs;
            break;
        case Shape::Rest:
            if (rest.empty()) parsed.error = entry->needs;
            c.name = std::string(rest);
            break;
        case Shape::Special:
            parsed.error = readSpecial(*entry, rest, c);
            break;
    }
    // The readers may have filled some fields before the refusal; resetting keeps a refused line
    // from carrying half a command.
    if (!parsed.error.empty()) parsed.command = ScriptCommand{};
    return parsed;
}

}  // namespace app
