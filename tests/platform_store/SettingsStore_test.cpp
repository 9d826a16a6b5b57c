// The settings store's contract: values by case-sensitive key, typed reads with defaults, and
// persistence across a close and reopen of the same file.
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform_store/TempDir.h"

namespace {
using platform::SettingsStore;
using store_test::TempDir;

// Draining the log in SetUp drops lines left by earlier tests in the same process. The tests that
// call takeNew again rely on this: one expects no lines at all, another looks at the last line.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        platform::logsink::takeNew();
    }
    // Must stay above path: members are initialised in declaration order, and path's initialiser
    // calls dir.file.
    TempDir dir;
    std::string path = dir.file("settings.sqlite");
};

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopen) {
    // The explicit length 3 keeps the zero byte and the b. Without it the string would end at the
    // zero byte and hold just "a", and the round trip would no longer cover embedded zeros.
    const std::string withNul("a\0b", 3);
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_TRUE(store.setInt("gold", 999));
        EXPECT_TRUE(store.setInt("low", INT_MIN));
        EXPECT_TRUE(store.setInt("high", INT_MAX));
        EXPECT_TRUE(store.setString("PlayerUserName", "Ann"));
        EXPECT_TRUE(store.setString("empty", ""));
        EXPECT_TRUE(store.setString("nul", withNul));
        EXPECT_TRUE(store.setInt("gold", 1200));  // the last write wins
        EXPECT_TRUE(store.setString("swap", "text"));
        EXPECT_TRUE(store.setInt("swap", 5));  // the key now holds an int
        store.close();
        EXPECT_FALSE(store.has("gold"));  // a closed store forgets its entries
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 1200);
    EXPECT_EQ(store.getInt("low"), INT_MIN);
    EXPECT_EQ(store.getInt("high"), INT_MAX);
    EXPECT_EQ(store.getString("PlayerUserName"), "Ann");
    EXPECT_TRUE(store.has("empty"));
    // The default "x" tells a stored empty string from a missing key, which would give "x".
    EXPECT_EQ(store.getString("empty", "x"), "");
    EXPECT_EQ(store.getString("nul"), withNul);
    // Writing another type under a key replaces the entry: swap went from "text" to 5, so the
    // string lookup finds nothing.
    EXPECT_EQ(store.findInt("swap"), 5);
    EXPECT_EQ(store.findString("swap"), nullptr);
    // Nine writes went to seven keys, since gold and swap were each written twice.
    EXPECT_EQ(store.size(), 7u);
    // An ordinary open, write, close and reopen logs nothing.
    EXPECT_TRUE(platform::logsink::takeNew().empty());
}

TEST_F(SettingsStoreTest, KeysAreCaseSensitiveAndTakenLiterally) {
    // Each key is distinct from every other; spaces, quotes and SQL text are just characters.
    const std::vector<std::string> keys = {
        "HumanArcher",
        "humanArcher",
        "HUMANARCHER",
        "gold",
        "Gold",
        "gold ",
        "strikeStrenghtzombie Minion",
        "it's",
        "x'); DROP TABLE prefs; --",
        "",
        "ключ",
    };
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        // Values start at 1 because a missing key reads as 0: a lost "HumanArcher" would otherwise
        // pass as index 0. The store is then destroyed without close(), so the values must reach
        // the file anyway.
        for (std::size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i) + 1);
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    // An equal count shows that no two spellings, such as "gold", "Gold" and "gold ", were merged
    // into one entry.
    EXPECT_EQ(store.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.getInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    EXPECT_FALSE(store.has("humanarcher"));
}

TEST_F(SettingsStoreTest, ReadsOfMissingOrOtherTypeGiveTheDefault) {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("gold", 7);
    store.setString("PlayerUserName", "Bo");

    struct Case {
        const char* key;
        bool exists;
        int intRead;          // getInt(key, 42)
        const char* strRead;  // getString(key, "dflt")
    };
    // The defaults 42 and "dflt" differ from the stored 7 and "Bo", so each result shows whether
    // it came from the entry or from the fallback.
    const Case cases[] = {
        {"missing", false, 42, "dflt"},
        {"gold", true, 7, "dflt"},           // an int read as a string gives the default
        {"PlayerUserName", true, 42, "Bo"},  // a string read as an int gives the default
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.has(c.key), c.exists) << c.key;
        EXPECT_EQ(store.getInt(c.key, 42), c.intRead) << c.key;
        EXPECT_EQ(store.getString(c.key, "dflt"), c.strRead) << c.key;
    }
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getString("missing"), "");
}

TEST_F(SettingsStoreTest, StoreNeverOpenedKeepsValuesInMemory) {
    SettingsStore store;
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.setInt("gold", 3));  // false: kept in memory only
    EXPECT_EQ(store.getInt("gold"), 3);
    store.beginBatch();
    store.setInt("gold", 4);
    // Rolling back works without a file too: gold goes from 3 to 4 inside the batch and returns to
    // 3.
    store.endBatch(false);
    EXPECT_EQ(store.getInt("gold"), 3);
}

TEST_F(SettingsStoreTest, PathThatCannotBeOpenedIsLeftAloneAndStoreRunsInMemory) {
    // SQLite cannot open a folder as a database. Unlike a damaged file, this makes open fail, and
    // nothing is set aside.
    std::filesystem::create_directories(path);  // a folder where the file should be
    std::filesystem::create_directories(path + "/inside");
    SettingsStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(store.setAsidePath().empty());
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));  // nothing was moved or removed
    const auto lines = platform::logsink::takeNew();
    ASSERT_FALSE(lines.empty());
    // Only the last line is checked, so other lines may come before this message but none after
    // it.
    EXPECT_NE(lines.back().find("kept in memory only"), std::string::npos) << lines.back();
    store.setString("PlayerUserName", "Cy");
    EXPECT_EQ(store.getString("PlayerUserName"), "Cy");
}

TEST_F(SettingsStoreTest, OpenCreatesMissingFolders) {
    // SQLite creates a missing file but not missing folders, so a and b have to exist before it is
    // asked to open the path.
    const std::string nested = dir.file("a/b/settings.sqlite");
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(nested));
        store.setInt("wins", 2);
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(nested));
    EXPECT_EQ(store.getInt("wins"), 2);
}

TEST_F(SettingsStoreTest, ReopeningReplacesWhatMemoryHeld) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("gold", 10);
    }
    SettingsStore store;
    // Written before open, so this entry has no file behind it.
    store.setInt("memoryOnly", 1);
    ASSERT_TRUE(store.open(path));
    // open replaces the entries in memory with those of the file instead of merging them;
    // memoryOnly is dropped, and the exact key list below confirms that gold alone remains.
    EXPECT_FALSE(store.has("memoryOnly"));
    EXPECT_EQ(store.getInt("gold"), 10);
    EXPECT_EQ(store.keys(), std::vector<std::string>{"gold"});
}

}  // namespace
