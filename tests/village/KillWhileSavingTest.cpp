// A village killed (SIGKILL) while its player moves a building leaves on disk either the village
// before the move or after it, never a broken file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "VillageFixture.h"
#include "village/CameraEvent.h"
#include "village/SceneData.h"

namespace {

using KillWhileSavingTest = VillageFixture;

// The child moves the town centre back and forth between two spots, saving at every drop, and
// tells the parent through a pipe just before each drop; the parent kills it after a different
// number of drops each round, so the kill lands at varying points of a write.
[[noreturn]] void moveForever(village::VillageCore& manager, BaseItemScript& centre, int signalFd) {
    const glm::vec3 spots[2] = {{5.5f, 0, 5.5f}, {22.5f, 0, 23.5f}};
    for (int i = 0;; ++i) {
        manager.selection().onItemTap(CameraEvent{{}, &centre});
        manager.selection().onItemDragStart(CameraEvent{centre.GetPosition() + glm::vec3(0.5f, 0, 0.5f), &centre});
        manager.selection().onItemDrag(CameraEvent{spots[i % 2], &centre});
        const char tick = 1;
        if (::write(signalFd, &tick, 1) != 1) ::_exit(2);
        manager.selection().onItemDragStop(CameraEvent{});
    }
}

TEST_F(KillWhileSavingTest, AKillDuringADropLeavesTheOldOrTheNewVillage) {
    build();
    BaseItemScript* centre = itemsNamed("TownCenter").front();
    const int centreId = centre->instanceId;
    const auto file = database().FilePath();
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            moveForever(manager(), *centre, fds[1]);
        }
        ::close(fds[1]);
        char tick = 0;
        for (int drops = 0; drops < 3 + round * 7; ++drops) ASSERT_EQ(::read(fds[0], &tick, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status));

        const auto text = platform::files::readWholeFile(file);
        ASSERT_TRUE(text);
        const auto saved = GameData::FromJson(*text);
        ASSERT_TRUE(saved) << "round " << round;
        EXPECT_EQ(saved->sceneData.items.size(), 117u);
        const ItemData* record = saved->sceneData.GetItem(centreId);
        ASSERT_NE(record, nullptr);
        const bool oldOrNew = (record->posX == 5 && record->posZ == 5) || (record->posX == 22 && record->posZ == 23);
        EXPECT_TRUE(oldOrNew) << record->posX << "," << record->posZ;
    }
}

}  // namespace
