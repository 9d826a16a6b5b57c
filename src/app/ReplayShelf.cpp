/*
 * Stores replay texts as files and prunes old ones. A raid's replay is turned into text on the
 * calling thread, then named, written and pruned by one background task, or on the spot under
 * Emscripten. The task's error text comes back through a single future, which the next raid, the
 * per-frame poll or the destructor collects and logs.
 */
#include "app/ReplayShelf.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace app {
namespace {

constexpr std::string_view kReplayExtension = ".replay";

// A kept replay's place in time: its date, then the number a second one of that second was given.
std::pair<std::string, int> madeWhen(const std::filesystem::path& file) {
    // For "raid-2027-01-03T11-20-05Z-2" the pair is the text up to "Z" and 2; without a suffix the
    // number is 0, so the first file of a second sorts before its "-2". Comparing numbers also
    // puts "-10" after "-9", which plain text order would not.
    const std::string stem = file.stem().string();
    const size_t zone = stem.rfind('Z');
    if (zone == std::string::npos) return {stem, 0};
    int n = 0;
    if (zone + 2 < stem.size()) n = std::atoi(stem.c_str() + zone + 2);
    return {stem.substr(0, zone + 1), n};
}

}  // namespace

std::string replayFileName(std::string_view kind, std::string_view date) {
    std::string name = std::string(kind) + "-" + std::string(date);
    std::replace(name.begin(), name.end(), ':', '-');  // no colons in file names (phones' file systems)
    return name + std::string(kReplayExtension);
}

std::string shelveReplay(const std::filesystem::path& folder, std::string_view kind, std::string_view date,
                         const std::string& text, int kept) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "the folder " + folder.string() + " cannot be made: " + ec.message();
    const std::string first = replayFileName(kind, date);
    std::filesystem::path path = folder / first;
    // Two replays made within one second: the later one gets "-2", "-3", ... before the extension.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = folder / (first.substr(0, first.size() - kReplayExtension.size()) + "-" + std::to_string(n) +
                         std::string(kReplayExtension));
    std::string error;
    if (!platform::files::writeFileAtomically(path, text, &error)) return error;

    const std::string prefix = std::string(kind) + "-";
    std::vector<std::filesystem::path> ofKind;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.starts_with(prefix) && name.ends_with(kReplayExtension))
            ofKind.push_back(entry.path());
    }
    std::sort(ofKind.begin(), ofKind.end(), [](const auto& a, const auto& b) { return madeWhen(a) < madeWhen(b); });
    // With 12 files and `kept` 10, indexes 0 and 1 go. Adding to `i` instead of subtracting from
    // the size avoids unsigned wrap-around when there are fewer files than `kept`. A failed
    // removal is not reported, as the new replay is already written.
    for (size_t i = 0; i + static_cast<size_t>(kept) < ofKind.size(); ++i) std::filesystem::remove(ofKind[i], ec);
    return "";
}

ReplayShelf::ReplayShelf(std::filesystem::path dataDir) : folder_(std::move(dataDir) / kReplaysFolder) {}

ReplayShelf::~ReplayShelf() {
    if (writing_.valid()) report(writing_.get());
}

void ReplayShelf::keepRaid(const RaidReplay& replay) {
    // Waits for the previous write, so two tasks never pick names or prune in the folder at once.
    if (writing_.valid()) report(writing_.get());
    std::string text = raidReplayText(replay);
#ifdef __EMSCRIPTEN__
    // The page's files live in memory until they are synced: the write costs the frame nothing.
    report(shelveReplay(folder_, kRaidKind, replay.date, text));
#else
    // The task owns its folder, date and text, so it needs neither `replay` nor the shelf's
    // members.
    writing_ = std::async(std::launch::async, [folder = folder_, date = replay.date, text = std::move(text)] {
        return shelveReplay(folder, kRaidKind, date, text);
    });
#endif
}

void ReplayShelf::reportFinished() {
    // The zero wait only polls; `get` then empties the future, so each result is reported once.
    if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        report(writing_.get());
}

void ReplayShelf::report(std::string error) {
    if (!error.empty()) platform::warn("the raid's replay cannot be kept: " + error);
}

}  // namespace app
