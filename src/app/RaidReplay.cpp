/*
 * Turns a raid replay into text and back. raidReplayText writes the lines in a fixed order and
 * finishes them with closed; parseRaidReplay passes the text through checkedBody, then takes the
 * lines in that same order and stops at the first one out of range. The two must change together,
 * as must inputLine and readInput, or replays written here are refused. The file functions put a
 * size limit on what is read and pass the text on.
 */
#include "app/RaidReplay.h"

#include <fmt/format.h>

#include <cmath>

#include "app/GameReplayShelf.h"
#include "app/ReplayLines.h"
#include "platform/files/AtomicFile.h"

namespace app {
namespace {

using namespace replay_lines;
using PointerEvent = platform::Input::PointerEvent;

constexpr std::string_view kWon = "won";
constexpr std::string_view kLost = "lost";
constexpr std::string_view kMouse = "mouse";
constexpr int kVictoryStars = 3;

char pointerLetter(PointerEvent event) {
    switch (event) {
        case PointerEvent::Down:
            return 'd';
        case PointerEvent::Move:
            return 'm';
        case PointerEvent::Up:
            break;
    }
    return 'u';
}

// Writes a line readInput can take apart again: a letter, the frame, then what the kind needs. fmt
// writes a float with the fewest digits that read back to the same value, so points and wheel
// steps survive the trip.
std::string inputLine(const RaidInput& in) {
    switch (in.kind) {
        case RaidInput::Kind::Pointer:
            return fmt::format("{} {} {} {} {}\n", pointerLetter(in.event), in.frame,
                               in.mouse ? std::string(kMouse) : std::to_string(in.finger), in.at.x, in.at.y);
        case RaidInput::Kind::Key:
            // The key comes last because its name may hold blanks.
            return fmt::format("k {} {} {}\n", in.frame, in.down ? 'd' : 'u', oneLine(in.key));
        case RaidInput::Kind::Background:
            return fmt::format("b {}\n", in.frame);
        case RaidInput::Kind::Wheel:
            break;
    }
    return fmt::format("w {} {}\n", in.frame, in.steps);
}

// Reads one input line; false when it is not one.
bool readInput(std::string_view line, RaidInput& in) {
    const auto w = words(line);
    // Each kind has its frame as the second word. After a false return the input may be half
    // filled, so the caller must drop it.
    if (w.size() < 2 || !number(w[1], in.frame)) return false;
    if (w[0] == "b") {
        in.kind = RaidInput::Kind::Background;
        return w.size() == 2;
    }
    if (w.size() < 3) return false;
    if (w[0] == "d" || w[0] == "m" || w[0] == "u") {
        in.kind = RaidInput::Kind::Pointer;
        in.event = w[0] == "d" ? PointerEvent::Down : w[0] == "m" ? PointerEvent::Move : PointerEvent::Up;
        in.mouse = w[2] == kMouse;
        // A mouse line leaves the finger at 0; a finger must lie from 0 to kMaxFingers - 1.
        if (!in.mouse && (!number(w[2], in.finger) || in.finger < 0 || in.finger >= platform::Input::kMaxFingers))
            return false;
        return w.size() == 5 && number(w[3], in.at.x) && number(w[4], in.at.y) && std::isfinite(in.at.x) &&
               std::isfinite(in.at.y);
    }
    if (w[0] == "k") {
        in.kind = RaidInput::Kind::Key;
        if (w.size() < 4 || (w[2] != "d" && w[2] != "u")) return false;
        in.down = w[2] == "d";
        // A key's name may hold a blank ("left ctrl"): it is the rest of the line.
        in.key = std::string(line.substr(static_cast<size_t>(w[3].data() - line.data())));
        return platform::Input::isKeyName(in.key);
    }
    if (w[0] == "w") {
        in.kind = RaidInput::Kind::Wheel;
        return w.size() == 3 && number(w[2], in.steps) && std::isfinite(in.steps);
    }
    return false;
}

// Reads "KEY N1 N2 ..." into the numbers given; false when the line is not that.
template <class... T>
bool numbersLine(Lines& lines, std::string_view key, T&... out) {
    auto value = lines.value(key);
    if (!value) return false;
    const auto w = words(*value);
    // There must be exactly as many words as variables: "screen 1200 540" fills two.
    if (w.size() != sizeof...(T)) return false;
    size_t i = 0;
    // The && runs from left to right and stops at the first word that is no number, so i++ pairs
    // words and variables in order. Variables before the bad word are already overwritten by then.
    return (number(w[i++], out) && ...);
}

}  // namespace

int raidStars(bool won) { return won ? kVictoryStars : 0; }

// outcome.finished is not written, and parseRaidReplay sets it to true for each replay it accepts,
// so only a raid that has its result should come here.
std::string raidReplayText(const RaidReplay& r) {
    const RaidStart& s = r.start;
    const platform::Time::State& c = s.clock;
    std::string body = fmt::format("{} {}\n", kMagic, kReplayFormatVersion);
    body += fmt::format("simulation {}\nkind {}\nname {}\ndate {}\n", r.simulation, kRaidKind, oneLine(r.name),
                        oneLine(r.date));
    // Hashes are padded to 16 hex digits because the parser insists on that length: 0x1a becomes
    // 000000000000001a. The parser also splits the village line into exactly two words, so the
    // village's name must hold no blank.
    body += fmt::format("screen {} {}\nvillage {} {:016x}\narmy {} {}\nunit {}\n", s.screenWidth, s.screenHeight,
                        oneLine(s.village), s.villageHash, s.swordMen, s.archers, s.unit);
    body += fmt::format("random {} {} {}\n", s.randomSeed, s.drawn, s.drawnAfterFirstFrame);
    body += fmt::format("rate {}\n", s.frameRate);
    body += fmt::format("clock {} {} {} {} {} {} {} {}\n", c.time, c.deltaTime, c.unscaledTime, c.unscaledDeltaTime,
                        c.fixedTime, c.fixedDeltaTime, c.timeScale, c.frameCount);
    body += fmt::format("camera {} {} {} {}\n", s.camera.x, s.camera.y, s.camera.z, s.cameraSize);
    body += fmt::format("result {} {} {} {}\n", r.outcome.won ? kWon : kLost, r.outcome.stars, r.outcome.destroyed,
                        r.outcome.frames);
    // The count stands before the inputs so that the parser can tell missing or extra lines.
    body += fmt::format("hash {:016x}\ninput {}\n", r.outcome.hash, r.inputs.size());
    for (const RaidInput& in : r.inputs) body += inputLine(in);
    return closed(body);
}

// Neither the checksum nor the version numbers are compared, so a damaged raid can still count as
// a raid, and parseRaidReplay then gives the reason. A missing kind line yields an empty optional,
// which never equals kRaidKind.
bool isRaidReplayText(const std::string& text) {
    Lines lines(text);
    return lines.value(kMagic) && lines.value("simulation") && lines.value("kind") == kRaidKind;
}

std::optional<RaidReplay> parseRaidReplay(const std::string& text, std::string& error) {
    const auto body = checkedBody(text, error);
    if (!body) return std::nullopt;
    auto bad = [&](const std::string& what) {
        error = "it is damaged (" + what + ")";
        return std::nullopt;
    };
    Lines lines(*body);
    RaidReplay r;
    RaidStart& s = r.start;
    int format = 0;
    if (!numbersLine(lines, kMagic, format)) return bad("no version line");
    if (format != kReplayFormatVersion)
        return bad("its layout version " + std::to_string(format) + " is not " + std::to_string(kReplayFormatVersion));
    // Any number passes here; runRaidReplay compares it with kSimulationVersion, so a raid of
    // another simulation can still be read.
    if (!numbersLine(lines, "simulation", r.simulation)) return bad("no simulation version");
    if (lines.value("kind") != kRaidKind) return bad("it is not a raid");
    auto name = lines.value("name");
    if (!name) return bad("no name");
    r.name = std::string(*name);
    auto date = lines.value("date");
    if (!date) return bad("no date");
    r.date = std::string(*date);
    if (!numbersLine(lines, "screen", s.screenWidth, s.screenHeight) || s.screenWidth <= 0 || s.screenHeight <= 0 ||
        s.screenWidth > 16384 || s.screenHeight > 16384)
        return bad("no screen size");
    auto village = lines.value("village");
    const auto villageWords = village ? words(*village) : std::vector<std::string_view>{};
    if (villageWords.size() != 2 || villageWords[1].size() != 16 || !number(villageWords[1], s.villageHash, 16))
        return bad("no village");
    s.village = std::string(villageWords[0]);
    if (!numbersLine(lines, "army", s.swordMen, s.archers) || s.swordMen < 0 || s.archers < 0 ||
        s.swordMen + s.archers > 1000)
        return bad("no army");
    if (!numbersLine(lines, "unit", s.unit) || (s.unit != 0 && s.unit != 1)) return bad("no troop chosen");
    // The count of drawn numbers cannot go back: 48213 and then 48260 means the first frame drew
    // 47 numbers, and equal values mean it drew none.
    if (!numbersLine(lines, "random", s.randomSeed, s.drawn, s.drawnAfterFirstFrame) ||
        s.drawnAfterFirstFrame < s.drawn)
        return bad("no random position");
    // Written as the negation of the allowed range so that NaN, which fails both comparisons, is
    // refused as well. The tests of the fixed step and the camera size below work the same way.
    if (!numbersLine(lines, "rate", s.frameRate) || !(s.frameRate >= 1.0 && s.frameRate <= 1000.0))
        return bad("no frame rate");
    platform::Time::State& c = s.clock;
    if (!numbersLine(lines, "clock", c.time, c.deltaTime, c.unscaledTime, c.unscaledDeltaTime, c.fixedTime,
                     c.fixedDeltaTime, c.timeScale, c.frameCount) ||
        !std::isfinite(c.time) || !std::isfinite(c.unscaledTime) || !std::isfinite(c.fixedTime) ||
        !(c.fixedDeltaTime > 0.0) || c.frameCount < 0)
        return bad("no clock");
    if (!numbersLine(lines, "camera", s.camera.x, s.camera.y, s.camera.z, s.cameraSize) || !std::isfinite(s.camera.x) ||
        !std::isfinite(s.camera.y) || !std::isfinite(s.camera.z) || !(s.cameraSize > 0.0f) ||
        !std::isfinite(s.cameraSize))
        return bad("no camera");
    auto result = lines.value("result");
    const auto parts = result ? words(*result) : std::vector<std::string_view>{};
    RaidOutcome& o = r.outcome;
    if (parts.size() != 4 || (parts[0] != kWon && parts[0] != kLost) || !number(parts[1], o.stars) ||
        !number(parts[2], o.destroyed) || !number(parts[3], o.frames) || o.stars < 0 || o.stars > kVictoryStars ||
        o.destroyed < 0 || o.destroyed > 100 || o.frames < 0 || o.frames > kLongestRaidFrames)
        return bad("no result");
    o.won = parts[0] == kWon;
    o.finished = true;
    auto hash = lines.value("hash");
    if (!hash || hash->size() != 16 || !number(*hash, o.hash, 16)) return bad("no state hash");
    long count = 0;
    if (!numbersLine(lines, "input", count) || count < 0 || count > kMaxRaidInputs) return bad("no input count");
    // Inputs start at frame 1, may share a frame and must not go back: 120, 120, 121 passes, 121,
    // 120 does not. None may lie after the frame of the result.
    long lastFrame = 1;
    for (long i = 0; i < count; ++i) {
        auto line = lines.next();
        RaidInput in;
        if (!line || !readInput(*line, in) || in.frame < lastFrame || in.frame > o.frames)
            return bad("input " + std::to_string(i + 1) + " is not one");
        lastFrame = in.frame;
        r.inputs.push_back(std::move(in));
    }
    if (!lines.atEnd()) return bad("lines after the inputs");
    return r;
}

bool isRaidReplayFile(const std::filesystem::path& path) {
    // A file that cannot be read or is over the limit simply counts as no raid; the reason is
    // dropped.
    std::string error;
    auto text = platform::files::readSaveFile(path, kMaxRaidReplayBytes, error);
    return text && isRaidReplayText(*text);
}

std::optional<RaidReplay> readRaidReplay(const std::filesystem::path& path, std::string& error) {
    auto text = platform::files::readSaveFile(path, kMaxRaidReplayBytes, error);
    if (!text) return std::nullopt;
    return parseRaidReplay(*text, error);
}

}  // namespace app
