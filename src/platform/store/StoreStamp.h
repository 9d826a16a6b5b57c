#pragma once
// The stamp every settings file carries in its SQLite header, so that a journal ("-wal") found
// beside it can be told to be its own before its pages replace the file's.
//
// SQLite replays any journal of the right shape that lies beside a database: a stale one (an old
// copy put back) or one of another settings file would silently replace the profile. So:
// - `id` (the header's application_id) is chosen at random for each settings file, once;
// - `commits` (the header's user_version) counts its transactions: every transaction writes it,
//   so every transaction in a journal of ours carries the header page with both numbers.
// The header as it lies in the file (before the journal) and the header once the journal is
// replayed must then agree: the same id, and a count that has not gone back.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct StoreStamp {
    std::uint32_t id = 0;       // the file's own number; 0 in a file not stamped yet
    std::uint32_t commits = 0;  // transactions committed to it

    bool operator==(const StoreStamp&) const = default;
};

// The stamp in the header of the file at `path` as it lies on the disk, before any journal is
// replayed; nothing when the file has no header (missing, empty or shorter than one).
std::optional<StoreStamp> stampOnDisk(const std::string& path);

// True when the journal of `path` exists and holds bytes.
bool journalFound(const std::string& path);

// Why a journal found beside a file does not belong to it, judged from the file's stamp on the
// disk and the stamp once the journal is replayed; nothing when it may be its own. Over no file
// (`onDisk` empty) a journal is never the file's own, whatever it holds.
std::optional<std::string> foreignJournal(const std::optional<StoreStamp>& onDisk, const StoreStamp& replayed);

// A new id for a settings file: random, never 0.
std::uint32_t newStoreId();

}  // namespace platform
