#include "platform/store/SettingsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/StoreWriter.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// One table of entries; the value column has no declared type, so SQLite keeps each value's own
// type (INTEGER or TEXT) exactly as written. TEXT keys compare byte for byte: case-sensitive.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";

// Primary result codes that mean the file is not a usable settings database.
bool isDamage(int rc) {
    // Extended result codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs a statement without parameters to its end; `firstText` receives the first row's first
// column when there is one. Returns the SQLite result code (SQLITE_OK on success).
int runOnce(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // A failed prepare leaves stmt null, so there is nothing to finalize here.
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstText) {
            const auto* text = sqlite3_column_text(stmt, 0);
            *firstText = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads one row's value: an INTEGER (clamped to the int range) or a TEXT; other types give nothing.
std::optional<SettingsStore::Value> readValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            // An integer outside the int range saturates instead of wrapping: 3000000000 is read
            // as 2147483647.
            return SettingsStore::Value{static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX))};
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            // The length comes from SQLite and not from a terminator, so text with a zero byte
            // inside is kept whole.
            return SettingsStore::Value{
                std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))};
        }
        default:
            return std::nullopt;
    }
}

std::string keyOf(sqlite3_stmt* stmt) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0))) : std::string();
}

// Why a file cannot be a database, judged from its first bytes; nothing when it may be one (or
// is missing or empty: a fresh store).
std::optional<std::string> headerProblem(const std::string& path) {
    std::error_code ec;
    // file_size reports an error through ec, so a file that vanishes between the two calls also
    // counts as having no problem.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0 || ec) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;  // unreadable: SQLite reports it
    char head[16] = {};
    in.read(head, sizeof head);
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    // A file of 1 to 15 bytes fails the gcount test and is judged not to be a database.
    if (in.gcount() == sizeof head && std::equal(head, head + sizeof head, kMagic)) return std::nullopt;
    return std::string("not a database file");
}

// A header number as PRAGMA gives it (a signed 32-bit value), back to the bits the header holds.
std::uint32_t headerNumber(const std::string& text) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::strtoll(text.c_str(), nullptr, 10)));
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &parts);
    return buf;
}
}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() { close(); }

bool SettingsStore::open(const std::string& path) {
    close();
    setAsidePath_.clear();
    openError_.clear();
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string error;
    std::vector<std::pair<std::string, Value>> rescued;
    OpenResult result = openFile(path, error);
    if (result == OpenResult::kForeignJournal) {
        closeFile();  // (without folding the journal into the file)
        values_.clear();
        if (!keepJournalAside(path)) {
            log(
                fmt::format("settings store: the journal beside {} is not its own ({}) and cannot be moved aside; "
                            "settings are kept in memory only",
                            path, error));
            openError_ =
                fmt::format("{} has a journal that is not its own ({}) and cannot be moved aside", path, error);
            return false;
        }
        log(
            fmt::format("settings store: the journal beside {} is not its own ({}); kept it as {}-wal with a copy "
                        "of the file as {}; the file goes on without it",
                        path, error, setAsidePath_, setAsidePath_));
        result = openFile(path, error);
    }
    if (result == OpenResult::kUnusable) {
        rescued = salvage();
        closeFile();
        values_.clear();
        warn(fmt::format("settings store: {} is damaged or is not a settings file ({})", path, error));
        if (!moveAside(path)) {
            warn(fmt::format("settings store: could not move {} aside; settings are kept in memory only", path));
            openError_ = fmt::format("{} is damaged ({}) and could not be moved aside", path, error);
            for (auto& [key, value] : rescued) values_.insert_or_assign(std::move(key), std::move(value));
            return false;
        }
        warn(fmt::format("settings store: kept the damaged file as {}; starting a fresh {}", setAsidePath_, path));
        result = openFile(path, error);
        if (result == OpenResult::kOk && !rescued.empty()) {
            beginBatch();
            for (auto& [key, value] : rescued) set(key, std::move(value));
            endBatch(true);
            flush();
            log(fmt::format("settings store: carried {} readable entries over from the damaged file", rescued.size()));
        }
    }
    if (result != OpenResult::kOk) {
        closeFile();
        values_.clear();
        warn(fmt::format("settings store: cannot use {} ({}); settings are kept in memory only", path, error));
        if (openError_.empty()) openError_ = fmt::format("{} cannot be used: {}", path, error);
        for (auto& [key, value] : rescued) values_.insert_or_assign(std::move(key), std::move(value));
        return false;
    }
    path_ = path;
    return true;
}

SettingsStore::OpenResult SettingsStore::openFile(const std::string& path, std::string& error) {
    values_.clear();
    stamp_ = {};
    // A file that does not even begin like a database is judged before SQLite opens it, so that
    // its journal files stay with it untouched.
    if (auto problem = headerProblem(path)) {
        error = *problem;
        return OpenResult::kUnusable;
    }
    // The file's stamp as it lies on the disk, before SQLite replays the journal over it.
    const std::optional<StoreStamp> onDisk = stampOnDisk(path);
    const bool journal = journalFound(path);
    // (judged before SQLite opens the file: it deletes a journal it finds beside an empty one)
    if (journal && !onDisk) {
        error = *foreignJournal(onDisk, {});
        return OpenResult::kForeignJournal;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return isDamage(code) ? OpenResult::kUnusable : OpenResult::kFailed;
    };
    if (rc != SQLITE_OK) {
        OpenResult r = fail(rc);
        closeFile();
        return r;
    }
    // No wait on a lock held by another program: a frame must never stall on it. A file locked
    // at start is refused at once.
    sqlite3_busy_timeout(db_, 0);
    // The game holds its data folder alone, so the store holds its file alone too: the file is
    // locked from the first read to the close, and the journal's index lives in this process's
    // memory instead of a shared "-shm" file mapped into it. A mapped file that someone truncates
    // or makes read-only while the game runs kills the game with a bus error on its next write;
    // memory cannot be taken away. (Set before the first read, or SQLite maps the file anyway.)
    if ((rc = runOnce(db_, "PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) return fail(rc);
    // A file SQLite could open only for reading (its permissions, an immutable flag) is told as
    // such, not as the input/output error its first read in this mode would give.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "it is read-only";
        return OpenResult::kFailed;
    }

    // Until the file is taken (its journal its own, the file sound), closing must not fold the
    // journal into the file: a file refused is kept aside exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string idText, commitsText;
    if ((rc = runOnce(db_, "PRAGMA application_id", &idText)) != SQLITE_OK ||
        (rc = runOnce(db_, "PRAGMA user_version", &commitsText)) != SQLITE_OK) {
        return fail(rc);
    }
    stamp_ = {headerNumber(idText), headerNumber(commitsText)};
    if (journal) {
        if (auto why = foreignJournal(onDisk, stamp_)) {
            error = *why;
            return OpenResult::kForeignJournal;
        }
    }
    auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        const int code = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr);
        if (code == SQLITE_OK) return OpenResult::kOk;
        error = sqlite3_errmsg(db_);
        // A table of our name with other columns belongs to some other program.
        return (code == SQLITE_ERROR || isDamage(code)) ? OpenResult::kUnusable : OpenResult::kFailed;
    };

    // Everything is checked before the first write, so a file found unusable is kept as it was.
    std::string check;
    if ((rc = runOnce(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        error = "integrity check: " + check;
        return OpenResult::kUnusable;
    }
    std::string tables, ours;
    if ((rc = runOnce(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", &tables)) != SQLITE_OK ||
        (rc = runOnce(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &ours)) !=
            SQLITE_OK) {
        return fail(rc);
    }
    if (ours == "0" && tables != "0") {
        error = "it holds other tables and no settings";
        return OpenResult::kUnusable;
    }
    if (ours != "0") {
        sqlite3_stmt* probe = nullptr;
        OpenResult r = prepare(kSelectAll, &probe);
        sqlite3_finalize(probe);
        if (r == OpenResult::kOk) r = prepare(kUpsert, &upsert_);
        if (r != OpenResult::kOk) return r;
    }

    std::string mode;
    if ((rc = runOnce(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc);
    if (mode != "wal") log(fmt::format("settings store: {} runs in journal mode \"{}\" (WAL unavailable)", path, mode));
    if ((rc = runOnce(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
    if ((rc = runOnce(db_, kSchema)) != SQLITE_OK) return fail(rc);
    if (!upsert_) {
        if (OpenResult r = prepare(kUpsert, &upsert_); r != OpenResult::kOk) return r;
    }

    sqlite3_stmt* select = nullptr;
    if (OpenResult r = prepare(kSelectAll, &select); r != OpenResult::kOk) return r;
    std::size_t skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (auto value = readValue(select, 1))
            values_.insert_or_assign(keyOf(select), std::move(*value));
        else
            ++skipped;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(rc);
    if (skipped > 0) {
        log(fmt::format("settings store: ignored {} entries of {} that are neither int nor string", skipped, path));
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::kOk;
}

// Reads rows until the first error and keeps those before it. The finalize also runs after a
// failed prepare, where the null statement is harmless.
std::vector<std::pair<std::string, SettingsStore::Value>> SettingsStore::salvage() {
    std::vector<std::pair<std::string, Value>> rows;
    if (!db_) return rows;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            if (auto value = readValue(select, 1)) rows.emplace_back(keyOf(select), std::move(*value));
        }
    }
    sqlite3_finalize(select);
    return rows;
}

namespace {
// The first free name "<path>.damaged-<time>[-n]" for a file and its journal.
std::string damagedName(const std::string& path) {
    std::error_code ec;
    const std::string base = path + ".damaged-" + timestamp();
    std::string target = base;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    return target;
}
}  // namespace

bool SettingsStore::keepJournalAside(const std::string& path) {
    std::error_code ec;
    const std::string target = damagedName(path);
    // The file itself stays where it is; beside the journal goes a copy, so that the two can be
    // opened together as they were found.
    if (fs::exists(path, ec)) {
        fs::copy_file(path, target, ec);
        if (ec) {
            log(fmt::format("settings store: copying {} to {} failed: {}", path, target, ec.message()));
            return false;
        }
    }
    fs::rename(path + "-wal", target + "-wal", ec);
    if (ec) {
        log(fmt::format("settings store: moving {}-wal to {}-wal failed: {}", path, target, ec.message()));
        fs::remove(target, ec);
        return false;
    }
    if (fs::exists(path + "-shm", ec)) fs::remove(path + "-shm", ec);
    setAsidePath_ = target;
    return true;
}

bool SettingsStore::moveAside(const std::string& path) {
    std::error_code ec;
    const std::string target = damagedName(path);
    fs::rename(path, target, ec);
    if (ec) {
        log(fmt::format("settings store: moving {} to {} failed: {}", path, target, ec.message()));
        return false;
    }
    // The journal files belong to the damaged file; left in place they would be replayed into the
    // fresh one.
    // (an empty journal holds nothing worth keeping: SQLite makes one as it opens a file)
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        std::error_code sizeError;
        const bool empty = fs::file_size(from, sizeError) == 0 && !sizeError;
        if (!empty) fs::rename(from, target + suffix, ec);
        if (empty || ec) fs::remove(from, ec);
    }
    setAsidePath_ = target;
    return true;
}

std::size_t SettingsStore::close() {
    while (!batchMarks_.empty()) endBatch(true);
    settle(true);
    writer_.reset();
    std::size_t lost = 0;
    if (db_) {
        // The last chance for what is pending, also after earlier failures.
        if (!pending_.empty()) commit();
        lost = pending_.size();
        if (lost > 0) warn(fmt::format("settings store: {} values could not be saved to {} and are lost", lost, path_));
    }
    closeFile();
    values_.clear();
    pending_.clear();
    undo_.clear();
    path_.clear();
    inFlight_.clear();
    writtenSinceFailure_ = frameCommits_ = false;
    failures_.reset();
    commits_ = 0;
    ++batchEpoch_;
    return lost;
}

// The statement is finalized before its connection, since sqlite3_close_v2 keeps a connection
// alive while statements remain. Both calls accept repeated use because the members are reset to
// null.
void SettingsStore::closeFile() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SettingsStore::ensureWritable(std::string& why) {
    if (!db_) {
        why = openError_.empty() ? std::string("the settings file is not open") : openError_;
        return false;
    }
    settle(true);
    // A read-only file opens without an error (read-only); only this tells.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = path_ + " is read-only";
        return false;
    }
    // A transaction of no rows: it still writes the file's stamp.
    std::string reason;
    if (writeRows({}, reason)) return true;
    why = fmt::format("{} cannot be written ({})", path_, reason);
    return false;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    // The map has no defined order, so the keys are sorted by their bytes to give a stable list.
    std::sort(out.begin(), out.end());
    return out;
}

bool SettingsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<int> SettingsStore::findInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return std::nullopt;
}

const std::string* SettingsStore::findString(std::string_view key) const {
    auto it = values_.find(key);
    // get_if gives null for an entry of the other type, so an int reads as absent here.
    return it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const { return findInt(key).value_or(defaultValue); }

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = findString(key);
    return v ? *v : std::string(defaultValue);
}

bool SettingsStore::setInt(std::string_view key, int value) { return set(key, Value{value}); }

bool SettingsStore::setString(std::string_view key, std::string_view value) {
    return set(key, Value{std::string(value)});
}

bool SettingsStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    const bool wasPending = pending_.find(key) != pending_.end();
    // Writing the value a key already holds (and has saved) changes nothing, in memory or on disk.
    if (it != values_.end() && it->second == value && !wasPending) return db_ != nullptr;
    if (!batchMarks_.empty()) {
        undo_.push_back(
            Undo{std::string(key), it != values_.end() ? std::optional<Value>(it->second) : std::nullopt, wasPending});
    }
    if (it != values_.end())
        it->second = std::move(value);
    else
        it = values_.emplace(std::string(key), std::move(value)).first;
    return queue(it->first);
}

bool SettingsStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return db_ != nullptr;
    const bool wasPending = pending_.find(key) != pending_.end();
    if (!batchMarks_.empty()) undo_.push_back(Undo{it->first, it->second, wasPending});
    const std::string k = it->first;
    values_.erase(it);
    return queue(k);
}

// The key's new value (or its removal) goes to the file with the next commit.
bool SettingsStore::queue(const std::string& key) {
    if (!db_) return false;
    pending_.insert(key);
    writtenSinceFailure_ = failures_.failing();
    if (!batchMarks_.empty() || frameCommits_) return !failures_.failing();
    return commit();
}

// Writes what is pending on the calling thread. Settling comes first because it frees the
// connection and can put failed keys back into pending_. On failure pending_ stays as it is, and
// clearing the flag holds back flush() until the next write.
bool SettingsStore::commit() {
    settle(true);
    if (pending_.empty()) return true;
    if (!db_) return false;
    std::string why;
    const Rows rows = pendingRows();
    const bool ok = writeRows(rows, why);
    if (ok) pending_.clear();
    noteCommit(ok, why, rows.size());
    if (!ok) writtenSinceFailure_ = false;
    return ok;
}

SettingsStore::Rows SettingsStore::pendingRows() const {
    Rows rows;
    rows.reserve(pending_.size());
    for (const std::string& key : pending_) {
        const auto it = values_.find(key);
        rows.emplace_back(key, it != values_.end() ? std::optional<Value>(it->second) : std::nullopt);
    }
    return rows;
}

// One transaction of rows: all of them or none. Runs on the writer thread when there is one.
bool SettingsStore::writeRows(const Rows& rows, std::string& why) {
    const StoreStamp next{stamp_.id != 0 ? stamp_.id : newStoreId(), stamp_.commits + 1};
    bool ok = runOnce(db_, "BEGIN IMMEDIATE") == SQLITE_OK && writeStamp(next);
    for (auto row = rows.begin(); ok && row != rows.end(); ++row) ok = writeRow(row->first, row->second);
    ok = ok && runOnce(db_, "COMMIT") == SQLITE_OK;
    if (ok) stamp_ = next;
    if (!ok) {
        why = sqliteError();
        if (sqlite3_get_autocommit(db_) == 0) runOnce(db_, "ROLLBACK");
    }
    return ok;
}

void SettingsStore::noteCommit(bool ok, const std::string& why, std::size_t count) {
    const bool saved = failures_.note(
        ok,
        [&] {
            return fmt::format(
                "settings store: could not save {} values to {} ({}); they are kept in memory and saved as soon "
                "as the file takes writes again",
                count, path_, why);
        },
        [&] { return fmt::format("settings store: {} takes writes again; everything is saved", path_); });
    if (saved) ++commits_;
}

// Takes the writer thread's result, if there is one. With wait false an unfinished transaction is
// left alone, so the frame is not held up; with wait true the call lasts until it is done.
void SettingsStore::settle(bool wait) {
    if (!writer_ || writer_->idle()) return;
    if (!wait && !writer_->finished()) return;
    std::string why;
    const bool ok = writer_->take(why);
    // The flag must be set before the keys in hand are merged back, or it would be true after
    // every failure and each frame would retry. With 3 keys in hand and none pending it becomes
    // false and flush() waits for a write; with 2 others pending it becomes true and all 5 are
    // tried again.
    if (!ok) {
        // Back to pending; a later write (already there, or still to come) brings the next try.
        writtenSinceFailure_ = !pending_.empty();
        for (const std::string& key : inFlight_) pending_.insert(key);
    }
    noteCommit(ok, why, ok ? inFlight_.size() : pending_.size());
    inFlight_.clear();
}

void SettingsStore::waitForWrites() { settle(true); }

std::size_t SettingsStore::unsavedCount() const {
    std::size_t count = pending_.size();
    // A key rewritten while in hand is in both sets and counts once: pending a, b and in hand b, c
    // make 3.
    for (const std::string& key : inFlight_) count += pending_.count(key) == 0 ? 1 : 0;
    return count;
}

bool SettingsStore::flush() {
    settle(false);
    if (!batchMarks_.empty() || pending_.empty()) return pending_.empty() && inFlight_.empty();
    if (failures_.failing() && !writtenSinceFailure_) return false;
    if (!writer_) return commit();
    if (!writer_->idle()) return false;  // one transaction at a time: these writes go with the next
    Rows rows = pendingRows();
    inFlight_ = std::move(pending_);
    pending_.clear();
    writer_->start([this, rows = std::move(rows)](std::string& why) { return writeRows(rows, why); });
    return true;
}

void SettingsStore::setFrameCommits(bool on, bool writerThread) {
    // A thread is created only when a file is open; without one, frame commits run without a
    // thread.
    if (on && writerThread && db_ && !writer_) writer_ = std::make_unique<StoreWriter>();
    if (!on || !writerThread) {
        // The result is taken before the thread goes, so keys from a failed transaction are not
        // forgotten.
        settle(true);
        writer_.reset();
    }
    frameCommits_ = on;
    // With a batch open this flush does nothing; the end of the outermost batch commits instead,
    // as frameCommits_ is already off.
    if (!on) flush();
}

// Every transaction writes the stamp, so the header page goes with each one into the journal.
bool SettingsStore::writeStamp(const StoreStamp& stamp) {
    if (stamp.id != stamp_.id &&
        runOnce(db_, fmt::format("PRAGMA application_id = {}", static_cast<std::int32_t>(stamp.id)).c_str()) !=
            SQLITE_OK) {
        return false;
    }
    return runOnce(db_, fmt::format("PRAGMA user_version = {}", static_cast<std::int32_t>(stamp.commits)).c_str()) ==
           SQLITE_OK;
}

bool SettingsStore::writeRow(std::string_view key, const std::optional<Value>& row) {
    if (!row) {
        // A removal is rare (a reset of the progress): its statement is made for it.
        sqlite3_stmt* remove = nullptr;
        if (sqlite3_prepare_v2(db_, kDelete, -1, &remove, nullptr) != SQLITE_OK) return false;
        sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(remove);
        sqlite3_finalize(remove);
        return rc == SQLITE_DONE;
    }
    const Value& value = *row;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* v = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, *v);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

// A mark is the length of the undo list at the start of the batch; records from there on belong to
// it or to batches nested in it.
void SettingsStore::beginBatch() { batchMarks_.push_back(undo_.size()); }

void SettingsStore::endBatch(bool commit) {
    if (batchMarks_.empty()) return;
    const std::size_t mark = batchMarks_.back();
    batchMarks_.pop_back();
    if (commit) {
        // An inner batch leaves its records in undo_, so that rolling back the outer one undoes
        // them too.
        if (batchMarks_.empty()) {
            undo_.clear();
            if (!frameCommits_) this->commit();
        }
        return;
    }
    // Newest first, so a key written twice ends at its oldest value: 1, then 2, then 3 goes back
    // to 2 and then 1. With a mark of 2 and five records, the last three are undone.
    for (std::size_t i = undo_.size(); i > mark; --i) {
        Undo& u = undo_[i - 1];
        if (u.previous)
            values_.insert_or_assign(u.key, std::move(*u.previous));
        else
            values_.erase(u.key);
        // The pending mark goes back as well: a key that was waiting before the batch still has to
        // be saved, and one that was not must not cause a write.
        if (u.previousPending)
            pending_.insert(u.key);
        else if (auto it = pending_.find(u.key); it != pending_.end())
            pending_.erase(it);
    }
    undo_.resize(mark);
}

std::string SettingsStore::sqliteError() const { return db_ ? sqlite3_errmsg(db_) : "no file"; }

}  // namespace platform
