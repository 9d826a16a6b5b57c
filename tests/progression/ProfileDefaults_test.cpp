// The first-run pass: what a fresh install gets, what later starts change (only the level
// labels), and what they must leave alone (upgrades, earned gold, saved decks).
#include "progression/ProfileDefaults.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"

namespace {
using platform::PlayerPrefs;
using platform::SettingsStore;
using progression::ProfileDefaults;
using Entries = std::map<std::string, SettingsStore::Value>;

// Runs the first-run pass against a settings store of the test's own and compares everything
// stored afterwards with a profile written out by hand. PlayerPrefs is bound to that store, so the
// pass and the tests work on the same entries. snapshot turns the store into a map for
// whole-profile comparisons, and passLogLines tells which fighters a pass has written. The second
// fixture puts the store on a real file, where closing, reopening and copying show what lasts
// between starts.
Entries snapshot(const SettingsStore& store) {
    // A sorted map makes two profiles comparable whatever order the store lists its keys in.
    Entries out;
    for (const std::string& key : store.keys()) {
        // An entry is either a number or text. If no number is found it must be text, so the
        // second lookup is dereferenced unchecked.
        if (auto v = store.findInt(key))
            out.emplace(key, *v);
        else
            out.emplace(key, *store.findString(key));
    }
    return out;
}

// Takes the new log lines out of the sink and keeps those a pass writes for the fighters it adds.
// The rest are dropped, so a second call reports only what was logged since the first.
std::vector<std::string> passLogLines() {
    std::vector<std::string> out;
    for (auto& line : platform::logsink::takeNew()) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (line.rfind("no  ", 0) == 0) out.push_back(line);
    }
    return out;
}

class ProfileDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        // Drops lines left from before, so that a test counts only its own.
        platform::logsink::takeNew();
    }
    SettingsStore store;  // memory-only unless a test opens a file
    // Declared after the store it points to, so it is destroyed first and never refers to a dead
    // store.
    PlayerPrefs::ScopedUse binding{&store};
};

// Every entry a fresh install gets, spelled out independently of the catalogue.
const Entries& freshProfile() {
    // Built once, on first use, and shared from then on. It comes to 96 entries: 38 listed one by
    // one and 58 for the fighters.
    static const Entries entries = [] {
        Entries e = {
            {"experience", 10},
            {"level", 1},
            {"gold", 999},
            {"gems", 15},
            {"wins", 0},
            {"adsWatched", 0},
            {"RewardGot", 0},
            {"PlayerBaseInfo", 1},
            {"moneySpent", 0},
            {"fight", 0},
            {"cardUnlocked", 0},
            {"cardsUpgrade", 0},
            {"AcheivementsBaseInfo", 1},
            {"levelDwarfArcher", 11},
            {"levelangry_warrior", 4},
            {"levelhuman_engineer", 13},
            {"leveldead_archer", 11},
            {"levelreseructer", 9},
            {"levelundead_warrior", 5},
            {"levelskeleton_warrior", 4},
            {"levelHumanMaster", 6},
            {"levelhuman_wizard", 11},
            {"levelhuman_archer", 10},
            {"levelhuman_warrior", 7},
            {"levelhuman_cleric", 7},
            {"levelUndeadMaster", 3},
            {"deck1", 1},
            {"deck1spot1", "human_engineer"},
            {"deck1spot2", "human_cleric"},
            {"deck1spot3", "human_archer"},
            {"deck1spot4", "angry_warrior"},
            {"deck1spot5", "reseructer"},
            {"deck2", 1},
            {"deck2spot1", "human_wizard"},
            {"deck2spot2", "dead_archer"},
            {"deck2spot3", "human_warrior"},
            {"deck2spot4", "skeleton_warrior"},
            {"deck2spot5", "undead_warrior"},
        };
        struct F {
            const char* key;
            int health, strike, speed;
        };  // speed 0: no entry
        const F fighters[] = {
            {"HumanCleric", 70, 15, 1},     {"HumanWarrior", 80, 15, 1},  {"HumanArcher", 70, 5, 3},
            {"HumanWizard", 50, 25, 3},     {"HumanMaster", 130, 25, 3},  {"SkeletonWarrior", 70, 5, 7},
            {"KingBarbarian", 2500, 20, 0}, {"UndeadWarrior", 80, 30, 1}, {"UndeadReseructer", 80, 13, 1},
            {"zombie Minion", 20, 30, 0},   {"UndeadMaster", 20, 30, 1},  {"UndeadArcher", 80, 10, 3},
            {"DwarfWarrior", 70, 15, 1},    {"DwarfArcher", 80, 10, 5},   {"DwarfEngineer", 80, 10, 5},
        };
        // Each fighter gets a marker and two or three statistics. HumanCleric gives HumanCleric =
        // fighter, healthHumanCleric = 70, strikeStrenghtHumanCleric = 15 and
        // mouvementSpeedHumanCleric = 1. The spelling is part of the stored key and has to stay as
        // it is.
        for (const F& f : fighters) {
            e.emplace(f.key, "fighter");
            e.emplace(std::string("health") + f.key, f.health);
            e.emplace(std::string("strikeStrenght") + f.key, f.strike);
            if (f.speed) e.emplace(std::string("mouvementSpeed") + f.key, f.speed);
        }
        return e;
    }();
    return entries;
}

TEST_F(ProfileDefaultsTest, FreshInstallGetsExactlyTheDefaults) {
    EXPECT_EQ(ProfileDefaults::RunFirstRunPass(), std::nullopt);  // no name stored yet
    EXPECT_EQ(snapshot(store), freshProfile());
    // The order matters too: fighters are written in catalogue order, one line each.
    EXPECT_EQ(passLogLines(),
              (std::vector<std::string>{"no  HumanCleric;", "no  HumanWarrior;", "no  HumanArcher;", "no  HumanWizard;",
                                        "no  HumanMaster;", "no  SkeletonWarrior;", "no  KingBarbarian;",
                                        "no  UndeadWarrior;", "no  UndeadReseructer;", "no  zombie Minion;",
                                        "no  UndeadMaster;", "no  UndeadArcher;", "no  DwarfWarrior;",
                                        "no  DwarfArcher;", "no  DwarfEngineer;"}));
}

TEST_F(ProfileDefaultsTest, BlankInZombieKeysAndNoSpeedForZombieOrKing) {
    ProfileDefaults::RunFirstRunPass();
    EXPECT_EQ(PlayerPrefs::GetInt("healthzombie Minion"), 20);
    EXPECT_EQ(PlayerPrefs::GetInt("strikeStrenghtzombie Minion"), 30);
    EXPECT_FALSE(PlayerPrefs::HasKey("healthzombieMinion"));
    for (const char* key : {"mouvementSpeedzombie Minion", "mouvementSpeedKingBarbarian"}) {
        // Reading a missing number gives 0, so the value alone wouldn't show that there is no
        // entry.
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    }
}

TEST_F(ProfileDefaultsTest, LaterStartsRewriteOnlyTheTwelveLevelLabels) {
    ProfileDefaults::RunFirstRunPass();
    // Takes away the first pass's lines, so that the check at the end sees only those of the
    // second.
    platform::logsink::takeNew();
    // Change every entry the player's play could touch (and the labels too), then start again.
    Entries changed;
    for (const auto& [key, value] : snapshot(store)) {
        // Each entry keeps its type but gets a value the pass would never write. The markers
        // change too (deck1 becomes 101, a fighter's marker gets an exclamation mark), which shows
        // that a marker counts by being there, not by its value.
        if (std::holds_alternative<int>(value))
            changed.emplace(key, std::get<int>(value) + 100);
        else
            changed.emplace(key, std::get<std::string>(value) + "!");
    }
    for (const auto& [key, value] : changed) {
        if (std::holds_alternative<int>(value))
            store.setInt(key, std::get<int>(value));
        else
            store.setString(key, std::get<std::string>(value));
    }
    ProfileDefaults::RunFirstRunPass();

    // levelUndeadMaster is missing on purpose: it is written on the first start only, so its
    // changed value of 103 must survive.
    const std::vector<std::string> labels = {"levelDwarfArcher",      "levelangry_warrior", "levelhuman_engineer",
                                             "leveldead_archer",      "levelreseructer",    "levelundead_warrior",
                                             "levelskeleton_warrior", "levelHumanMaster",   "levelhuman_wizard",
                                             "levelhuman_archer",     "levelhuman_warrior", "levelhuman_cleric"};
    Entries expected = changed;
    // Only the labels go back: levelhuman_wizard was raised from 11 to 111 and must be 11 again,
    // while gold stays at 1099.
    for (const std::string& key : labels) expected[key] = freshProfile().at(key);
    EXPECT_EQ(snapshot(store), expected);
    EXPECT_TRUE(passLogLines().empty());
}

TEST_F(ProfileDefaultsTest, SecondStartOnAnUnchangedProfileChangesNothing) {
    ProfileDefaults::RunFirstRunPass();
    // The labels are written again here, but with the values they already have.
    ProfileDefaults::RunFirstRunPass();
    EXPECT_EQ(snapshot(store), freshProfile());
}

TEST_F(ProfileDefaultsTest, OnlyTheMissingDeckGetsItsDefaults) {
    struct Case {
        int missing;  // the deck without an entry
        int kept;     // the deck the player saved
    };
    for (const Case c : {Case{2, 1}, Case{1, 2}}) {
        SCOPED_TRACE(c.missing);
        SettingsStore profile;
        // Points PlayerPrefs at this case's own empty store, so the two cases can't see each
        // other's decks. The store is declared first because it has to outlive the binding.
        PlayerPrefs::ScopedUse use(&profile);
        const std::string kept = "deck" + std::to_string(c.kept);
        // This entry marks the deck as saved; without it the slots below would be overwritten with
        // the defaults.
        PlayerPrefs::SetInt(kept, 1);
        for (int slot = 1; slot <= 5; ++slot)
            PlayerPrefs::SetString(kept + "spot" + std::to_string(slot), "undead_fighter");
        ProfileDefaults::DeckCardsSaver();
        const std::string missing = "deck" + std::to_string(c.missing);
        EXPECT_EQ(PlayerPrefs::GetInt(missing), 1);
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string spot = "spot" + std::to_string(slot);
            EXPECT_EQ(PlayerPrefs::GetString(kept + spot), "undead_fighter");
            EXPECT_EQ(PlayerPrefs::GetString(missing + spot), std::get<std::string>(freshProfile().at(missing + spot)));
        }
        // Two decks with a marker and five slots each make 12, so nothing else was written.
        EXPECT_EQ(profile.size(), 12u);
    }
}

TEST_F(ProfileDefaultsTest, FighterWhoseKeyExistsIsLeftUntouched) {
    // The marker alone decides: a fighter present without statistics does not get them back.
    PlayerPrefs::SetString("HumanWizard", "fighter");
    PlayerPrefs::SetInt("healthHumanCleric", 55);  // statistics without a marker are rewritten
    ProfileDefaults::CardBaseInfoSaver();
    EXPECT_FALSE(PlayerPrefs::HasKey("healthHumanWizard"));
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanCleric"), 70);
    const auto lines = passLogLines();
    // Fifteen fighters less HumanWizard. HumanCleric is among the fourteen, because a statistic
    // without its marker doesn't count as presence.
    EXPECT_EQ(lines.size(), 14u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "no  HumanWizard;"), 0);
}

TEST_F(ProfileDefaultsTest, StoredNameIsReturnedForTheLabelEvenWhenEmpty) {
    EXPECT_EQ(ProfileDefaults::PlayerBaseInfoSaver(), std::nullopt);
    PlayerPrefs::SetString("PlayerUserName", "");
    // A stored name is returned even if it has no characters; only a missing entry gives no value.
    EXPECT_EQ(ProfileDefaults::PlayerBaseInfoSaver(), std::optional<std::string>(""));
    PlayerPrefs::SetString("PlayerUserName", "Ann");
    EXPECT_EQ(ProfileDefaults::RunFirstRunPass(), std::optional<std::string>("Ann"));
}

// Each marker guards its whole group of entries. With the marker there, values already earned
// stay, and missing ones such as gems and fight aren't filled in either.
TEST_F(ProfileDefaultsTest, ExistingProfileMarkersKeepEarnedValues) {
    PlayerPrefs::SetInt("PlayerBaseInfo", 1);
    PlayerPrefs::SetInt("gold", 3);
    PlayerPrefs::SetInt("AcheivementsBaseInfo", 1);
    PlayerPrefs::SetInt("moneySpent", 400);
    ProfileDefaults::PlayerBaseInfoSaver();
    ProfileDefaults::AcheivementsBaseInfoSaver();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("moneySpent"), 400);
    EXPECT_FALSE(PlayerPrefs::HasKey("gems"));
    EXPECT_FALSE(PlayerPrefs::HasKey("fight"));
}

// Restarts against a real file: what the player earned or upgraded survives.
class ProfileRestartTest : public ProfileDefaultsTest {
protected:
    void SetUp() override {
        ProfileDefaultsTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "bg_profile_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // string holds the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir + "/settings.sqlite";
        ASSERT_TRUE(store.open(path));
    }
    void TearDown() override {
        // The file is closed before its directory is deleted.
        store.close();
        std::filesystem::remove_all(dir);
    }
    // Stands for quitting and starting the game again: what the store reads after reopening comes
    // from the file. The store object stays the same, so the PlayerPrefs binding remains valid.
    void restart() {
        store.close();
        ASSERT_TRUE(store.open(path));
        ProfileDefaults::RunFirstRunPass();
    }
    std::string dir, path;
};

TEST_F(ProfileRestartTest, UpgradesAndEarnedGoldSurviveRestarts) {
    ProfileDefaults::RunFirstRunPass();
    PlayerPrefs::SetInt("healthHumanCleric", PlayerPrefs::GetInt("healthHumanCleric") + 10);  // an upgrade
    PlayerPrefs::SetInt("gold", PlayerPrefs::GetInt("gold") + 250);                           // a battle reward
    restart();
    restart();
    // 70 from the first start and 10 from the upgrade, just as the gold below is 999 and 250; a
    // pass that wrote its defaults again would bring back 70 and 999.
    EXPECT_EQ(PlayerPrefs::GetInt("healthHumanCleric"), 80);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1249);
    // The restarts add no entries and lose none.
    EXPECT_EQ(store.size(), freshProfile().size());
}

TEST_F(ProfileRestartTest, WholePassIsInTheFileWhenItReturns) {
    ProfileDefaults::RunFirstRunPass();
    // The store holds its file alone; the files copied as they are now are what a kill would leave,
    // and only committed entries are in them.
    const std::string copy = dir + "/copy";
    std::filesystem::create_directory(copy);
    std::filesystem::copy_file(path, copy + "/settings.sqlite");
    // In SQLite's write-ahead mode, committed entries can still be in this side file and not yet
    // in the main one. The copy needs both, and the side file must be named after the copied
    // database for SQLite to find it.
    std::filesystem::copy_file(path + "-wal", copy + "/settings.sqlite-wal");
    SettingsStore reader;
    ASSERT_TRUE(reader.open(copy + "/settings.sqlite"));
    EXPECT_EQ(snapshot(reader), freshProfile());
}

TEST_F(ProfileRestartTest, PassCutShortLeavesNothingAndRunsAgainCleanly) {
    try {
        // The pass runs to its end inside this batch, but the exception leaves the block before
        // the batch is committed, so everything the pass wrote is undone.
        PlayerPrefs::Batch outer;  // stands for a start that dies before the pass ends
        ProfileDefaults::RunFirstRunPass();
        throw std::runtime_error("start cut short");
    } catch (const std::runtime_error&) {}
    // Nothing may remain, not even a marker, since a marker without its entries would keep later
    // passes from writing them.
    EXPECT_EQ(store.size(), 0u);
    restart();
    EXPECT_EQ(snapshot(store), freshProfile());
}

}  // namespace
