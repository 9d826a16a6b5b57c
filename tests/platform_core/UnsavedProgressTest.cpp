// The writers' promise: a run of failed saves logged once, its end logged, and the last tries of
// what is unsaved run once at the end of the game.
#include "platform/core/UnsavedProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

using platform::logsink::takeNew;

TEST(SaveFailures, ARunOfFailuresIsLoggedOnceAndItsEndOnce) {
    platform::logsink::setEchoToStderr(false);
    takeNew();
    platform::SaveFailures failures;
    int made = 0;
    auto failure = [&] { return "failed " + std::to_string(++made); };
    auto recovery = [] { return std::string("saved again"); };
    const struct {
        bool ok;
        std::vector<std::string> lines;
    } saves[] = {
        {true, {}}, {false, {"failed 1"}}, {false, {}}, {false, {}}, {true, {"saved again"}},
        {true, {}}, {false, {"failed 2"}},
    };
    for (const auto& save : saves) {
        EXPECT_EQ(failures.note(save.ok, failure, recovery), save.ok);
        EXPECT_EQ(takeNew(), save.lines);
        EXPECT_EQ(failures.failing(), !save.ok);
    }
    EXPECT_TRUE(failures.anyFailed());
    failures.reset();
    EXPECT_FALSE(failures.anyFailed());

    // A run taken up from an earlier writer: no second failure line, the recovery is told.
    failures.resumeFailing();
    failures.note(false, failure, recovery);
    EXPECT_TRUE(takeNew().empty());
    failures.note(true, failure, recovery);
    EXPECT_EQ(takeNew(), std::vector<std::string>{"saved again"});
}

TEST(LastSaves, RunOnceInNameOrderAndTellOnlyWhatIsLost) {
    std::vector<std::string> ran;
    platform::holdUnsaved("b village", [&] { return ran.push_back("b"), std::string("3 changes were lost"); });
    platform::holdUnsaved("a store", [&] { return ran.push_back("a"), std::string(); });
    platform::holdUnsaved("c released", [&] { return ran.push_back("c"), std::string("never"); });
    platform::releaseUnsaved("c released");
    // A later hold under the same name replaces the earlier one.
    platform::holdUnsaved("a store", [&] { return ran.push_back("a2"), std::string(); });
    EXPECT_TRUE(platform::holdsUnsaved("b village"));
    EXPECT_FALSE(platform::holdsUnsaved("c released"));

    EXPECT_EQ(platform::runLastSaves(), std::vector<std::string>{"3 changes were lost"});
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b"}));
    EXPECT_FALSE(platform::holdsUnsaved("b village"));
    EXPECT_TRUE(platform::runLastSaves().empty());
    EXPECT_EQ(ran.size(), 2u);
}
