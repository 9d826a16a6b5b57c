#pragma once
// The persistent settings store: int and string values under case-sensitive string keys, kept in
// one SQLite file (WAL journal, synchronous FULL) with every entry mirrored in memory.
//
// Rules the game relies on:
// - A key holds one value of one type, the type of its last write. Reading it as the other type
//   gives the reader's default (an int read of a string entry gives the default, and so on);
//   `has` is true for either type. Keys are never deleted.
// - A write is visible to every later read at once (reads are served from memory) and is durable
//   at once: outside a batch each write is its own committed transaction, so a process killed
//   right after a write has kept it.
// - A batch (beginBatch/endBatch, or the RAII PlayerPrefs::Batch) groups writes into one
//   transaction committed when the outermost batch ends; reads inside see the pending writes.
//   A batch ended without commit (an exception leaving its scope) is rolled back in the file
//   and in memory alike: none of its writes remain. Batches nest; an inner one that rolls back
//   undoes only its own writes.
// - A store that is not open (never opened, or its file could not be used) keeps its values in
//   memory only; nothing is lost from memory and nothing crashes.
// - A file that is not a usable settings database (damaged, not a database at all, or another
//   database) is moved aside under a new name beside it, the entries that can still be read from
//   it are carried over, and a fresh file takes its place; a log line tells where it went.
//   Other failures (no permission, input/output errors) leave the file untouched and the store
//   runs in memory only.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Name of the settings file inside the application's data directory.
inline constexpr const char* kSettingsFileName = "settings.sqlite";

class SettingsStore {
public:
    // One stored value: an int or a string.
    using Value = std::variant<int, std::string>;

    // A store that holds values in memory only until open() succeeds.
    SettingsStore();
    // Closes the file (committing a batch still open).
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the settings file at `path` and loads every entry into memory, replacing
    // whatever the store held. Creates missing parent folders. Returns false, with a log line, when
    // the file cannot be used; the store then runs in memory only (with no entries from the file).
    bool open(const std::string& path);
    // Commits a batch still open, closes the file and forgets every entry.
    void close();
    // True while a file backs the store.
    bool isOpen() const { return db_ != nullptr; }
    // The path given to the last successful open(), empty when not open.
    const std::string& path() const { return path_; }
    // Where the last open() moved a damaged file, empty when it moved none.
    const std::string& setAsidePath() const { return setAsidePath_; }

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

    // Stores an int under `key`. Returns true when the value is in the file (committed, or part of
    // the open batch); false when it is kept in memory only (store not open, or the write failed,
    // which is logged). The value is readable at once either way.
    bool setInt(std::string_view key, int value);
    // Stores a string under `key`; same return as setInt.
    bool setString(std::string_view key, std::string_view value);

    // Starts a batch (nested batches join the outer one).
    void beginBatch();
    // Ends the innermost batch: commits when `commit` is true (into the outer batch when nested,
    // into the file when outermost), otherwise undoes every write made since its beginBatch.
    // Does nothing when no batch is open.
    void endBatch(bool commit);
    // Number of open batches.
    int batchDepth() const { return static_cast<int>(batchMarks_.size()); }
    // Changes whenever the open batches are discarded by open()/close(), so a batch scope can
    // tell that its batch no longer exists.
    unsigned batchEpoch() const { return batchEpoch_; }
    // Number of keys whose latest value could not be written to the file (kept in memory only).
    std::size_t unsavedCount() const { return unsaved_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Undo {
        std::string key;
        std::optional<Value> previous;
        bool previousUnsaved = false;
    };
    enum class OpenResult { Ok, Unusable, Failed };

    bool set(std::string_view key, Value value);
    bool writeRow(std::string_view key, const Value& value);
    OpenResult openFile(const std::string& path, std::string& error);
    std::vector<std::pair<std::string, Value>> salvage();
    bool moveAside(const std::string& path);
    bool exec(sqlite3_stmt* stmt);
    void closeFile();
    void logError(std::string_view what) const;

    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
    std::unordered_set<std::string, Hash, std::equal_to<>> unsaved_;
    std::vector<Undo> undo_;
    std::vector<std::size_t> batchMarks_;
    unsigned batchEpoch_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* savepoint_ = nullptr;
    sqlite3_stmt* release_ = nullptr;
    sqlite3_stmt* rollbackTo_ = nullptr;
    std::string path_;
    std::string setAsidePath_;
};

}  // namespace platform
