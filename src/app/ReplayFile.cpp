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

namespace app {
namespace {

using namespace replay_lines;

constexpr std::string_view kWon = "won";
constexpr std::string_view kLost = "lost";
// The most pointer events a battle can hold: one a frame for the longest battle.
constexpr long kMaxFrames = static_cast<long>(kLongestBattleSeconds * kBattleFrameRate) + 1;

}  // namespace

std::string replayText(const Replay& r) {
    std::string body = fmt::format("{} {}\n", kMagic, kReplayFormatVersion);
    body += fmt::format("simulation {}\nkind {}\nname {}\ndate {}\n", r.simulation, oneLine(r.kind), oneLine(r.name),
                        oneLine(r.date));
    body += fmt::format("seed {}\ndeck {}\n", r.inputs.seed, deckText(r.inputs.deck));
    body += fmt::format("result {} {} {} {}\n", r.outcome.playerWon ? kWon : kLost, r.outcome.playerKills,
                        r.outcome.computerKills, r.outcome.frames);
    body += fmt::format("hash {:016x}\npointer {}\n", r.outcome.hash, r.inputs.pointer.size());
    for (const PointerInput& p : r.inputs.pointer)
        body += fmt::format("{} {} {} {}\n", p.down ? 'd' : 'u', p.frame, p.at.x, p.at.y);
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
    if (format != kReplayFormatVersion)
        return bad("its layout version " + std::to_string(format) + " is not " + std::to_string(kReplayFormatVersion));
    auto simulation = lines.value("simulation");
    if (!simulation || !number(*simulation, r.simulation)) return bad("no simulation version");
    auto kind = lines.value("kind");
    if (!kind) return bad("no kind");
    r.kind = std::string(*kind);
    auto name = lines.next();
    if (!name || !name->starts_with("name")) return bad("no name");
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
    auto result = lines.value("result");
    const auto parts = result ? words(*result) : std::vector<std::string_view>{};
    if (parts.size() != 4 || (parts[0] != kWon && parts[0] != kLost) || !number(parts[1], r.outcome.playerKills) ||
        !number(parts[2], r.outcome.computerKills) || !number(parts[3], r.outcome.frames))
        return bad("no result");
    r.outcome.playerWon = parts[0] == kWon;
    r.outcome.finished = true;
    auto hash = lines.value("hash");
    if (!hash || hash->size() != 16 || !number(*hash, r.outcome.hash, 16)) return bad("no state hash");
    long count = 0;
    auto pointer = lines.value("pointer");
    if (!pointer || !number(*pointer, count) || count < 0 || count > kMaxFrames) return bad("no pointer count");
    long lastFrame = 0;
    for (long i = 0; i < count; ++i) {
        auto line = lines.next();
        const auto w = line ? words(*line) : std::vector<std::string_view>{};
        PointerInput p;
        if (w.size() != 4 || (w[0] != "d" && w[0] != "u") || !number(w[1], p.frame) || !number(w[2], p.at.x) ||
            !number(w[3], p.at.y) || p.frame < lastFrame || p.frame > kMaxFrames || !std::isfinite(p.at.x) ||
            !std::isfinite(p.at.y))
            return bad("pointer event " + std::to_string(i + 1) + " is not one");
        p.down = w[0] == "d";
        lastFrame = p.frame;
        r.inputs.pointer.push_back(p);
    }
    if (!lines.atEnd()) return bad("lines after the pointer events");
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

std::string replayDateNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace app
