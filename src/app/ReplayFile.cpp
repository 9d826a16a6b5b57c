/*
 * Turns a recorded battle into text and back, and moves that text to and from disk. replayText
 * writes its lines in one fixed order and closes them with a checksum. parseReplay checks that
 * checksum first, then reads the lines in the same order through one Lines cursor, which it shares
 * with readStart and readKeysAndBackground. Reading a line moves the cursor on, so a line added,
 * dropped or moved on one side needs the same change on the other. The first failure ends the
 * reading with a reason in error and no Replay.
 */
#include "app/ReplayFile.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/ReplayLines.h"
#include "platform/files/AtomicFile.h"
#include "platform/input/Input.h"

namespace app {
namespace {

using namespace replay_lines;

constexpr std::string_view kWon = "won";
constexpr std::string_view kLost = "lost";
constexpr std::string_view kLeft = "left";  // left before the result (layout 2)
// The last frame of the longest battle.
constexpr long kMaxFrames = static_cast<long>(kLongestBattleSeconds * kBattleFrameRate) + 1;
// The most events of one kind a battle can hold: a few a frame for the longest battle.
constexpr long kMaxEvents = kMaxFrames * 8;
constexpr std::string_view kMouse = "mouse";
constexpr std::string_view kReducedMotion = "reduced";
constexpr std::string_view kFullMotion = "full";
constexpr std::string_view kKeyDown = "down";
constexpr std::string_view kKeyUp = "up";

bool damaged(std::string& error, const std::string& what) {
    error = "it is damaged (" + what + ")";
    return false;
}

// The lines of BattleStart and the other cards' upgrades (layout 2).
bool readStart(Lines& lines, BattleInputs& inputs, std::string& error) {
    BattleStart& start = inputs.start;
    auto screen = lines.value("screen");
    const auto size = screen ? words(*screen) : std::vector<std::string_view>{};
    // A missing line gives an empty word list, so the count is tested before size[0] and size[1]
    // are touched. Sides above 0 and up to 100000 pass: "1200 540" is taken, "0 540" is refused.
    if (size.size() != 2 || !number(size[0], start.screenWidth) || !number(size[1], start.screenHeight) ||
        start.screenWidth <= 0 || start.screenHeight <= 0 || start.screenWidth > 100000 || start.screenHeight > 100000)
        return damaged(error, "no screen size");
    auto random = lines.value("random");
    if (!random || !number(*random, start.drawn)) return damaged(error, "no random count");
    auto clock = lines.value("clock");
    const auto c = clock ? words(*clock) : std::vector<std::string_view>{};
    platform::Time::State& t = start.clock;
    // The targets stand in the order in which replayText writes the clock line, with nullptr in
    // the place of the frame count, which is not a double. In "12.5 12.48 0.0166 12.5 0.0166 12.48
    // 750 1" the word at index 6, 750, therefore goes to t.frameCount and the 1 after it to
    // t.timeScale.
    double* const reals[] = {&start.frameClock,    &t.time,      &t.deltaTime, &t.unscaledTime,
                             &t.unscaledDeltaTime, &t.fixedTime, nullptr,      &t.timeScale};
    bool clockRead = c.size() == std::size(reals);
    // A wrong number of words keeps the loop from starting, so reals is not indexed past its end.
    // Infinity and NaN are refused even where they parse as numbers.
    for (size_t i = 0; clockRead && i < c.size(); ++i)
        clockRead = reals[i] ? number(c[i], *reals[i]) && std::isfinite(*reals[i]) : number(c[i], t.frameCount);
    if (!clockRead) return damaged(error, "no clock");
    auto motion = lines.value("motion");
    if (!motion || (*motion != kReducedMotion && *motion != kFullMotion)) return damaged(error, "no motion");
    start.reducedMotion = *motion == kReducedMotion;
    auto upgradesLine = lines.value("upgrades");
    std::string why;
    auto upgrades = upgradesLine ? parseCardUpgrades(*upgradesLine, why) : std::nullopt;
    if (!upgrades) return damaged(error, upgradesLine ? why : "no upgrades");
    inputs.otherUpgrades = std::move(*upgrades);
    return true;
}

// The key and background lines after the pointer events (layout 2).
bool readKeysAndBackground(Lines& lines, BattleInputs& inputs, std::string& error) {
    long count = 0;
    auto keys = lines.value("keys");
    if (!keys || !number(*keys, count) || count < 0 || count > kMaxEvents) return damaged(error, "no key count");
    // Starting from 0 refuses negative frames. Events may share a frame but not go back: 5, 5, 9
    // passes and 5, 4 does not.
    long lastFrame = 0;
    for (long i = 0; i < count; ++i) {
        auto line = lines.next();
        const auto w = line ? words(*line) : std::vector<std::string_view>{};
        KeyInput k;
        if (w.size() < 4 || w[0] != "k" || !number(w[1], k.frame) || k.frame < lastFrame || k.frame > kMaxFrames ||
            (w[2] != kKeyDown && w[2] != kKeyUp))
            return damaged(error, "key event " + std::to_string(i + 1) + " is not one");
        k.down = w[2] == kKeyDown;
        // The key's name is the rest of the line from the fourth word on, so a name with blanks in
        // it survives the split. The words are views into the line, which makes the subtraction an
        // offset: in "k 2000 down left shift" it is 12, and the key is "left shift".
        const size_t nameAt = static_cast<size_t>(w[3].data() - line->data());
        k.key = std::string(line->substr(nameAt));
        lastFrame = k.frame;
        inputs.keys.push_back(std::move(k));
    }
    auto background = lines.value("background");
    if (!background || !number(*background, count) || count < 0 || count > kMaxEvents)
        return damaged(error, "no background count");
    lastFrame = 0;
    for (long i = 0; i < count; ++i) {
        auto frame = lines.value("b");
        long at = 0;
        if (!frame || !number(*frame, at) || at < lastFrame || at > kMaxFrames)
            return damaged(error, "background event " + std::to_string(i + 1) + " is not one");
        lastFrame = at;
        inputs.background.push_back(at);
    }
    return true;
}

}  // namespace

std::string replayText(const Replay& r) {
    std::string body = fmt::format("{} {}\n", kMagic, kReplayFormatVersion);
    // A line break inside one of these texts would split its line and throw off a parser that goes
    // by line order, so oneLine turns it into a blank.
    body += fmt::format("simulation {}\nkind {}\nname {}\ndate {}\n", r.simulation, oneLine(r.kind), oneLine(r.name),
                        oneLine(r.date));
    body += fmt::format("seed {}\ndeck {}\n", r.inputs.seed, deckText(r.inputs.deck));
    const BattleStart& s = r.inputs.start;
    body += fmt::format("screen {} {}\nrandom {}\n", s.screenWidth, s.screenHeight, s.drawn);
    const platform::Time::State& t = s.clock;
    // fmt writes a floating-point number with the fewest digits that read back as the same value,
    // so the clock comes through the text unchanged. The order must match the table in readStart.
    body += fmt::format("clock {} {} {} {} {} {} {} {}\n", s.frameClock, t.time, t.deltaTime, t.unscaledTime,
                        t.unscaledDeltaTime, t.fixedTime, t.frameCount, t.timeScale);
    body += fmt::format("motion {}\n", s.reducedMotion ? kReducedMotion : kFullMotion);
    body += fmt::format("upgrades {}\n", cardUpgradesText(r.inputs.otherUpgrades));
    // A win comes before left, so "left" is written only for a battle the player has not won.
    const std::string_view result = r.outcome.playerWon ? kWon : (r.outcome.left ? kLeft : kLost);
    body +=
        fmt::format("result {} {} {} {}\n", result, r.outcome.playerKills, r.outcome.computerKills, r.outcome.frames);
    // The hash is padded to 16 hex digits because parseReplay refuses any other length: 0xab
    // becomes "00000000000000ab".
    body += fmt::format("hash {:016x}\npointer {}\n", r.outcome.hash, r.inputs.pointer.size());
    for (const PointerInput& p : r.inputs.pointer) {
        body += fmt::format("{} {} {} {}", p.move ? 'm' : (p.down ? 'd' : 'u'), p.frame, p.at.x, p.at.y);
        // The mouse is tested before the finger. Finger 0 gets no fifth word, and the parser
        // refuses a 0 written there.
        if (p.mouse)
            body += fmt::format(" {}", kMouse);
        else if (p.finger != 0)
            body += fmt::format(" {}", p.finger);
        body += '\n';
    }
    body += fmt::format("keys {}\n", r.inputs.keys.size());
    for (const KeyInput& k : r.inputs.keys)
        body += fmt::format("k {} {} {}\n", k.frame, k.down ? kKeyDown : kKeyUp, oneLine(k.key));
    body += fmt::format("background {}\n", r.inputs.background.size());
    for (long frame : r.inputs.background) body += fmt::format("b {}\n", frame);
    return closed(body);
}

std::optional<Replay> parseReplay(const std::string& text, std::string& error) {
    const auto body = checkedBody(text, error);
    if (!body) return std::nullopt;
    auto bad = [&](const std::string& what) {
        error = "it is damaged (" + what + ")";
        return std::nullopt;
    };
    Lines lines(*body);
    Replay r;
    int format = 0;
    auto magic = lines.value(kMagic);
    if (!magic || !number(*magic, format)) return bad("no version line");
    if (format != kReplayFormatVersion && format != kFirstReplayFormatVersion)
        return bad("its layout version " + std::to_string(format) + " is not " + std::to_string(kReplayFormatVersion));
    const bool firstLayout = format == kFirstReplayFormatVersion;
    auto simulation = lines.value("simulation");
    if (!simulation || !number(*simulation, r.simulation)) return bad("no simulation version");
    auto kind = lines.value("kind");
    if (!kind) return bad("no kind");
    r.kind = std::string(*kind);
    auto name = lines.next();
    if (!name || !name->starts_with("name")) return bad("no name");
    // Unlike Lines::value, this also takes a line that is just "name" with no blank after it: the
    // min keeps the start inside the line and the name comes out empty.
    r.name = std::string(name->substr(std::min<size_t>(name->size(), 5)));
    auto date = lines.value("date");
    if (!date) return bad("no date");
    r.date = std::string(*date);
    auto seed = lines.value("seed");
    if (!seed || !number(*seed, r.inputs.seed)) return bad("no seed");
    auto deckLine = lines.value("deck");
    std::string deckError;
    auto deck = deckLine ? parseBattleDeck(*deckLine, deckError) : std::nullopt;
    if (!deck) return bad(deckLine ? deckError : "no deck");
    r.inputs.deck = *deck;
    // A layout 1 file has none of these lines, so the start keeps the defaults of BattleInputs. On
    // failure readStart has already set error, so bad is not called again.
    if (!firstLayout && !readStart(lines, r.inputs, error)) return std::nullopt;
    auto result = lines.value("result");
    const auto parts = result ? words(*result) : std::vector<std::string_view>{};
    const bool resultKnown =
        parts.size() == 4 && (parts[0] == kWon || parts[0] == kLost || (!firstLayout && parts[0] == kLeft));
    if (!resultKnown || !number(parts[1], r.outcome.playerKills) || !number(parts[2], r.outcome.computerKills) ||
        !number(parts[3], r.outcome.frames))
        return bad("no result");
    r.outcome.playerWon = parts[0] == kWon;
    r.outcome.left = parts[0] == kLeft;
    r.outcome.finished = !r.outcome.left;
    auto hash = lines.value("hash");
    // The length is tested as well as the digits, since a shorter hash would still read as a
    // number.
    if (!hash || hash->size() != 16 || !number(*hash, r.outcome.hash, 16)) return bad("no state hash");
    long count = 0;
    auto pointer = lines.value("pointer");
    if (!pointer || !number(*pointer, count) || count < 0 || count > kMaxEvents) return bad("no pointer count");
    long lastFrame = 0;
    for (long i = 0; i < count; ++i) {
        auto line = lines.next();
        const auto w = line ? words(*line) : std::vector<std::string_view>{};
        PointerInput p;
        const bool kindKnown = w.size() >= 4 && (w[0] == "d" || w[0] == "u" || (!firstLayout && w[0] == "m"));
        // Four words fit both layouts. A fifth is taken in layout 2 only, as "mouse" or as a
        // finger from 1 up to but not including kMaxFingers; number fills p.finger as part of the
        // test.
        const bool whoKnown =
            w.size() == 4 ||
            (!firstLayout && w.size() == 5 &&
             (w[4] == kMouse || (number(w[4], p.finger) && p.finger > 0 && p.finger < platform::Input::kMaxFingers)));
        // kindKnown has to be tested first, because it proves the four words that w[1] to w[3]
        // need.
        if (!kindKnown || !whoKnown || !number(w[1], p.frame) || !number(w[2], p.at.x) || !number(w[3], p.at.y) ||
            p.frame < lastFrame || p.frame > kMaxFrames || !std::isfinite(p.at.x) || !std::isfinite(p.at.y))
            return bad("pointer event " + std::to_string(i + 1) + " is not one");
        p.down = w[0] == "d";
        p.move = w[0] == "m";
        p.mouse = w.size() == 5 && w[4] == kMouse;
        lastFrame = p.frame;
        r.inputs.pointer.push_back(p);
    }
    if (!firstLayout && !readKeysAndBackground(lines, r.inputs, error)) return std::nullopt;
    // An event count lower than the number of event lines leaves lines over, and they are refused
    // here.
    if (!lines.atEnd()) return bad("lines after the events");
    return r;
}

bool writeReplay(const std::filesystem::path& path, const Replay& replay, std::string& error) {
    return platform::files::writeFileAtomically(path, replayText(replay), &error);
}

std::optional<Replay> readReplay(const std::filesystem::path& path, std::string& error) {
    auto text = platform::files::readSaveFile(path, kMaxReplayBytes, error);
    if (!text) return std::nullopt;
    return parseReplay(*text, error);
}

std::string replayDateNow() { return replayDateOf(std::chrono::system_clock::now()); }

std::string replayDateOf(std::chrono::system_clock::time_point when) {
    const std::time_t now = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    // gmtime_r breaks the moment down in UTC, as the "Z" in the format states. With a four-digit
    // year the text has 20 characters, which fits the buffer, and a later date compares greater as
    // plain text, which the sorting of the replay list relies on.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace app
