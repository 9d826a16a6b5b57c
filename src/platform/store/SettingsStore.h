#pragma once
// The persistent settings store: int and string values under case-sensitive string keys, kept in
// one SQLite file (WAL journal, synchronous FULL) with every entry mirrored in memory.
//
// Rules the game relies on:
// - A key holds one value of one type, the type of its last write. Reading it as the other type
//   gives the reader's default (an int read of a string entry gives the default, and so on);
//   `has` is true for either type. Keys are never deleted.
// - A write is visible to every later read at once (reads are served from memory). When it reaches
//   the file depends on who drives the store:
//     * write-through (the default: tests, tools, anything without a frame loop): outside a batch
//       each write is its own committed transaction, so a process killed right after a write has
//       kept it;
//     * frame commits (setFrameCommits(true), which FrameCommit does for the game's frame loop):
//       writes wait in memory, marked pending, and flush() commits every pending write as ONE
//       transaction at the end of the frame. A frame never pays more than one commit, and what a
//       frame wrote is durable once that frame has ended. close() flushes.
//     * frame commits on a writer thread (setFrameCommits(true, true), the game's choice): the
//       same one transaction a frame, handed at the frame's end to a thread that commits it, so
//       the frame does not wait for the disk's sync either. One transaction is in hand at a time;
//       writes made meanwhile go with the next. What a frame wrote is durable a moment after the
//       frame (a kill can lose the transaction in hand, whole: never part of it).
// - A batch (beginBatch/endBatch, or the RAII PlayerPrefs::Batch) groups writes that must land
//   together: they are never split between two commits (a flush while a batch is open waits for
//   the next one). Reads inside see the batch's writes. A batch ended without commit (an
//   exception leaving its scope) is undone in memory: none of its writes remain, in memory or in
//   the file. Batches nest; an inner one that rolls back undoes only its own writes.
// - The store never waits on a lock. A commit that fails (the file locked by another program,
//   read-only, an input/output error, a full disk) is rolled back; the values stay in memory and
//   pending, one log line tells the failure (not one a frame), and the commit is tried again when
//   there is something new to save (a later write) and at close(). A failing store costs a frame
//   at most one cheap attempt. saveFailed() remembers that a commit failed during this opening.
// - A store that is not open (never opened, or its file could not be used) keeps its values in
//   memory only; nothing is lost from memory and nothing crashes. The game refuses to run on such
//   a store (see ensureWritable()); tests may use it.
// - A file that is not a usable settings database (damaged, not a database at all, or another
//   database) is moved aside under a new name beside it, the entries that can still be read from
//   it are carried over, and a fresh file takes its place; a log line tells where it went.
// - A journal ("-wal") beside the file that is not the file's own (an old one put back, one of
//   another settings file: see StoreStamp.h) is never replayed into it: it is kept aside with a
//   copy of the file under a new name ("<file>.damaged-…" and "<file>.damaged-…-wal"), a log
//   line tells where, and the file goes on as it was.
//   Other failures (no permission, input/output errors) leave the file untouched and the store
//   runs in memory only.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/core/UnsavedProgress.h"
#include "platform/store/StoreStamp.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class StoreWriter;

// Name of the settings file inside the application's data directory.
inline constexpr const char* kSettingsFileName = "settings.sqlite";

class SettingsStore {
public:
    // One stored value: an int or a string.
    using Value = std::variant<int, std::string>;

    // A store that holds values in memory only until open() succeeds.
    SettingsStore();
    // Closes the file (committing what is pending).
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the settings file at `path` and loads every entry into memory, replacing
    // whatever the store held. Creates missing parent folders. Returns false, with a log line, when
    // the file cannot be used; the store then runs in memory only (with no entries from the file)
    // and openError() tells why.
    bool open(const std::string& path);
    // Proves that the open file takes writes: it is not read-only and a real write transaction
    // commits (so the folder takes the journal too). Returns false with the reason in `why`.
    bool ensureWritable(std::string& why);
    // Commits what is pending (a batch still open is committed first), closes the file and forgets
    // every entry. Returns the number of values that could not be saved (lost), logged when not 0.
    std::size_t close();
    // True while a file backs the store.
    bool isOpen() const { return db_ != nullptr; }
    // The path given to the last successful open(), empty when not open.
    const std::string& path() const { return path_; }
    // Where the last open() moved a damaged file (or a foreign journal with a copy of the file),
    // empty when it moved none.
    const std::string& setAsidePath() const { return setAsidePath_; }
    // Why the last open() failed, empty when it succeeded.
    const std::string& openError() const { return openError_; }

    // True once any value has been written under `key`.
    bool has(std::string_view key) const;
    // The int stored under `key`, or nothing when absent or holding a string.
    std::optional<int> findInt(std::string_view key) const;
    // The string stored under `key`, or null when absent or holding an int. Valid until the next write.
    const std::string* findString(std::string_view key) const;
    // The int under `key`, or `defaultValue` when absent or holding a string.
    int getInt(std::string_view key, int defaultValue = 0) const;
    // The string under `key`, or `defaultValue` when absent or holding an int.
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    // Number of keys held.
    std::size_t size() const { return values_.size(); }
    // Every key held, sorted.
    std::vector<std::string> keys() const;

    // Stores an int under `key`. Returns true when the value is in the file or on its way there
    // (committed, part of the open batch, or waiting for the frame's commit on a store whose
    // commits succeed); false when it is kept in memory only for now (store not open, or the
    // last commit failed, which is logged). The value is readable at once either way.
    bool setInt(std::string_view key, int value);
    // Stores a string under `key`; same return as setInt.
    bool setString(std::string_view key, std::string_view value);

    // Removes the value under `key` (nothing when there is none), in memory at once and from the
    // file as a write does; same return as setInt. A batch that is undone brings it back.
    bool erase(std::string_view key);

    // Starts a batch (nested batches join the outer one).
    void beginBatch();
    // Ends the innermost batch: keeps its writes when `commit` is true (in the outer batch when
    // nested; committed to the file when outermost, at once in write-through, at the next flush
    // with frame commits), otherwise undoes every write made since its beginBatch.
    // Does nothing when no batch is open.
    void endBatch(bool commit);
    // Number of open batches.
    int batchDepth() const { return static_cast<int>(batchMarks_.size()); }
    // Changes whenever the open batches are discarded by open()/close(), so a batch scope can
    // tell that its batch no longer exists.
    unsigned batchEpoch() const { return batchEpoch_; }

    // Frame commits on (writes wait for flush(); on a writer thread when `writerThread`) or off
    // (write-through, after committing what is pending); off by default and after close().
    void setFrameCommits(bool on, bool writerThread = false);
    // True while writes wait for flush().
    bool frameCommits() const { return frameCommits_; }
    // Commits every pending write as one transaction (handed to the writer thread, when there is
    // one and it is free). Does nothing while a batch is open, when nothing is pending, or when
    // the last commit failed and nothing was written since (the next write, or close(), tries
    // again). Returns true when nothing is left pending.
    bool flush();
    // Waits for the writer thread's transaction in hand, if any, and takes its result.
    void waitForWrites();
    // Number of keys whose latest value is not in the file yet (pending, in the writer's hand, or
    // kept after a failure).
    std::size_t unsavedCount() const;
    // True once a commit failed since the file was opened (even if a later one succeeded).
    bool saveFailed() const { return failures_.anyFailed(); }
    // Number of transactions committed to the file since it was opened.
    std::size_t commitCount() const { return commits_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Undo {
        std::string key;
        std::optional<Value> previous;
        bool previousPending = false;
    };
    enum class OpenResult { kOk, kUnusable, kForeignJournal, kFailed };
    // The rows of one transaction: a key with its value, or with none to remove it.
    using Rows = std::vector<std::pair<std::string, std::optional<Value>>>;

    bool set(std::string_view key, Value value);
    bool commit();
    Rows pendingRows() const;
    bool writeRows(const Rows& rows, std::string& why);
    void noteCommit(bool ok, const std::string& why, std::size_t count);
    void settle(bool wait);
    bool writeRow(std::string_view key, const std::optional<Value>& value);
    bool queue(const std::string& key);
    OpenResult openFile(const std::string& path, std::string& error);
    std::vector<std::pair<std::string, Value>> salvage();
    bool moveAside(const std::string& path);
    bool keepJournalAside(const std::string& path);
    bool writeStamp(const StoreStamp& stamp);
    void closeFile();
    std::string sqliteError() const;

    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
    std::unordered_set<std::string, Hash, std::equal_to<>> pending_;
    std::unordered_set<std::string, Hash, std::equal_to<>> inFlight_;  // in the writer thread's hand
    std::vector<Undo> undo_;
    std::vector<std::size_t> batchMarks_;
    unsigned batchEpoch_ = 0;
    bool frameCommits_ = false;
    SaveFailures failures_;  // the run of commits: whether the last one failed
    bool writtenSinceFailure_ = false;
    std::size_t commits_ = 0;
    StoreStamp stamp_;  // the open file's, as of its last commit (changed by the committing thread)
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::string path_;
    std::string setAsidePath_;
    std::string openError_;
    std::unique_ptr<StoreWriter> writer_;
};

}  // namespace platform
