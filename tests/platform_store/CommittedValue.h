#pragma once
// What another connection reads in a settings file: only what was committed.
#include <sqlite3.h>

#include <optional>
#include <string>

namespace store_test {

// The committed int under `key`, if any.
inline std::optional<long long> committedInt(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<long long> out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) out = sqlite3_column_int64(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace store_test
