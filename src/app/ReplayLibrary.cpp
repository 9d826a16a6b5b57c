/*
 * Keeps replay files in a folder, lists them and removes old ones. ReplayKeeper turns a finished
 * replay into text at once and queues it; poll passes the queue on to keepReplayText, through the
 * StoreWriter where there is one and directly where there is not. keepReplayText picks a free file
 * name, writes the file, then uses listReplays to find which files of that kind are now too many.
 * The queue and the writer are touched only by the keeper's own methods, while the write itself
 * works on copies.
 */
#include "app/ReplayLibrary.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/GameReplayShelf.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDir.h"
#include "platform/store/StoreWriter.h"

namespace app {
namespace {

// "battle-20270103T090000Z" from the kind and the date, without the date's separators.
std::string fileStem(std::string_view kindName, std::string_view when) {
    std::string date;
    for (char c : when)
        if (c != '-' && c != ':') date += c;
    std::string kind;
    // Anything but a lowercase letter or a digit becomes '_', so a kind cannot bring a path
    // separator or a dot into the file name: "Raid 2" gives "_aid_2".
    for (char c : kindName) kind += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
    return kind + "-" + date;
}

// The list's entry of a kept file, a battle's or a raid's; nothing with the reason in `error`.
std::optional<ReplayEntry> readEntry(const std::filesystem::path& file, std::string& error) {
    // The kind is known only once the text is read, so the larger of the two size limits applies.
    auto text = platform::files::readSaveFile(file, std::max(kMaxReplayBytes, kMaxRaidReplayBytes), error);
    if (!text) return std::nullopt;
    ReplayEntry entry;
    entry.file = file;
    std::string raidError;
    if (isRaidReplayText(*text)) {
        if (auto raid = parseRaidReplay(*text, raidError)) {
            entry.kind = std::string(kRaidKind);
            entry.name = raid->name;
            entry.date = raid->date;
            entry.won = raid->outcome.won;
            entry.frames = raid->outcome.frames;
            entry.simulation = raid->simulation;
            return entry;
        }
    }
    // A raid in a battle's layout is read as a battle's.
    auto replay = parseReplay(*text, error);
    if (!replay) {
        // When the raid parser has also failed, its reason is the one reported, since the text
        // announced itself as a raid's.
        if (!raidError.empty()) error = raidError;
        return std::nullopt;
    }
    entry.kind = replay->kind;
    entry.name = replay->name;
    entry.date = replay->date;
    entry.won = replay->outcome.playerWon;
    entry.left = replay->outcome.left;
    entry.frames = replay->outcome.frames;
    entry.simulation = replay->simulation;
    return entry;
}

bool newerFirst(const ReplayEntry& a, const ReplayEntry& b) {
    // Dates in the fixed ISO 8601 UTC form sort by time when compared as text. The file name
    // settles equal dates, so the order does not depend on how the folder is walked.
    if (a.date != b.date) return a.date > b.date;
    return a.file.filename().string() > b.file.filename().string();
}

}  // namespace

std::filesystem::path replaysFolder() { return std::filesystem::path(platform::files::dataDir()) / kReplaysFolder; }

std::vector<ReplayEntry> listReplays(const std::filesystem::path& folder) {
    std::vector<ReplayEntry> entries;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return entries;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().extension() != kReplayExtension) continue;  // leaves a write's temporary file out
        std::string error;
        auto entry = readEntry(item.path(), error);
        if (!entry) {
            platform::warn("replay: " + item.path().filename().string() + " is left out of the list: " + error);
            continue;
        }
        entries.push_back(std::move(*entry));
    }
    std::sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}

bool keepReplay(const std::filesystem::path& folder, const Replay& replay, std::string& error) {
    return keepReplayText(folder, replay.kind, replay.date, replayText(replay), error);
}

bool keepReplayText(const std::filesystem::path& folder, std::string_view kind, std::string_view date,
                    const std::string& text, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "the folder " + folder.string() + " cannot be made: " + ec.message();
        return false;
    }
    const std::string stem = fileStem(kind, date);
    std::filesystem::path file = folder / (stem + std::string(kReplayExtension));
    // A second replay of the same kind and second gets "-2" after its stem, the next one "-3", so
    // an earlier file is not overwritten.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = folder / (stem + "-" + std::to_string(n) + std::string(kReplayExtension));
    if (!platform::files::writeFileAtomically(file, text, &error)) return false;

    // The oldest of the kind beyond the kept number go (damaged files are left alone).
    size_t seen = 0;
    for (const ReplayEntry& entry : listReplays(folder)) {
        // The kind is tested first, so seen counts only this kind. The list is newest first and
        // already holds the new file: with ten battles kept, an eleventh brings seen to 11 at the
        // oldest one, which is removed, and raids do not count. A removal that fails is only
        // logged, because the new replay is already written.
        if (entry.kind != kind || ++seen <= kReplaysKeptPerKind) continue;
        std::filesystem::remove(entry.file, ec);
        if (ec) platform::warn("replay: the old replay " + entry.file.string() + " cannot be removed: " + ec.message());
    }
    return true;
}

ReplayKeeper::ReplayKeeper(std::filesystem::path folder) : folder_(std::move(folder)) {
#ifndef __EMSCRIPTEN__
    writer_ = std::make_unique<platform::StoreWriter>();
#endif
}

ReplayKeeper::~ReplayKeeper() { flush(); }

void ReplayKeeper::keep(Replay replay) {
    const std::string kind = replay.kind;
    const std::string date = replay.date;
    waiting_.push_back(Waiting{kind, date, replayText(replay)});
    poll();
}

void ReplayKeeper::keepRaid(const RaidReplay& raid) {
    waiting_.push_back(Waiting{std::string(kRaidKind), raid.date, raidReplayText(raid)});
    poll();
}

void ReplayKeeper::poll() {
    // An ended write is taken before anything else, which frees the writer for the next waiting
    // replay in the same call.
    if (writer_ && writer_->finished()) {
        std::string why;
        if (!writer_->take(why)) platform::warn("replay: a replay cannot be kept: " + why);
    }
    if (waiting_.empty()) return;
    // Without a writer the whole queue is written here and now, and a replay that fails is logged
    // and dropped, not tried again.
    if (!writer_) {
        for (const Waiting& replay : waiting_) {
            std::string why;
            if (!keepReplayText(folder_, replay.kind, replay.date, replay.text, why))
                platform::warn("replay: the " + replay.kind + "'s replay cannot be kept: " + why);
        }
        waiting_.clear();
        return;
    }
    if (!writer_->idle()) return;
    // The task owns the replay and a copy of the folder, so it needs nothing from the keeper's
    // members while it runs. One write is started at a time; the rest of the queue waits for later
    // calls.
    auto replay = std::make_shared<Waiting>(std::move(waiting_.front()));
    waiting_.erase(waiting_.begin());
    writer_->start([folder = folder_, replay](std::string& why) {
        return keepReplayText(folder, replay->kind, replay->date, replay->text, why);
    });
}

void ReplayKeeper::flush() {
    while (writer_ && (!writer_->idle() || !waiting_.empty())) {
        // Unlike poll, this takes the result without asking finished() first. poll then starts the
        // next waiting replay, and the loop goes on until the queue is empty and the writer idle.
        if (!writer_->idle()) {
            std::string why;
            if (!writer_->take(why)) platform::warn("replay: a replay cannot be kept: " + why);
        }
        poll();
    }
    if (!writer_) poll();
}

}  // namespace app
