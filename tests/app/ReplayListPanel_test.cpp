// The menu's replay list through the script driver: five entries a page with the newer and older
// pages, the empty line only when there are none, an entry's tap handed to the shelf (and its
// answer shown when it cannot be watched), the back key and the back button closing it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "scenes/Scenes.h"
#include "shell/ReplayShelf.h"
#include "shell/SceneNames.h"

namespace {

// A shelf of made-up entries; a raid cannot be watched, a battle can.
class Shelf final : public shell::ReplayShelf {
public:
    std::vector<shell::ReplayListing> entries;
    std::vector<std::string> watched;
    std::vector<shell::ReplayListing> listings() override { return entries; }
    std::string watch(const shell::ReplayListing& listing) override {
        watched.push_back(listing.name);
        return listing.kind == "raid" ? "Replays of a raid cannot be watched yet." : "";
    }
};

shell::ReplayListing entry(const std::string& kind, int n) {
    return {kind,
            kind + " " + std::to_string(n),
            "2027-01-03 09:0" + std::to_string(n),
            n % 2 ? "Won" : "Lost",
            "3:1" + std::to_string(n),
            "f" + std::to_string(n)};
}

std::string play(const std::string& script, Shelf& shelf) {
    platform::SettingsStore store;
    platform::PlayerPrefs::ScopedUse use(&store);
    platform::files::setDataDir(std::filesystem::temp_directory_path().string());
    platform::Screen::setSize(1200, 540);
    scenes::registerAll();
    shell::ReplayShelf::use(&shelf);
    platform::Runtime runtime;
    runtime.loadSceneNow(shell::kMainMenu);
    std::ostringstream out;
    app::ScriptDriver driver(runtime, out);
    std::istringstream in("wait 3.5\n" + script);
    driver.run(in);
    runtime.shutdown();
    shell::ReplayShelf::use(nullptr);
    return out.str();
}

TEST(ReplayListPanel, PagesOfFiveWithNewerAndOlder) {
    Shelf shelf;
    for (int n = 1; n <= 7; ++n) shelf.entries.push_back(entry(n == 7 ? "raid" : "battle", n));
    const std::string out = play(R"(press ReplaysButton
active ReplaysEmptyText
text ReplayEntry1Text
active ReplayEntry5
active ReplaysPrevButton
press ReplaysNextButton
text ReplayEntry1Text
text ReplayEntry2Text
active ReplayEntry3
active ReplaysNextButton
press ReplayEntry2
text ReplaysMessage
press ReplaysPrevButton
press ReplayEntry3
text ReplaysMessage
)",
                                 shelf);
    EXPECT_EQ(out,
              "ok\nok\nok false\nok Won  battle 1   2027-01-03 09:01   3:11\nok true\nok false\nok\n"
              "ok Lost  battle 6   2027-01-03 09:06   3:16\nok Won  raid 7   2027-01-03 09:07   3:17\nok false\n"
              "ok false\nok\nok Replays of a raid cannot be watched yet.\nok\nok\nok\n");
    EXPECT_EQ(shelf.watched, (std::vector<std::string>{"raid 7", "battle 3"}));
}

TEST(ReplayListPanel, EmptyThenClosedByTheBackKeyAndByItsButton) {
    Shelf shelf;
    const std::string out = play(R"(press ReplaysButton
active ReplaysEmptyText
active ReplayEntry1
key escape
active ReplaysPanel
active QuitPanel
press ReplaysButton
press ReplaysBackButton
active ReplaysPanel
)",
                                 shelf);
    EXPECT_EQ(out, "ok\nok\nok true\nok false\nok\nok false\nok false\nok\nok\nok false\n");
}

}  // namespace
