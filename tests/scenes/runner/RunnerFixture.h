#pragma once
// The runner's scene, headless on the simulated clock, with short-hands to its parts. The enemy
// spawner is stopped unless a test wants the cubes, so that only what a test places meets the
// runner.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "runner/AiEnemySpawner.h"
#include "runner/CubeMatchManager.h"
#include "runner/MainPlayer.h"
#include "runner/endlessRoadManager.h"
#include "support/HeadlessGame.h"

namespace runner_test {

class RunnerGame {
public:
    explicit RunnerGame(bool cubes = false) {
        platform::Random::InitState(7);
        platform::Time::setTimeScale(1.0f);
        game.runtime->loadSceneNow("Runner");
        game.runtime->step();
        if (!cubes) spawner()->setEnabled(false);
        // The dark cover fades away in half a second, and lets taps through after.
        game.runtime->runFor(0.6);
    }
    ~RunnerGame() { platform::Time::setTimeScale(1.0f); }

    template <class T>
    T* the() {
        T* t = game.scene().findObjectOfType<T>();
        EXPECT_NE(t, nullptr);
        return t;
    }
    runner::MainPlayer* player() { return the<runner::MainPlayer>(); }
    runner::CubeMatchManager* manager() { return the<runner::CubeMatchManager>(); }
    runner::endlessRoadManager* road() { return the<runner::endlessRoadManager>(); }
    runner::AiEnemySpawner* spawner() { return the<runner::AiEnemySpawner>(); }
    bool shown(const std::string& name) { return game.scene().find(name) != nullptr; }
    void run(double seconds) { game.runtime->runFor(seconds); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.runtime->step();
    }
    int count(const std::string& name) {
        int n = 0;
        for (const auto& o : game.scene().objects())
            if (o->name() == name && !o->destroyRequested()) ++n;
        return n;
    }

    testing_support::HeadlessGame game{""};
};

class RunnerFixture : public ::testing::Test, public RunnerGame {};

}  // namespace runner_test
