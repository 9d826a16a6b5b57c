/*
 * Runs the file and asset helpers on real files, with a fresh temporary folder for each test.
 * Results are checked by the returned value and by what is on disk afterwards, and several
 * failures also by the text they log. The log is shared state: the fixture discards earlier lines
 * before a test starts, and each later takeNew call is meant to see only what was logged since the
 * one before. The asset root also comes from shared state, an environment variable that the
 * fixture clears again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/files/Assets.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDir.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        // mkdtemp writes the chosen name over the six X in place, so it needs this writable
        // string, and dir is taken from it only afterwards.
        std::string tmpl = (fs::temp_directory_path() / "bg-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        logsink::takeNew();
    }
    // The environment outlives the fixture, so the asset root is cleared here, which happens even
    // when a failed ASSERT ended the test early.
    void TearDown() override {
        fs::remove_all(dir);
        ::unsetenv("BRAMBLEGUARD_ASSETS");
    }
    static void write(const fs::path& p, const std::string& text) {
        // An ofstream creates no folders, so the parents come first. The unnamed stream closes at
        // the end of its statement, so the text can be read back at once.
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    fs::path dir;
};
}  // namespace

TEST_F(TempDir, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const fs::path file = dir / "db.json";
    ASSERT_TRUE(files::writeFileAtomically(file, "a long first version of the file"));
    // The second text is shorter on purpose: writing over the old bytes in place would leave the
    // tail of the first version.
    ASSERT_TRUE(files::writeFileAtomically(file, "short"));
    EXPECT_EQ(files::readWholeFile(file).value(), "short");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TempDir, AtomicWriteIntoAMissingFolderFailsAndSaysSo) {
    EXPECT_FALSE(files::writeFileAtomically(dir / "missing" / "db.json", "x"));
    auto lines = logsink::takeNew();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Cannot create a temporary file"), std::string::npos);
}

TEST_F(TempDir, KeepAsideTakesTheNextFreeNumber) {
    const fs::path file = dir / "db.json";
    write(file, "one");
    EXPECT_EQ(files::keepAside(file).value(), dir / "db.json.broken-1");
    // keepAside moved the file away, so it is written anew here; broken-1 is taken, which makes 2
    // the next number.
    write(file, "two");
    EXPECT_EQ(files::keepAside(file).value(), dir / "db.json.broken-2");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(files::readWholeFile(dir / "db.json.broken-2").value(), "two");

    write(file, "three");
    // Each tag counts on its own: two broken files exist, yet the first skipped one gets 1. Unlike
    // keepAside, copyAside leaves the original in place.
    EXPECT_EQ(files::copyAside(file, "skipped").value(), dir / "db.json.skipped-1");
    EXPECT_EQ(files::readWholeFile(file).value(), "three");
}

TEST_F(TempDir, ACopyAsideOfTheSameBytesIsFoundAndNoOther) {
    const fs::path file = dir / "db.json";
    write(file, "now");
    EXPECT_FALSE(files::findCopyAside(file, "skipped").has_value());
    write(dir / "db.json.skipped-1", "before");  // another file
    write(dir / "db.json.skipped-2", "won");     // the same size, other bytes
    write(dir / "db.json.broken-3", "now");      // another tag
    EXPECT_FALSE(files::findCopyAside(file, "skipped").has_value());
    write(dir / "db.json.skipped-3", "now");
    EXPECT_EQ(files::findCopyAside(file, "skipped").value(), dir / "db.json.skipped-3");
    write(dir / "db.json.skipped-5", "now");  // past the first free name: not looked at
    // Now 1, 2 and 3 all differ from the file and 4 is free, so the search ends before the
    // matching 5.
    write(dir / "db.json.skipped-3", "changed");
    EXPECT_FALSE(files::findCopyAside(file, "skipped").has_value());
    EXPECT_FALSE(files::findCopyAside(dir / "missing.json", "skipped").has_value());
}

TEST_F(TempDir, DataDirIsWhatWasSet) {
    files::setDataDir(dir);
    EXPECT_TRUE(files::hasDataDir());
    EXPECT_EQ(files::dataDir(), dir);
}

TEST_F(TempDir, AssetsComeFromTheEnvironmentRootWhenSet) {
    // The first argument of loadData picks the file, data/Thing.json, and the second must equal
    // the "type" inside it.
    write(dir / "data" / "Thing.json", R"({"type":"Thing","value":3})");
    ::setenv("BRAMBLEGUARD_ASSETS", dir.c_str(), 1);
    EXPECT_EQ(assets::path("data/Thing.json").value(), dir / "data" / "Thing.json");
    EXPECT_EQ(assets::loadData("Thing", "Thing").value()["value"], 3);

    EXPECT_FALSE(assets::loadData("Thing", "Other").has_value());
    EXPECT_NE(logsink::takeNew().back().find("is not of type Other"), std::string::npos);

    EXPECT_FALSE(assets::readText("data/Missing.json").has_value());
    EXPECT_NE(logsink::takeNew().back().find("Asset not found: data/Missing.json"), std::string::npos);

    // The text stops in the middle of an object, so the file is found and read but fails in the
    // parser, a different failure from a missing file.
    write(dir / "data" / "Broken.json", "{\"type\":");
    EXPECT_FALSE(assets::loadData("Broken", "Broken").has_value());
    EXPECT_NE(logsink::takeNew().back().find("cannot be parsed"), std::string::npos);
}

// Needs BRAMBLEGUARD_ASSETS to be unset, or the lookup would go to that root instead of the
// built-in one.
TEST_F(TempDir, TheBuiltInAssetRootHoldsTheCatalogues) {
    EXPECT_TRUE(assets::exists("data/ItemsCollection.json"));
    EXPECT_TRUE(assets::exists("data/SpriteCollection.json"));
}

TEST_F(TempDir, LeftoverTemporariesOfTheFileAreRemovedAndNothingElse) {
    const fs::path file = dir / "db.json";
    write(file, "the village");
    // One made exactly as the writer makes its copy, then left behind as a kill would leave it.
    std::string made = (dir / "db.json.tmp-XXXXXX").string();
    const int fd = ::mkstemp(made.data());
    ASSERT_GE(fd, 0);
    ::close(fd);
    const char* removed[] = {"db.json.tmp-aB3xY9", "db.json.tmp-000000"};
    // These names each miss the pattern in one way: a suffix of three, seven or no characters,
    // punctuation among the six, another file's name in front, or no dot before "tmp". A temporary
    // of db.json.skipped-1 belongs to that file, not to db.json.
    const char* kept[] = {
        "db.json.tmp-abc",       "db.json.tmp-abcdefg", "db.json.tmp-ab.d-f", "db.json.tmp-",
        "other.json.tmp-abcdef", "db.json.broken-1",    "db.json.skipped-1",  "db.json.skipped-1.tmp-abcdef",
        "xdb.json.tmp-abcdef",   "db.jsontmp-abcdef",
    };
    for (const char* name : removed) write(dir / name, "half");
    for (const char* name : kept) write(dir / name, "keep");
    // "folder" and "linkxx" are six letters each, so these two names do match; only their being a
    // folder and a link keeps them from removal.
    fs::create_directory(dir / "db.json.tmp-folder");
    write(dir / "elsewhere" / "target", "outside");
    fs::create_symlink(dir / "elsewhere" / "target", dir / "db.json.tmp-linkxx");

    // Three are the mkstemp file and the two names in removed.
    EXPECT_EQ(files::removeLeftoverTemporaries(file), 3);
    EXPECT_FALSE(fs::exists(made));
    for (const char* name : removed) EXPECT_FALSE(fs::exists(dir / name)) << name;
    // An absent file reads as "" here, so it fails the comparison under its own name instead of
    // throwing.
    for (const char* name : kept) EXPECT_EQ(files::readWholeFile(dir / name).value_or(""), "keep") << name;
    EXPECT_TRUE(fs::is_directory(dir / "db.json.tmp-folder"));
    EXPECT_TRUE(fs::is_symlink(dir / "db.json.tmp-linkxx"));
    EXPECT_EQ(files::readWholeFile(dir / "elsewhere" / "target").value_or(""), "outside");
    EXPECT_EQ(files::readWholeFile(file).value_or(""), "the village");
    const auto lines = logsink::takeNew();
    // A find result of 0 means the line begins with this text; one such line is expected for each
    // file removed.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Removed the left-over temporary file") == 0; }),
              3);

    EXPECT_EQ(files::removeLeftoverTemporaries(file), 0);
    EXPECT_EQ(files::removeLeftoverTemporaries(dir / "missing" / "db.json"), 0);
}
