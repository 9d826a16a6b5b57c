/*
 * Checks how the village is stored in db.json: the first start, updates and removals, broken or
 * partly unusable files, and the separate enemy village. A test usually puts a file in place, lets
 * a DataBaseManager prepare it and load the scene, then compares the file's exact text, the
 * records in memory and the log. EnsureGameDataFileExists comes before GetScene, since the first
 * sees to the file and the second yields the village, installing the default one when the list is
 * empty. A second manager on the same folder plays the part of the next start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempDataDir.h"
#include "platform/files/AtomicFile.h"
#include "village/BuiltInVillages.h"
#include "village/DataBaseManager.h"
#include "village/Items.h"

namespace fs = std::filesystem;

namespace {
// The tests share the item kinds and one save path inside the temporary folder. They create their
// own managers, because when a manager is created, and what the file holds by then, is part of
// what they check.
class SaveFile : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        // The kinds have to be loaded before a scene is, since records are judged by their item id
        // and by the cells that kind covers.
        Items::LoadItems();
    }
    fs::path file() const { return dir / "StreamingAssets" / "db.json"; }
    // A missing or unreadable file yields a marker text, so a comparison fails with a readable
    // message and not with an exception.
    std::string text() const { return platform::files::readWholeFile(file()).value_or("<none>"); }
    // The folder is made first because a test may call this before a manager has run. An existing
    // file is replaced, not appended to.
    void writeFile(const std::string& contents) const {
        fs::create_directories(file().parent_path());
        std::ofstream(file()) << contents;
    }
    // Wraps a bare village text as the file stores it, with no spaces and no line end, because the
    // tests compare byte for byte.
    static std::string saved(const char* village) { return std::string("{\"sceneData\":") + village + "}"; }
};
}  // namespace

TEST_F(SaveFile, FirstStartWritesAnEmptyVillageThenTheDefaultOne) {
    DataBaseManager db;
    db.EnsureGameDataFileExists();
    // The first call writes only an empty list. The default village appears once the scene is
    // asked for, and is then written straight away.
    EXPECT_EQ(text(), R"({"sceneData":{"items":[]}})");

    SceneData& scene = db.GetScene();
    ASSERT_EQ(scene.items.size(), 117u);
    EXPECT_EQ(scene.items.front(), (ItemData{1, 3635, 37, 19}));
    EXPECT_EQ(scene.items[4], (ItemData{59892, 4764, 32, 14}));
    EXPECT_EQ(scene.items.back(), (ItemData{25391, 5341, 24, 40}));
    EXPECT_EQ(text(), saved(BuiltInVillages::kDefaultVillage));
}

TEST_F(SaveFile, TheBuiltInTextsAreCompactAndHoldTheirRecords) {
    const SceneData home = SceneData::FromJson(BuiltInVillages::kDefaultVillage).value();
    const SceneData enemy = SceneData::FromJson(BuiltInVillages::kEnemyVillage).value();
    // Parsing and writing again must give the same bytes. The tests that compare the file with the
    // built-in text depend on this.
    EXPECT_EQ(home.ToJson(), BuiltInVillages::kDefaultVillage);
    EXPECT_EQ(enemy.ToJson(), BuiltInVillages::kEnemyVillage);
    ASSERT_EQ(enemy.items.size(), 44u);
    // The enemy's records match the home's in id and kind but shifted by one: enemy 0 pairs with
    // home 1, up to enemy 43 with home 44. Home record 0, the builder's hut, has no counterpart.
    // Positions are left out of the comparison.
    for (size_t i = 0; i < enemy.items.size(); ++i) {
        EXPECT_EQ(enemy.items[i].instanceId, home.items[i + 1].instanceId) << i;
        EXPECT_EQ(enemy.items[i].itemId, home.items[i + 1].itemId) << i;
    }
    EXPECT_EQ(enemy.items.front(), (ItemData{2, 2496, 22, 22}));
    EXPECT_EQ(enemy.items.back(), (ItemData{31911, 3265, 12, 12}));
}

TEST_F(SaveFile, UpdatesKeepOneRecordPerInstanceAndItsFirstKind) {
    DataBaseManager db;
    db.EnsureGameDataFileExists();
    // The default village must be loaded first, so that the new record comes on top of its 117.
    db.GetScene();
    db.UpdateItemData({.instanceId = 77777, .itemId = 4764, .posX = 3, .posZ = 4});
    // The second update has the same instance id but another kind. The position moves to 5, 6
    // while the kind stays 4764, and no second record appears: 117 + 1 = 118.
    db.UpdateItemData({.instanceId = 77777, .itemId = 1712, .posX = 5, .posZ = 6});
    {
        DataBaseManager reread;  // what the next start sees
        reread.EnsureGameDataFileExists();
        const SceneData& scene = reread.GetScene();
        ASSERT_EQ(scene.items.size(), 118u);
        EXPECT_EQ(scene.items.back(), (ItemData{77777, 4764, 5, 6}));
    }
    // One record added by this test and one from the default village go: 118 - 2 = 116.
    db.RemoveItem(77777);
    db.RemoveItem(1);
    EXPECT_EQ(db.gameData().sceneData.items.size(), 116u);
    EXPECT_EQ(db.gameData().sceneData.GetItem(1), nullptr);

    // The file is deleted so that its return proves a write took place; comparing contents could
    // not show that.
    fs::remove(file());
    db.RemoveItem(424242);  // no such record: nothing changes, the file is still rewritten
    EXPECT_EQ(db.gameData().sceneData.items.size(), 116u);
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(SaveFile, AnEmptiedVillageBringsTheDefaultBackAtTheNextStart) {
    writeFile(R"({"sceneData":{"items":[{"instanceId":5,"itemId":7666,"posX":1,"posZ":1}]}})");
    DataBaseManager db;
    db.EnsureGameDataFileExists();
    ASSERT_EQ(db.GetScene().items.size(), 1u);
    // Removing the last record leaves the same text as a first start, so the next start cannot
    // tell the two apart and installs the default village again.
    db.RemoveItem(5);
    EXPECT_EQ(text(), R"({"sceneData":{"items":[]}})");
    DataBaseManager next;
    next.EnsureGameDataFileExists();
    EXPECT_EQ(next.GetScene().items.size(), 117u);
}

TEST_F(SaveFile, ABrokenFileIsKeptAsideAndTheDefaultVillageInstalled) {
    // Four ways to fail: text cut off inside a record, text that is no JSON, valid JSON of the
    // wrong outer type, and a record whose id is a string.
    const char* broken[] = {"{\"sceneData\":{\"items\":[{\"instanceId\":1,", "not json", "[]",
                            R"({"sceneData":{"items":[{"instanceId":"a","itemId":1,"posX":0,"posZ":0}]}})"};
    int n = 0;
    for (const char* contents : broken) {
        ++n;
        writeFile(contents);
        DataBaseManager db;
        db.EnsureGameDataFileExists();
        EXPECT_TRUE(logged("cannot be parsed")) << contents;
        // The folder is not cleared between rounds, so the number must go up. Reusing a name would
        // overwrite the file kept in the round before.
        const fs::path aside = dir / "StreamingAssets" / ("db.json.broken-" + std::to_string(n));
        EXPECT_EQ(platform::files::readWholeFile(aside).value_or(""), contents);
        EXPECT_EQ(db.GetScene().items.size(), 117u);
        EXPECT_EQ(text(), saved(BuiltInVillages::kDefaultVillage));
    }
}

TEST_F(SaveFile, UnplaceableRecordsAreSkippedAndTheOriginalKept) {
    // Of five records two survive. Record 9 starts on the ground at x = 41 but its building
    // reaches past the edge, while record 10 fits on cell 43, 43, so the whole footprint counts
    // and not just the corner. Of the two records with id 7 the first wins.
    const std::string original = R"({"sceneData":{"items":[{"instanceId":7,"itemId":7666,"posX":1,"posZ":1},)"
                                 R"({"instanceId":8,"itemId":1111,"posX":2,"posZ":2},)"
                                 R"({"instanceId":7,"itemId":7666,"posX":3,"posZ":3},)"
                                 R"({"instanceId":9,"itemId":2496,"posX":41,"posZ":0},)"
                                 R"({"instanceId":10,"itemId":5341,"posX":43,"posZ":43}]}})";
    writeFile(original);
    DataBaseManager db;
    db.EnsureGameDataFileExists();
    const SceneData& scene = db.GetScene();
    ASSERT_EQ(scene.items.size(), 2u);
    EXPECT_EQ(scene.items[0], (ItemData{7, 7666, 1, 1}));
    EXPECT_EQ(scene.items[1], (ItemData{10, 5341, 43, 43}));
    // The new lines are taken once and searched several times, because taking them again would
    // return only what was logged since.
    const auto lines = platform::logsink::takeNew();
    auto has = [&](const std::string& s) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(has("Village record 8 (item 1111 at 2, 2) has an unknown item id; skipped"));
    EXPECT_TRUE(has("Village record 7 (item 7666 at 3, 3) repeats an instance id; skipped"));
    EXPECT_TRUE(has("Village record 9 (item 2496 at 41, 0) lies outside the ground; skipped"));
    // The copy holds the complete original text, the skipped records included, so nothing the
    // player had is lost.
    EXPECT_EQ(platform::files::readWholeFile(dir / "StreamingAssets" / "db.json.skipped-1").value_or(""), original);
}

// A file with an unplaceable record is copied aside once, not at every entry into the village;
// the player's next change writes the village without the record, and then nothing is skipped.
// Records are placed as the ground places buildings: one that would take a cell an earlier one
// takes is skipped, and so is a walking unit, which the village never saves.
TEST_F(SaveFile, OverlappingRecordsAndUnitsAreSkipped) {
    // Builds one record in the file's compact form, so a test can list many with only their
    // numbers differing.
    auto record = [](int id, int item, int x, int z) {
        return R"({"instanceId":)" + std::to_string(id) + R"(,"itemId":)" + std::to_string(item) + R"(,"posX":)" +
               std::to_string(x) + R"(,"posZ":)" + std::to_string(z) + "}";
    };
    std::string records = record(1, 8833, 10, 10)                                  // a barrack over (10..12, 10..12)
                          + "," + record(2, 7666, 12, 12)                          // a wall on its far corner
                          + "," + record(3, 7666, 13, 12)                          // a wall beside it
                          + "," + record(4, 2496, 9, 9)                            // a town centre over the barrack
                          + "," + record(5, 6704, 20, 20)                          // a sword man
                          + "," + record(6, 2496, 13, 13);                         // a town centre touching the barrack
    for (int id = 100; id < 600; ++id) records += "," + record(id, 7666, 30, 30);  // 500 on one cell
    writeFile(R"({"sceneData":{"items":[)" + records + "]}}");
    DataBaseManager db;
    db.EnsureGameDataFileExists();
    const SceneData& scene = db.GetScene();
    std::vector<int> kept;
    for (const ItemData& r : scene.items) kept.push_back(r.instanceId);
    // Record 3 stands beside the barrack and record 6 starts diagonally past its corner at 12, 12,
    // so neither shares a cell with it. Of the pile on 30, 30 only the first, 100, finds the cell
    // free.
    EXPECT_EQ(kept, (std::vector<int>{1, 3, 6, 100}));
    const auto lines = platform::logsink::takeNew();
    // Whole lines are compared here, not parts of them, so the wording must match exactly.
    auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    EXPECT_TRUE(has("Village record 2 (item 7666 at 12, 12) overlaps another building; skipped"));
    EXPECT_TRUE(has("Village record 4 (item 2496 at 9, 9) overlaps another building; skipped"));
    EXPECT_TRUE(
        has("Village record 5 (item 6704 at 20, 20) is a walking unit, which the save file does not keep; "
            "skipped"));
    // The pile on one cell is told in a few lines, not five hundred.
    EXPECT_TRUE(has("Village record 101 (item 7666 at 30, 30) overlaps another building; skipped"));
    // Records 2, 4 and 5 take three of the twenty lines and 101 to 117 the other seventeen, so 599
    // is only in the summary count: 502 - 20 = 482.
    EXPECT_FALSE(has("Village record 599 (item 7666 at 30, 30) overlaps another building; skipped"));
    EXPECT_TRUE(has("... and 482 more village records skipped"));  // 3 + 499 skipped, 20 told
    // Twenty skipped records and the summary make 21 lines, which leaves room for a few others,
    // such as the note about the copy.
    EXPECT_LE(lines.size(), 25u);
}

TEST_F(SaveFile, AFileWithAnUnplaceableRecordIsCopiedAsideOnce) {
    const std::string original = R"({"sceneData":{"items":[{"instanceId":7,"itemId":7666,"posX":1,"posZ":1},)"
                                 R"({"instanceId":8,"itemId":1111,"posX":2,"posZ":2}]}})";
    writeFile(original);
    const fs::path copy = dir / "StreamingAssets" / "db.json.skipped-1";
    // Loading drops the bad record from memory but leaves the file as it is, so all five starts
    // meet the same record. Only the first may make a copy; the others must recognise it and say
    // so.
    for (int start = 1; start <= 5; ++start) {
        DataBaseManager db;
        db.EnsureGameDataFileExists();
        EXPECT_EQ(db.GetScene().items.size(), 1u);
        EXPECT_TRUE(logged(start == 1 ? "is kept as " + copy.string() : "is already kept as " + copy.string()));
    }
    EXPECT_FALSE(fs::exists(dir / "StreamingAssets" / "db.json.skipped-2"));
    EXPECT_EQ(platform::files::readWholeFile(copy).value_or(""), original);
    EXPECT_EQ(text(), original) << "only a change of the player's rewrites the file";

    {
        DataBaseManager db;
        db.EnsureGameDataFileExists();
        db.GetScene();
        // Any change writes the whole list from memory, where record 8 is already gone, and this
        // is what finally drops it from the file.
        db.UpdateItemData({.instanceId = 7, .itemId = 7666, .posX = 4, .posZ = 4});
    }
    EXPECT_EQ(text(), R"({"sceneData":{"items":[{"instanceId":7,"itemId":7666,"posX":4,"posZ":4}]}})");
    // Clears the lines of the earlier starts, so that the search for "skipped" below sees only
    // what the next start logs.
    platform::logsink::takeNew();
    DataBaseManager next;
    next.EnsureGameDataFileExists();
    EXPECT_EQ(next.GetScene().items.size(), 1u);
    EXPECT_FALSE(logged("skipped"));
    EXPECT_FALSE(fs::exists(dir / "StreamingAssets" / "db.json.skipped-2"));
}

TEST_F(SaveFile, EnemyVillageCopiesAreIndependentAndNeverSaved) {
    DataBaseManager db;
    db.EnsureGameDataFileExists();
    SceneData first = db.GetEnemyScene();
    SceneData second = db.GetEnemyScene();
    ASSERT_EQ(first.items.size(), 44u);
    EXPECT_EQ(first.items, second.items);
    // One copy is emptied and the other altered. A further request must still give 44 records with
    // the first at 22, 22, so the changes did not reach the source.
    first.items.clear();
    second.AddOrUpdateItem({.instanceId = 2, .itemId = 2496, .posX = 0, .posZ = 0});
    EXPECT_EQ(db.GetEnemyScene().items.size(), 44u);
    EXPECT_EQ(db.GetEnemyScene().items.front(), (ItemData{2, 2496, 22, 22}));
    // The home scene was never asked for, so the file still holds the empty list from the first
    // call.
    EXPECT_EQ(text(), R"({"sceneData":{"items":[]}})");
}

TEST(SceneData, AddOrUpdateAndRemoveWorkOnTheLastRecord) {
    SceneData s;
    // Id 1 is there twice on purpose, to show which of the two is used when ids repeat.
    s.items = {{1, 10, 0, 0}, {2, 20, 0, 0}, {1, 30, 0, 0}};
    // The search goes from the end: the third record gets the position 4, 5 and keeps its kind 30,
    // so 99 is ignored. The first record stays at 0, 0.
    s.AddOrUpdateItem({.instanceId = 1, .itemId = 99, .posX = 4, .posZ = 5});
    EXPECT_EQ(s.items[2], (ItemData{1, 30, 4, 5}));
    EXPECT_EQ(s.items[0], (ItemData{1, 10, 0, 0}));
    // Removal also takes the last match only. The record of kind 10 remains and is what GetItem
    // now finds for id 1.
    s.RemoveItem(1);
    ASSERT_EQ(s.items.size(), 2u);
    EXPECT_EQ(s.GetItem(1)->itemId, 10);
    s.RemoveItem(3);
    EXPECT_EQ(s.items.size(), 2u);
}

TEST_F(SaveFile, OpeningTheVillageRemovesTemporaryCopiesLeftByACutShortWrite) {
    writeFile(R"({"sceneData":{"items":[{"instanceId":5,"itemId":7666,"posX":1,"posZ":1}]}})");
    // mkstemp replaces the six X characters in the string itself, so from here on leftover holds
    // the real file name.
    std::string leftover = (file().string() + ".tmp-XXXXXX");
    const int fd = ::mkstemp(leftover.data());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "{\"sceneData\":{\"it", 17), 17);  // the kill came mid-write
    ::close(fd);
    DataBaseManager db;
    db.EnsureGameDataFileExists();
    // The clean-up is part of preparing the file and is finished before the scene is loaded.
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(logged("Removed the left-over temporary file " + leftover));
    ASSERT_EQ(db.GetScene().items.size(), 1u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file().parent_path())) ++entries;
    // Only db.json is left: the real save was whole, so it was neither set aside nor copied.
    EXPECT_EQ(entries, 1);
}
