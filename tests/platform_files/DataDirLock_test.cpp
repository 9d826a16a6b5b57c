// The claim on the data folder: one holder at a time (the lock is per open file, so two claims in
// one process exclude each other just as two copies of the game do), free again once released.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/files/DataDirLock.h"

namespace {
namespace fs = std::filesystem;
using platform::files::DataDirLock;

class DataDirLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bg-lock-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string dir;
    std::string why;
};

TEST_F(DataDirLockTest, SecondClaimIsRefusedUntilTheFirstIsReleased) {
    auto first = std::make_unique<DataDirLock>();
    ASSERT_EQ(first->acquire(dir, why), DataDirLock::Result::Held) << why;
    EXPECT_TRUE(fs::exists(fs::path(dir) / platform::files::kLockFileName));

    DataDirLock second;
    EXPECT_EQ(second.acquire(dir, why), DataDirLock::Result::Busy);
    EXPECT_FALSE(second.held());

    first.reset();
    EXPECT_EQ(second.acquire(dir, why), DataDirLock::Result::Held) << why;
    EXPECT_TRUE(second.held());
}

TEST_F(DataDirLockTest, FolderThatIsMissingCannotBeClaimedOrWritten) {
    const std::string missing = dir + "/not-there";
    DataDirLock lock;
    EXPECT_EQ(lock.acquire(missing, why), DataDirLock::Result::Failed);
    EXPECT_NE(why.find(platform::files::kLockFileName), std::string::npos) << why;
    EXPECT_FALSE(platform::files::folderTakesWrites(missing, why));
    EXPECT_NE(why.find("cannot be written"), std::string::npos) << why;
    EXPECT_TRUE(platform::files::folderTakesWrites(dir, why)) << why;
    EXPECT_TRUE(fs::is_empty(dir));  // the probe leaves nothing behind
}

// The claim is on the folder itself: the lock file deleted (or replaced) while a copy plays does
// not let a second copy in.
TEST_F(DataDirLockTest, DeletedLockFileDoesNotLetASecondCopyIn) {
    DataDirLock first;
    ASSERT_EQ(first.acquire(dir, why), DataDirLock::Result::Held) << why;
    ASSERT_TRUE(fs::remove(fs::path(dir) / platform::files::kLockFileName));

    DataDirLock second;
    EXPECT_EQ(second.acquire(dir, why), DataDirLock::Result::Busy);
    EXPECT_FALSE(second.held());
}

// A copy killed between making its probe and removing it leaves the probe behind; the next copy
// that checks the folder removes every such probe, and nothing else.
TEST_F(DataDirLockTest, ProbesLeftByKilledCopiesAreRemovedByTheNextCheck) {
    const std::string leftovers[] = {platform::files::writeProbeName(4242), platform::files::writeProbeName(7)};
    const std::string others[] = {".brambleguard-write-check-", ".brambleguard-write-check-12x", "settings.sqlite",
                                  "write-check-99"};
    for (const auto& name : leftovers) std::ofstream(fs::path(dir) / name) << '1';
    for (const auto& name : others) std::ofstream(fs::path(dir) / name) << "kept";

    EXPECT_TRUE(platform::files::folderTakesWrites(dir, why)) << why;
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(fs::path(dir) / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(fs::exists(fs::path(dir) / name)) << name;
}

}  // namespace
