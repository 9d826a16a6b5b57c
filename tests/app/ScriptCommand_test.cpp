// Script lines read into commands: every number is checked against its range, names against what
// the input layer knows, and extra words are refused, before anything runs.
#include "app/ScriptCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using app::parseScriptLine;
using app::ScriptCommand;
using Kind = ScriptCommand::Kind;
using Pointer = ScriptCommand::Pointer;

// Each row pairs a line with the kind it must give and its one argument, a name or a number. Rows
// that leave the number out expect 0, so a command without a numeric argument must leave its value
// field at 0.
TEST(ScriptCommand, GoodLinesGiveTheirCommandAndArguments) {
    struct Case {
        const char* line;
        Kind kind;
        std::string name;
        double number = 0;  // seconds, frames, or the axis value
    };
    // The rows fix how blanks are treated: those around the argument go, those inside stay, so a
    // control or key name may hold several words. For axis and set the last word is the number and
    // what precedes it is the name: "axis Mouse ScrollWheel 2.5" gives "Mouse ScrollWheel" and
    // 2.5. Both ends of a range are accepted, as 0 and 86400 for wait. "# wait 1e300" passes
    // because a comment's number is not checked.
    const Case cases[] = {
        {"", Kind::None, ""},
        {"   \t\r", Kind::None, ""},
        {"# wait 1e300", Kind::None, ""},
        {"  wait 3.5  ", Kind::Wait, "", 3.5},
        {"wait 0", Kind::Wait, "", 0},
        {"wait 86400", Kind::Wait, "", 86400},
        {"wait\t2", Kind::Wait, "", 2},
        {"frames 10000000", Kind::Frames, "", 10000000},
        {"frames 0", Kind::Frames, "", 0},
        {"press Save Name Button", Kind::Press, "Save Name Button"},
        {"type  Zoë 日本 ", Kind::Type, "Zoë 日本"},
        {"key a", Kind::Key, "a"},
        {"key 7", Kind::Key, "7"},
        {"key backspace", Kind::Key, "backspace"},
        {"key left ctrl", Kind::Key, "left ctrl"},
        {"axis Horizontal -1", Kind::Axis, "Horizontal", -1},
        {"axis Mouse ScrollWheel 2.5", Kind::Axis, "Mouse ScrollWheel", 2.5},
        {"scene", Kind::Scene, ""},
        {"prefs healthzombie Minion", Kind::Prefs, "healthzombie Minion"},
        {"text UserName", Kind::Text, "UserName"},
        {"picture profileimg", Kind::Picture, "profileimg"},
        {"active CanvasMenu", Kind::Active, "CanvasMenu"},
        {"hash", Kind::Hash, ""},
        {"log", Kind::Log, ""},
        {"stats", Kind::Stats, ""},
        {"screenshot out/a b.png", Kind::Screenshot, "out/a b.png"},
        {"quit", Kind::Quit, ""},
        // A blank and a # end a line (but in the text typed); a # inside a word stays.
        {"text UserName          # ok Aria", Kind::Text, "UserName"},
        {"prefs PlayerUserName\t# ok string Aria", Kind::Prefs, "PlayerUserName"},
        {"wait 3.5 # the splash", Kind::Wait, "", 3.5},
        {"hash # fingerprint", Kind::Hash, ""},
        {"press Card#1", Kind::Press, "Card#1"},
        {"type Aria # the name", Kind::Type, "Aria # the name"},
        {"set MusicVolume 40", Kind::Set, "MusicVolume", 40},
        {"background", Kind::Background, ""},
    };
    // The trace prints the script line with a failure, and since the checks are EXPECTs, one bad
    // row does not hide the rows after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const app::ParsedLine p = parseScriptLine(c.line);
        EXPECT_EQ(p.error, "");
        EXPECT_EQ(p.command.kind, c.kind);
        EXPECT_EQ(p.command.name, c.name);
        // The parser keeps numbers in separate fields: seconds for wait, frames for frames, value
        // for axis and set. Every other kind is compared through value as well. The largest frame
        // count, 10000000, converts to double without loss.
        const double number = c.kind == Kind::Wait     ? p.command.seconds
                              : c.kind == Kind::Frames ? static_cast<double>(p.command.frames)
                                                       : p.command.value;
        // Exact comparison works here because the fractions in the table, 3.5 and 2.5, have exact
        // binary forms.
        EXPECT_EQ(number, c.number);
    }
}

// Lines without a finger id must give finger 0, while touch names its own from 0 to 9. A tap
// carries Pointer::Down just as down does, so only the kind tells the two apart.
TEST(ScriptCommand, PointerLinesGiveFingerEventAndPoint) {
    struct Case {
        const char* line;
        Kind kind;
        int finger;
        Pointer pointer;
        double x, y;
    };
    // Points may be fractional, negative or written with an exponent: "-5.5 0" is taken as it
    // stands and "1e3" reads as 1000. The limits of 100000 either way are themselves accepted.
    const Case cases[] = {
        {"tap 600 270", Kind::Tap, 0, Pointer::Down, 600, 270},
        {"down -5.5 0", Kind::Down, 0, Pointer::Down, -5.5, 0},
        {"move 1 2", Kind::Move, 0, Pointer::Move, 1, 2},
        {"up 100000 -100000", Kind::Up, 0, Pointer::Up, 100000, -100000},
        {"touch 0 down 10 20", Kind::Touch, 0, Pointer::Down, 10, 20},
        {"touch 9 move 10 20", Kind::Touch, 9, Pointer::Move, 10, 20},
        {"touch 3 up 1e3 2", Kind::Touch, 3, Pointer::Up, 1000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const app::ParsedLine p = parseScriptLine(c.line);
        // ASSERT leaves the whole test, so the first refused line also skips the rows below it; a
        // refused line has no finger or point worth comparing.
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(p.command.kind, c.kind);
        EXPECT_EQ(p.command.finger, c.finger);
        EXPECT_EQ(p.command.pointer, c.pointer);
        EXPECT_EQ(p.command.x, c.x);
        EXPECT_EQ(p.command.y, c.y);
    }
}

// The three numbers land in worldX, worldY and worldZ, not in the x and y that pointer lines fill.
// Tabs and repeated blanks separate them as well as a single blank does.
TEST(ScriptCommand, ScreenposLinesGiveTheWorldPoint) {
    const struct {
        const char* line;
        double x, y, z;
    } cases[] = {
        {"screenpos 21 0 -3.5", 21, 0, -3.5},
        {"screenpos  100000 -100000\t0.25 ", 100000, -100000, 0.25},
        {"screenpos 1e3 2e-1 0", 1000, 0.2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const app::ParsedLine p = parseScriptLine(c.line);
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(p.command.kind, Kind::ScreenPos);
        EXPECT_EQ(p.command.worldX, c.x);
        // The row with 2e-1 compares exactly against the double 0.2, so this field has to keep
        // double precision; a float's 0.2 would differ.
        EXPECT_EQ(p.command.worldY, c.y);
        EXPECT_EQ(p.command.worldZ, c.z);
    }
}

// The plus sign is required and digits must follow it directly, so "+-5", "++5" and "+ 5" are
// refused. The twenty-digit row is too big for a long long and must be refused, not wrapped into
// range.
TEST(ScriptCommand, ClockLinesMoveTheCalendarForwardOnly) {
    // One message answers every kind of refusal and is compared whole, so a change to its wording
    // or its limit has to be made here too.
    const std::string needs = "clock needs +SECONDS, a whole number from 0 to 31536000";
    const struct {
        const char* line;
        long long seconds;  // -1: refused
    } cases[] = {
        {"clock +7200", 7200},
        {"clock +0", 0},
        {"  clock\t+93600 ", 93600},
        {"clock +31536000", 31536000},
        {"clock +31536001", -1},
        {"clock 7200", -1},
        {"clock -7200", -1},
        {"clock +-5", -1},
        {"clock ++5", -1},
        {"clock +", -1},
        {"clock + 5", -1},
        {"clock +1.5", -1},
        {"clock +1e3", -1},
        {"clock +5s", -1},
        {"clock +99999999999999999999", -1},
        {"clock", -1},
        {"clock +5 +5", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const app::ParsedLine p = parseScriptLine(c.line);
        // Refusal is marked by -1 because 0 is a valid jump: "clock +0" is accepted.
        if (c.seconds < 0) {
            EXPECT_EQ(p.error, needs);
            EXPECT_EQ(p.command.kind, Kind::None);
        } else {
            EXPECT_EQ(p.error, "");
            EXPECT_EQ(p.command.kind, Kind::Clock);
            EXPECT_EQ(p.command.clockJump, c.seconds);
        }
    }
}

// The messages are compared word for word. For touch, the reason depends on which part is wrong:
// "touch 10 down 1 1" is told about the finger, "touch 0 press 1 1" about the form of the line.
TEST(ScriptCommand, BadLinesAreRefusedWithTheirReason) {
    // The wait rows aim at number-reading traps: nan compares false with both limits, 1e-400 is
    // too small for a double and must not pass as 0, and 0x10 is no accepted spelling of 16.
    const std::string wait = "wait needs a number of seconds from 0 to 86400";
    // 9000000000000000000 fits in 64 bits and the 23-digit number does not, yet both get this same
    // answer. An exponent is refused as well, so 9e18 is not a whole number here.
    const std::string frames = "frames needs a whole number from 0 to 10000000";
    const std::string finger = "touch needs a finger id from 0 to 9";
    // Starts with a blank because the command word is put in front: "tap" + point reads "tap needs
    // X Y ...".
    const std::string point = " needs X Y (pixels from -100000 to 100000)";
    const std::string touch = "touch needs ID down|move|up X Y (pixels from -100000 to 100000)";
    // Commas do not separate coordinates, so "1,2,3" counts as a single bad word.
    const std::string screenpos = "screenpos needs X Y Z (world units from -100000 to 100000)";
    // Names are matched exactly: "key A" fails although "key a" is a key, and "axis Horizontal 1
    // 2" looks for an axis called "Horizontal 1". In "press # a comment only" the comment is cut
    // first, leaving no name, while "quit#" has no blank before its # and stays one unknown word.
    const struct {
        const char* line;
        std::string error;
    } cases[] = {
        {"wait 1e300", wait},
        {"wait 86400.001", wait},
        {"wait nan", wait},
        {"wait inf", wait},
        {"wait -inf", wait},
        {"wait -1", wait},
        {"wait -0.0001", wait},
        {"wait", wait},
        {"wait 1 2", wait},
        {"wait 1s", wait},
        {"wait 0x10", wait},
        {"wait 1e-400", wait},
        {"frames 9e18", frames},
        {"frames 9000000000000000000", frames},
        {"frames 99999999999999999999999", frames},
        {"frames 10000001", frames},
        {"frames -1", frames},
        {"frames 1.5", frames},
        {"frames", frames},
        {"frames 5 5", frames},
        {"tap 1e300 5", "tap" + point},
        {"tap 5 nan", "tap" + point},
        {"tap 100001 0", "tap" + point},
        {"tap 5", "tap" + point},
        {"tap 5 5 5", "tap" + point},
        {"down inf 0", "down" + point},
        {"move", "move" + point},
        {"up 1 2 3", "up" + point},
        {"touch 10 down 1 1", finger},
        {"touch -1 down 1 1", finger},
        {"touch 99999999999999999999 down 1 1", finger},
        {"touch 1.5 down 1 1", finger},
        {"touch 0 press 1 1", touch},
        {"touch 0 down 1", touch},
        {"touch 0 down 1 1 1", touch},
        {"screenpos", screenpos},
        {"screenpos 1 2", screenpos},
        {"screenpos 1 2 3 4", screenpos},
        {"screenpos nan 0 0", screenpos},
        {"screenpos 0 inf 0", screenpos},
        {"screenpos 0 0 100000.5", screenpos},
        {"screenpos a b c", screenpos},
        {"screenpos 1,2,3", screenpos},
        {"key", "key needs a key name"},
        {"key nope", "there is no key 'nope'"},
        {"key A", "there is no key 'A'"},
        {"key a b", "there is no key 'a b'"},
        {"axis", "axis needs NAME VALUE"},
        {"axis Horizontal", "axis needs NAME VALUE"},
        {"axis Sideways 1", "there is no axis 'Sideways'"},
        {"axis Horizontal 1 2", "there is no axis 'Horizontal 1'"},
        {"axis Horizontal nan", "axis needs a value from -1000 to 1000"},
        {"axis Vertical 1001", "axis needs a value from -1000 to 1000"},
        {"scene x", "scene takes no arguments"},
        {"hash extra", "hash takes no arguments"},
        {"stats now", "stats takes no arguments"},
        {"log now", "log takes no arguments"},
        {"quit now", "quit takes no arguments"},
        {"background now", "background takes no arguments"},
        {"press # a comment only", "press needs a control name"},
        {"set MusicVolume", "set needs a slider's NAME and a VALUE from -100000 to 100000"},
        {"set MusicVolume loud", "set needs a slider's NAME and a VALUE from -100000 to 100000"},
        {"set MusicVolume 100001", "set needs a slider's NAME and a VALUE from -100000 to 100000"},
        {"press", "press needs a control name"},
        {"type", "type needs the text to type"},
        {"prefs", "prefs needs a key"},
        {"text", "text needs a label name"},
        {"picture", "picture needs an image name"},
        {"active", "active needs an object name"},
        {"screenshot", "screenshot needs a file name"},
        {"Wait 1", "unknown command 'Wait'"},
        {"jump", "unknown command 'jump'"},
        {"quit# not a comment", "unknown command 'quit#'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const app::ParsedLine p = parseScriptLine(c.line);
        EXPECT_EQ(p.error, c.error);
        // Blank and comment lines give Kind::None too, with an empty error, so the error text is
        // what tells a refused line from an empty one.
        EXPECT_EQ(p.command.kind, Kind::None) << "a refused line carries no command";
    }
}

}  // namespace
