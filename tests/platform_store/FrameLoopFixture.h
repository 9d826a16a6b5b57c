#pragma once
// A settings store on a fresh file, bound to PlayerPrefs and driven by a runtime's frame loop,
// as the game runs it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/FrameCommit.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform_store/TempDir.h"

namespace store_test {

class FrameLoopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        platform::logsink::clear();
        ASSERT_TRUE(store.open(path));
        beforeFrameLoop();
        commits = std::make_unique<platform::FrameCommit>(rt, store, where());
    }
    // Runs on the open store before the frame loop takes it over.
    virtual void beforeFrameLoop() {}
    // Where the frame's commits run.
    virtual platform::FrameCommit::Where where() const { return platform::FrameCommit::Where::AtFrameEnd; }

    TempDir dir;
    std::string path = dir.file("settings.sqlite");
    platform::SettingsStore store;
    platform::PlayerPrefs::ScopedUse binding{&store};
    platform::Runtime rt;
    std::unique_ptr<platform::FrameCommit> commits;
};

}  // namespace store_test
