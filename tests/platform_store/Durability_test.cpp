// A process killed outright (SIGKILL) right after a write has kept that write; writes of a batch
// it had not finished are not in the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform_store/TempDir.h"

namespace {
using platform::PlayerPrefs;
using platform::SettingsStore;

std::string numberedKey(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

// Runs `work` in a child process on a store opened at `path`; once the child reports that the work
// is done, kills it with SIGKILL (no destructor, no close) and waits for it.
template <typename Work>
void runInChildThenKill(const std::string& path, Work work) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        platform::logsink::setEchoToStderr(false);
        static SettingsStore store;
        if (!store.open(path)) _exit(3);
        PlayerPrefs::use(&store);
        work();
        const char done = 'd';
        if (write(pipeFds[1], &done, 1) != 1) _exit(4);
        for (;;) pause();
    }
    close(pipeFds[1]);
    char got = 0;
    const ssize_t n = read(pipeFds[0], &got, 1);
    close(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(n, 1) << "child failed before finishing its work";
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(DurabilityTest, KilledProcessKeepsEveryWriteMadeBeforeTheKill) {
    platform::logsink::setEchoToStderr(false);
    store_test::TempDir dir;
    const std::string path = dir.file("settings.sqlite");
    runInChildThenKill(path, [] {
        PlayerPrefs::SetInt("gold", 999);
        PlayerPrefs::SetString("PlayerUserName", "Ann");
        PlayerPrefs::SetInt("gold", 1234);
        {
            PlayerPrefs::Batch batch;
            for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt(numberedKey(i), i);
        }
    });
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 1234);
    EXPECT_EQ(store.getString("PlayerUserName"), "Ann");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(store.getInt(numberedKey(i), -1), i);
}

TEST(DurabilityTest, KillDuringABatchLosesOnlyThatBatch) {
    platform::logsink::setEchoToStderr(false);
    store_test::TempDir dir;
    const std::string path = dir.file("settings.sqlite");
    runInChildThenKill(path, [] {
        PlayerPrefs::SetInt("gold", 999);
        static PlayerPrefs::Batch* unfinished = new PlayerPrefs::Batch;  // never ends: the kill comes first
        (void)unfinished;
        PlayerPrefs::SetInt("gold", 5);
        PlayerPrefs::SetInt("gems", 15);
    });
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 999);
    EXPECT_FALSE(store.has("gems"));
    // The interrupted transaction leaves the file fully usable.
    EXPECT_TRUE(store.setInt("gems", 1));
    EXPECT_TRUE(store.setAsidePath().empty());
}

}  // namespace
