// Reading a save file whole, held to what a save file can be: a regular file (also behind a link)
// of at most the limit is read; a folder, a pipe, a device or an oversized file is refused at once
// with the reason, without blocking or reading on.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/files/AtomicFile.h"

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kLimit = 1000;

struct ReadCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* error;  // part of the reason; empty when the file is read
    std::size_t size;   // bytes read when it is
};

class SaveFileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bg-read-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

void writeBytes(const fs::path& file, std::size_t count) { std::ofstream(file) << std::string(count, 'x'); }

TEST_F(SaveFileReadTest, OnlyRegularFilesWithinTheLimitAreRead) {
    const ReadCase cases[] = {
        {"small file", [](const fs::path& f) { writeBytes(f, 12); }, "", 12},
        {"empty file", [](const fs::path& f) { writeBytes(f, 0); }, "", 0},
        {"file of exactly the limit", [](const fs::path& f) { writeBytes(f, kLimit); }, "", kLimit},
        {"link to a regular file",
         [](const fs::path& f) {
             writeBytes(f.string() + ".target", 5);
             fs::create_symlink(f.string() + ".target", f);
         },
         "", 5},
        {"file one byte over the limit", [](const fs::path& f) { writeBytes(f, kLimit + 1); },
         "larger than 1000 bytes (1001)", 0},
        {"sparse file of a gigabyte",
         [](const fs::path& f) {
             writeBytes(f, 0);
             fs::resize_file(f, 1u << 30);
         },
         "larger than 1000 bytes", 0},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a folder", 0},
        {"pipe with no writer", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "it is a pipe", 0},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "it is a device", 0},
        {"missing file", [](const fs::path&) {}, "cannot be opened", 0},
        {"link to nothing", [](const fs::path& f) { fs::create_symlink("nowhere", f); }, "cannot be opened", 0},
    };
    int n = 0;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / ("db" + std::to_string(++n) + ".json");
        c.make(file);
        std::string error;
        const auto bytes = platform::files::readSaveFile(file, kLimit, error);
        if (*c.error == '\0') {
            ASSERT_TRUE(bytes.has_value()) << error;
            EXPECT_EQ(bytes->size(), c.size);
        } else {
            EXPECT_FALSE(bytes.has_value());
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

}  // namespace
