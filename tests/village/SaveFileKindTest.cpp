// A save file that is no save file at all (a pipe that would block the load, a link to a device
// that never ends, a file far too large) is refused with the reason, kept aside untouched, and
// the default village takes its place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDataDir.h"
#include "village/DataBaseManager.h"
#include "village/Items.h"

namespace {
namespace fs = std::filesystem;

struct KindCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* reason;
};

TEST_F(TempDataDir, SaveFileThatIsNoRegularFileIsKeptAsideAndTheDefaultVillageLoads) {
    Items::LoadItems();
    const KindCase cases[] = {
        {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "it is a pipe"},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "it is a device"},
        {"file of 17 MiB",
         [](const fs::path& f) {
             std::ofstream(f) << "{";
             fs::resize_file(f, 17u << 20);
         },
         "larger than 16777216 bytes"},
    };
    const fs::path file = dir / "StreamingAssets" / "db.json";
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        c.make(file);
        DataBaseManager db;
        db.EnsureGameDataFileExists();
        EXPECT_EQ(db.GetScene().items.size(), 117u);  // the default village
        EXPECT_TRUE(logged(c.reason));
        std::error_code ec;
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".broken-1", ec))) << "nothing was kept aside";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file, ec))) << "no fresh save file in its place";
    }
}

}  // namespace
