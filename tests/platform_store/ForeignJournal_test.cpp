// A journal ("-wal") found beside the settings file: the file's own, left by a crash, is
// replayed (the last commits are kept); any other (an old one of the same file put back, one of
// another settings file, one with no file) is never replayed into it: it is kept aside with a
// copy of the file, a log line says so, and the profile goes on as the file holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform_store/CommittedValue.h"
#include "platform_store/TempDir.h"

namespace {
using platform::SettingsStore;
using store_test::readFile;
using store_test::TempDir;
using store_test::writeFile;
namespace fs = std::filesystem;

// A profile of `keys` entries and its gold, each its own commit (as the first run writes them).
void play(SettingsStore& store, int keys, int gold) {
    for (int i = 0; i < keys; ++i) ASSERT_TRUE(store.setInt("key" + std::to_string(i), i));
    ASSERT_TRUE(store.setInt("gold", gold));
}

// What a case leaves in the folder before the store opens its settings file.
struct Found {
    std::string journal;  // the journal put beside the file ("" for the file's own)
    std::string file;     // the file's bytes before the opening
};

struct JournalCase {
    const char* name;
    // Lays out the folder; `path` is the settings file, `other` a second folder to use.
    std::function<Found(const std::string& path, const TempDir& other)> make;
    bool keptAside;
    const char* reason;  // in the log line
    int gold;            // after the opening
    std::size_t keys;
};

class ForeignJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        platform::logsink::takeNew();
    }
    TempDir dir;
    TempDir other;
    std::string path = dir.file("settings.sqlite");
};

// The first run's profile (97 entries, gold 999) and a later one (106 entries, gold 1154).
Found laterProfileWithTheFirstRunsJournalPutBack(const std::string& path, const TempDir&) {
    SettingsStore store;
    EXPECT_TRUE(store.open(path));
    play(store, 96, 999);
    const std::string firstRun = readFile(path + "-wal");
    play(store, 105, 1154);
    store.close();  // folds the journal into the file and removes it
    writeFile(path + "-wal", firstRun);
    return {firstRun, readFile(path)};
}

// The journal of another player's settings file, beside this one.
Found journalOfAnotherFile(const std::string& path, const TempDir& other) {
    SettingsStore mine;
    EXPECT_TRUE(mine.open(path));
    play(mine, 105, 1154);
    mine.close();
    SettingsStore theirs;
    EXPECT_TRUE(theirs.open(other.file("settings.sqlite")));
    play(theirs, 96, 999);
    const std::string journal = readFile(other.file("settings.sqlite") + "-wal");
    writeFile(path + "-wal", journal);
    return {journal, readFile(path)};
}

// The game killed while playing: its file and journal as the kill left them.
Found ownJournalAfterAKill(const std::string& path, const TempDir& other, bool closedBefore) {
    const std::string elsewhere = other.file("settings.sqlite");
    SettingsStore store;
    EXPECT_TRUE(store.open(elsewhere));
    play(store, closedBefore ? 50 : 105, 999);
    if (closedBefore) {
        store.close();
        EXPECT_TRUE(store.open(elsewhere));
        play(store, 105, 1154);
    }
    fs::copy_file(elsewhere, path);
    fs::copy_file(elsewhere + "-wal", path + "-wal");
    return {"", readFile(path)};
}

TEST_F(ForeignJournalTest, OnlyTheFilesOwnJournalIsReplayed) {
    const JournalCase cases[] = {
        {"own journal, first run killed", [](auto& p, auto& o) { return ownJournalAfterAKill(p, o, false); }, false, "",
         999, 106},
        {"own journal, later run killed", [](auto& p, auto& o) { return ownJournalAfterAKill(p, o, true); }, false, "",
         1154, 106},
        {"the first run's journal put back", laterProfileWithTheFirstRunsJournalPutBack, true,
         "the journal is older than the settings file", 1154, 106},
        {"another file's journal", journalOfAnotherFile, true, "the journal belongs to another settings file", 1154,
         106},
        {"a journal with no file",
         [](auto& p, auto& o) {
             Found f = journalOfAnotherFile(p, o);
             fs::remove(p);
             return Found{f.journal, ""};
         },
         true, "the journal holds a settings file that is not there", 0, 0},
    };
    for (const JournalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder, scratch;
        const std::string file = folder.file("settings.sqlite");
        const Found found = c.make(file, scratch);
        platform::logsink::takeNew();

        SettingsStore store;
        ASSERT_TRUE(store.open(file));
        EXPECT_EQ(store.getInt("gold"), c.gold);
        EXPECT_EQ(store.size(), c.keys);
        const auto lines = platform::logsink::takeNew();
        if (!c.keptAside) {
            EXPECT_TRUE(store.setAsidePath().empty()) << store.setAsidePath();
            continue;
        }
        ASSERT_FALSE(store.setAsidePath().empty());
        EXPECT_TRUE(readFile(store.setAsidePath() + "-wal") == found.journal) << "the journal kept aside differs";
        EXPECT_TRUE(readFile(store.setAsidePath()) == found.file) << "the copy kept aside differs from the file";
        bool told = false;
        for (const auto& line : lines) {
            told = told ||
                   (line.find(c.reason) != std::string::npos && line.find(store.setAsidePath()) != std::string::npos);
        }
        EXPECT_TRUE(told) << "no log line tells why and where";
        // The file goes on as it was: it keeps new writes, and the next opening finds nothing amiss.
        EXPECT_TRUE(store.setInt("gems", 15));
        store.close();
        ASSERT_TRUE(store.open(file));
        EXPECT_TRUE(store.setAsidePath().empty());
        EXPECT_EQ(store.getInt("gold"), c.gold);
        EXPECT_EQ(store.getInt("gems"), 15);
    }
}

}  // namespace
