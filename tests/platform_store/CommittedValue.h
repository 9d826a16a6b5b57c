#pragma once
// What a settings file holds as committed: what a fresh start would find in it. The store holds
// its file alone while open (no other connection may read it), so the file and its journal are
// copied and the copy opened apart, as after a crash: only whole committed transactions count.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace store_test {

// A copy of the settings file at `path` with its journal, in a folder of its own that lives as
// long as the copy.
class FileCopy {
public:
    explicit FileCopy(const std::string& path) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bg_copy_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        dir_ = pattern;
        copy_ = (dir_ / "settings.sqlite").string();
        std::error_code ec;
        // The journal last: what it holds on top of the main file is then at least as new.
        std::filesystem::copy_file(path, copy_, ec);
        if (std::filesystem::exists(path + "-wal", ec)) std::filesystem::copy_file(path + "-wal", copy_ + "-wal", ec);
    }
    ~FileCopy() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    FileCopy(const FileCopy&) = delete;
    FileCopy& operator=(const FileCopy&) = delete;

    // The copied settings file.
    const std::string& path() const { return copy_; }

private:
    std::filesystem::path dir_;
    std::string copy_;
};

// Runs `sql` (one row of int columns) on what is committed in the file at `path`; `read` gets the
// statement on its row. False when the file cannot be read or there is no row.
template <class Read>
bool readCommitted(const std::string& path, const char* sql, Read read) {
    const FileCopy copy(path);
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(copy.path().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            read(stmt);
            found = true;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return found;
}

// The committed int under `key`, if any.
inline std::optional<long long> committedInt(const std::string& path, const std::string& key) {
    std::optional<long long> out;
    const std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
    readCommitted(path, sql.c_str(), [&](sqlite3_stmt* stmt) { out = sqlite3_column_int64(stmt, 0); });
    return out;
}

}  // namespace store_test
