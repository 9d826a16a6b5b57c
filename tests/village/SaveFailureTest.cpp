// A village save that fails loses nothing of the run: the changes stay in memory, the failure is
// logged once, the next change or the next entry into the village writes them once the folder
// takes writes again, and what is still unsaved at the end is told as lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempDataDir.h"
#include "platform/core/UnsavedProgress.h"
#include "platform/files/AtomicFile.h"
#include "village/DataBaseManager.h"
#include "village/Items.h"

namespace fs = std::filesystem;

namespace {
class SaveFailure : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        Items::LoadItems();
        db.EnsureGameDataFileExists();
        db.GetScene();  // the default village, written
        platform::logsink::takeNew();
    }
    void TearDown() override {
        platform::runLastSaves();  // nothing held outlives the test
        TempDataDir::TearDown();
    }
    fs::path folder() const { return dir / "StreamingAssets"; }
    std::string text() const { return platform::files::readWholeFile(folder() / "db.json").value_or("<none>"); }
    // A plain file stands where the folder was: no write can reach the save file, not even root's.
    void breakFolder() {
        fs::rename(folder(), dir / "kept");
        std::ofstream(folder()) << "in the way";
    }
    void mendFolder() {
        fs::remove(folder());
        fs::rename(dir / "kept", folder());
    }
    static int linesWith(const std::vector<std::string>& lines, const std::string& part) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    // A purchase, a move and a demolition.
    void playThreeChanges() {
        EXPECT_FALSE(db.UpdateItemData({.instanceId = 77777, .itemId = 4764, .posX = 3, .posZ = 4}));
        EXPECT_FALSE(db.UpdateItemData({.instanceId = 1, .itemId = 3635, .posX = 8, .posZ = 8}));
        EXPECT_FALSE(db.RemoveItem(59892));
    }
    static void expectThreeChanges(const SceneData& village) {
        ASSERT_NE(village.GetItem(77777), nullptr);
        EXPECT_EQ(*village.GetItem(77777), (ItemData{77777, 4764, 3, 4}));
        EXPECT_EQ(*village.GetItem(1), (ItemData{1, 3635, 8, 8}));
        EXPECT_EQ(village.GetItem(59892), nullptr);
    }

    DataBaseManager db;
};
}  // namespace

TEST_F(SaveFailure, ChangesAreKeptLoggedOnceAndWrittenWhenTheFolderTakesWritesAgain) {
    const std::string before = text();
    breakFolder();
    playThreeChanges();
    EXPECT_EQ(db.unsavedChanges(), 3);
    expectThreeChanges(db.gameData().sceneData);
    auto lines = platform::logsink::takeNew();
    EXPECT_EQ(linesWith(lines, "The village cannot be saved to"), 1);
    EXPECT_EQ(lines.size(), 1u) << "the file layer leaves the telling to the village";

    {
        // Entering the village again in this run goes on from the changes, not from the file.
        DataBaseManager next;
        next.EnsureGameDataFileExists();
        expectThreeChanges(next.GetScene());
        EXPECT_EQ(next.unsavedChanges(), 3);
        EXPECT_EQ(linesWith(platform::logsink::takeNew(), "The village cannot be saved"), 0) << "the same run";
    }

    mendFolder();
    EXPECT_EQ(text(), before);  // nothing reached the disk meanwhile
    EXPECT_TRUE(db.UpdateItemData(
        {.instanceId = 77777, .itemId = 4764, .posX = 3, .posZ = 4}));  // the next change writes them all
    EXPECT_EQ(db.unsavedChanges(), 0);
    EXPECT_TRUE(logged("The village is saved to " + (folder() / "db.json").string() + " again"));
    DataBaseManager reread;
    reread.EnsureGameDataFileExists();
    expectThreeChanges(reread.GetScene());
    EXPECT_TRUE(platform::runLastSaves().empty());
}

TEST_F(SaveFailure, TheNextEntryIntoTheVillageWritesTheKeptChanges) {
    breakFolder();
    playThreeChanges();
    mendFolder();
    DataBaseManager next;
    next.EnsureGameDataFileExists();
    EXPECT_EQ(next.unsavedChanges(), 0);
    EXPECT_TRUE(logged("saved to " + (folder() / "db.json").string() + " again"));
    expectThreeChanges(GameData::FromJson(text()).value().sceneData);
    EXPECT_TRUE(platform::runLastSaves().empty());
}

TEST_F(SaveFailure, TheEndOfTheGameTriesOnceMoreAndTellsWhatIsLost) {
    breakFolder();
    playThreeChanges();
    const auto lost = platform::runLastSaves();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].rfind("3 changes to the village (buildings placed, moved or removed) were lost: ", 0), 0u)
        << lost[0];
    EXPECT_TRUE(platform::runLastSaves().empty()) << "one last try";

    // Mended before the end, the last try writes them and nothing is lost.
    EXPECT_FALSE(db.RemoveItem(1));
    mendFolder();
    EXPECT_TRUE(platform::runLastSaves().empty());
    const SceneData saved = GameData::FromJson(text()).value().sceneData;
    EXPECT_EQ(saved.GetItem(1), nullptr);
    EXPECT_NE(saved.GetItem(77777), nullptr);
}
