// The object pool: reuse, growth, shared pools, destruction.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/pool/ObjectPool.h"
#include "support/RecordingComponent.h"

using namespace platform;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Checks the pool by asking it for copies of a prefab and reading back which object came out, how
// many exist and what their components wrote down. The fixture builds the prefab once per test,
// and its Recorder writes each lifecycle hook into the shared journal, so a test can tell a hidden
// copy from one that has woken. Requests and returns act at once, while destruction needs a step
// of the runtime before the copies are gone. The journal is declared before the runtime, so it
// outlives the components that hold a reference to it.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        spark = makePrefab("Spark", [this](GameObject& root) { root.addComponent<Recorder>(journal, "spark"); });
    }
    Journal journal;
    Runtime rt;
    PrefabRef spark;
};

TEST_F(PoolTest, PreloadedCopiesWaitHiddenAndWakeWhenFirstShown) {
    auto pool = ObjectPool::Create(rt.scene(), {.prefab = spark, .name = "sparks", .size = 3, .willGrow = false});
    ASSERT_EQ(pool->count(), 3u);
    EXPECT_EQ(pool->idleCount(), 3u);
    EXPECT_EQ(pool->at(0)->name(), "Spark(Clone)");
    EXPECT_FALSE(pool->at(0)->activeSelf());
    EXPECT_EQ(journal.joined(), "");  // nobody woke
    // The quarter turn about Y carries the forward axis from +Z to +X, which is why forward().x is
    // expected to be 1 below.
    GameObject* got = pool->GetNextObject({1, 2, 3}, glm::quat(glm::radians(glm::vec3(0, 90, 0))));
    ASSERT_EQ(got, pool->at(0));
    EXPECT_TRUE(got->activeInHierarchy());
    EXPECT_NEAR(glm::distance(got->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(got->transform().forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(journal.joined(), "spark.Awake spark.OnEnable");
}

TEST_F(PoolTest, ReturnedCopyIsReusedAndAFullPoolThatMayNotGrowGivesNothing) {
    auto pool = ObjectPool::Create(rt.scene(), {.prefab = spark, .name = "sparks", .size = 2, .willGrow = false});
    GameObject* a = pool->GetNextObject({}, glm::quat(1, 0, 0, 0));
    GameObject* b = pool->GetNextObject({}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Both copies are active and the size is fixed at 2, so a third request has nothing to hand
    // out and must not add a copy.
    EXPECT_EQ(pool->GetNextObject({}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(pool->count(), 2u);
    pool->Return(a);
    EXPECT_EQ(pool->GetNextObject({5, 0, 0}, glm::quat(1, 0, 0, 0)), a);
    // Hiding a copy by hand also makes it idle.
    b->setActive(false);
    EXPECT_EQ(pool->GetNextObject({}, glm::quat(1, 0, 0, 0)), b);
}

TEST_F(PoolTest, GrowingPoolMakesAnotherCopyWhenEmpty) {
    auto pool = ObjectPool::Create(rt.scene(),
                                   {.prefab = spark, .name = "sparks", .size = 1, .willGrow = true, .preload = false});
    EXPECT_EQ(pool->count(), 0u);  // made at the first request
    GameObject* a = pool->GetNextObject({}, glm::quat(1, 0, 0, 0));
    GameObject* b = pool->GetNextObject({}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->count(), 2u);
    EXPECT_EQ(pool->objects(), (std::vector<GameObject*>{a, b}));
}

TEST_F(PoolTest, SharedPoolsAreFoundByName) {
    auto a = ObjectPool::Create(rt.scene(),
                                {.prefab = spark, .name = "hitEffect", .size = 1, .willGrow = false, .shared = true});
    auto b = ObjectPool::Create(rt.scene(),
                                {.prefab = spark, .name = "hitEffect", .size = 1, .willGrow = false, .shared = true});
    // The same name without the shared flag still gives a separate pool, so the name alone does
    // not join pools.
    auto c = ObjectPool::Create(rt.scene(), {.prefab = spark, .name = "hitEffect", .size = 1, .willGrow = false});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Destroying a shared pool also frees its name: the next shared request for it builds a new
    // pool instead of finding the dead one.
    a->DestroyPool();
    auto d = ObjectPool::Create(rt.scene(),
                                {.prefab = spark, .name = "hitEffect", .size = 1, .willGrow = false, .shared = true});
    EXPECT_NE(a, d);
}

TEST_F(PoolTest, DestroyPoolRemovesEveryCopyAndGivesNothingAfterwards) {
    auto pool = ObjectPool::Create(rt.scene(), {.prefab = spark, .name = "magicMissile", .size = 2});
    GameObject* shown = pool->GetNextObject({}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(shown);
    pool->DestroyPool();
    EXPECT_EQ(pool->GetNextObject({}, glm::quat(1, 0, 0, 0)), nullptr);
    // The copies leave the scene at the end of a frame, so the searches and the count are checked
    // only after this step. The searches include inactive objects because one of the two copies
    // was never shown.
    rt.step();
    EXPECT_EQ(rt.scene().findIncludingInactive("Spark(Clone)"), nullptr);
    EXPECT_EQ(rt.scene().findIncludingInactive("magicMissile"), nullptr);
    EXPECT_EQ(pool->count(), 0u);
}

TEST_F(PoolTest, CopyDestroyedElsewhereDropsOutAndMissingTemplateGivesNothing) {
    auto pool = ObjectPool::Create(rt.scene(), {.prefab = spark, .name = "sparks", .size = 2, .willGrow = false});
    // Destroyed behind the pool's back: after the step the count falls from 2 to 1, so one request
    // succeeds and the next gets null.
    Destroy(pool->at(0));
    rt.step();
    EXPECT_EQ(pool->count(), 1u);
    EXPECT_NE(pool->GetNextObject({}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(pool->GetNextObject({}, glm::quat(1, 0, 0, 0)), nullptr);

    // Without a prefab nothing can be copied, so the count stays 0 despite the size of 3.
    auto empty = ObjectPool::Create(rt.scene(), {.prefab = nullptr, .name = "nothing", .size = 3});
    EXPECT_EQ(empty->GetNextObject({}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(empty->count(), 0u);
}

}  // namespace
