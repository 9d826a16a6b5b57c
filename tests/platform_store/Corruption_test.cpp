// A settings file that is damaged or is not a settings database: the store logs it, keeps the bad
// file aside under a new name, carries over what can still be read and starts a fresh file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform_store/TempDir.h"

namespace {
using platform::SettingsStore;
using store_test::readFile;
using store_test::TempDir;
using store_test::writeFile;
namespace fs = std::filesystem;

class CorruptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        platform::logsink::takeNew();
    }

    // Opens the store on the bad file and checks the common outcome: open, a fresh file in place,
    // the bad bytes kept aside, log lines naming both.
    void expectRecovered(SettingsStore& store, const std::string& badBytes) {
        ASSERT_TRUE(store.open(path));
        ASSERT_FALSE(store.setAsidePath().empty());
        EXPECT_EQ(fs::path(store.setAsidePath()).parent_path(), fs::path(path).parent_path());
        EXPECT_TRUE(readFile(store.setAsidePath()) == badBytes) << "the file kept aside differs from the bad file";
        bool named = false;
        for (const auto& line : platform::logsink::takeNew()) {
            named = named || line.find(store.setAsidePath()) != std::string::npos;
        }
        EXPECT_TRUE(named) << "no log line names the file kept aside";
        // The fresh file works and keeps what is written to it.
        EXPECT_TRUE(store.setInt("gold", 42));
        store.close();
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("gold"), 42);
        EXPECT_TRUE(store.setAsidePath().empty());
    }

    TempDir dir;
    std::string path = dir.file("settings.sqlite");
};

TEST_F(CorruptionTest, FileThatIsNotADatabaseIsKeptAside) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text", "this is not a database at all\n"},
        {"random header", std::string(8192, '\x5a')},
        {"truncated header", std::string("SQLite format 3\0\x10\x00", 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.bytes);
        SettingsStore store;
        expectRecovered(store, c.bytes);
        store.close();
        fs::remove(path);
    }
}

TEST_F(CorruptionTest, JournalOfTheBadFileMovesAsideWithIt) {
    writeFile(path, "garbage");
    writeFile(path + "-wal", "old journal");
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(readFile(store.setAsidePath() + "-wal"), "old journal");
    EXPECT_NE(readFile(path + "-wal"), "old journal");
}

TEST_F(CorruptionTest, SecondDamagedFileGetsItsOwnName) {
    writeFile(path, "first bad file");
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    const std::string first = store.setAsidePath();
    store.close();
    writeFile(path, "second bad file");
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    ASSERT_TRUE(store.open(path));
    EXPECT_NE(store.setAsidePath(), first);
    EXPECT_EQ(readFile(first), "first bad file");
    EXPECT_EQ(readFile(store.setAsidePath()), "second bad file");
}

TEST_F(CorruptionTest, DamagedPagesAreDetectedAndReadableEntriesCarriedOver) {
    const int count = 3000;
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        store.beginBatch();
        for (int i = 0; i < count; ++i) store.setString("key" + std::to_string(i), "value" + std::to_string(i));
        store.endBatch(true);
    }
    // Fold the journal into the main file, then trash a few pages in its middle.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = readFile(path);
    ASSERT_GT(bytes.size(), 16u * 4096u);
    for (std::size_t i = 8 * 4096; i < 11 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
    writeFile(path, bytes);

    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_TRUE(readFile(store.setAsidePath()) == bytes) << "the file kept aside differs from the bad file";
    // Whatever was carried over is exactly what had been written: nothing invented.
    for (const std::string& key : store.keys()) {
        ASSERT_EQ(key.rfind("key", 0), 0u) << key;
        EXPECT_EQ(store.getString(key), "value" + key.substr(3));
    }
    EXPECT_GT(store.size(), 0u);
    EXPECT_LT(store.size(), static_cast<std::size_t>(count));
    // The carried-over entries are in the fresh file.
    const auto carried = store.keys();
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.keys(), carried);
}

TEST_F(CorruptionTest, DatabaseOfAnotherProgramIsKeptAside) {
    const char* cases[] = {
        "CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES('a', 1.5)",    // our name, other
                                                                                            // columns
        "CREATE TABLE scores(name TEXT, score REAL); INSERT INTO scores VALUES('a', 1.5)",  // no settings
                                                                                            // table
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        fs::remove(path);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const std::string bytes = readFile(path);
        SettingsStore store;
        expectRecovered(store, bytes);
    }
}

TEST_F(CorruptionTest, EmptyDatabaseIsUsedAsItIs) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_TRUE(store.setAsidePath().empty());
    EXPECT_TRUE(store.setInt("gold", 1));
}

}  // namespace
