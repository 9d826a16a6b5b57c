// The item's effects: spawned at the item's centre through the village core, one per product
// (none for another one), and gone by themselves once their particles have died.
#include <chrono>

#include <glm/geometric.hpp>

#include "OverlayFixture.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Calls the item's Particles methods, or taps a mine that is ready, and finds the result among the
// children of a container that SetUp links into the manager. Spawning is checked straight after
// the call, particles and removal after simulated time has run. The checks count or index what the
// container holds, so effects left over from an earlier case matter.
constexpr int kGoldMine = 3265;  // 3 x 3

class EffectsTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        manager().links.particlesContainer = &runtime->scene().createObject("ParticlesContainer");
    }
    std::vector<platform::GameObject*> effects() {
        std::vector<platform::GameObject*> found;
        for (platform::Transform* child : manager().links.particlesContainer->transform().children()) {
            // An object marked for destruction can still hang under the container, so it is left
            // out as already gone.
            if (!child->gameObject().destroyRequested()) found.push_back(&child->gameObject());
        }
        return found;
    }
};

TEST_F(EffectsTest, EachEffectAppearsAtTheItemCentreAndEndsByItself) {
    struct Case {
        const char* what;
        const char* effect;
    };
    for (const Case& c :
         {Case{"destruction", "DestructionParticle(Clone)"}, Case{"gold", "GoldCollectionParticle(Clone)"},
          Case{"elixir", "ElixirCollectionParticle(Clone)"}}) {
        SCOPED_TRACE(c.what);
        BaseItemScript& mine = add(kGoldMine, 4, 6);
        const std::string what = c.what;
        if (what == "destruction")
            mine.Particles->ShowDestructionParticle();
        else
            mine.Particles->ShowCollectionParticle(what);
        ASSERT_EQ(effects().size(), 1u);
        platform::GameObject& effect = *effects().front();
        EXPECT_EQ(effect.name(), c.effect);
        // The mine covers 3 x 3 cells from (4, 6), so its centre is 4 + 1.5 and 6 + 1.5.
        const glm::vec3 centre{5.5f, 0.0f, 7.5f};
        EXPECT_LT(glm::distance(effect.transform().position(), centre), 1e-5f);

        // Its particles are born around the centre, not where the copy was made.
        run(0.05);
        const auto emitters = effect.getComponentsInChildren<platform::ParticleEmitter>();
        ASSERT_FALSE(emitters.empty());
        for (const platform::ParticleEmitter* e : emitters) {
            // Without live particles the distance loop would check nothing and pass.
            ASSERT_GT(e->system.particleCount(), 0u);
            for (const auto& p : e->system.particles())
                EXPECT_LT(glm::distance(e->system.worldPosition(p), centre), 2.0f);
        }
        run(5.0);
        EXPECT_TRUE(effects().empty());
    }
}

TEST_F(EffectsTest, TheCloudGrowsWithTheFootprint) {
    for (const auto& [kind, scale] : {std::pair{kGoldMine, 1.0f}, std::pair{2496, 4.0f / 3.0f}}) {
        BaseItemScript& item = add(kind, 4, 6);
        item.Particles->ShowDestructionParticle();
        ASSERT_FALSE(effects().empty());
        // The scale is the footprint over 3, so 4 cells give 4/3. No time runs between the two
        // kinds, so the first cloud is still there and back() picks the newer one.
        EXPECT_NEAR(effects().back()->transform().lossyScale().x, scale, 1e-5f);
    }
}

TEST_F(EffectsTest, AnotherProductHasNoEffect) {
    BaseItemScript& mine = add(kGoldMine);
    // Product names must match exactly: the capital letter alone rules out "Gold".
    for (const char* product : {"diamond", "", "Gold"}) mine.Particles->ShowCollectionParticle(product);
    EXPECT_TRUE(effects().empty());
}

TEST_F(EffectsTest, CollectingAReadyMineBurstsCoins) {
    BaseItemScript& mine = add(kGoldMine);
    // The clock jumps 61 seconds in one go, and the short run then gives the mine frames in which
    // to become ready.
    runtime->simulatedClock()->advance(61.0);
    run(0.05);
    ASSERT_TRUE(mine.Production->readyForCollection);
    EXPECT_TRUE(ui(mine).collectNotificationUIInstance);
    manager().selection().onItemTap(CameraEvent{{}, &mine});
    EXPECT_FALSE(ui(mine).collectNotificationUIInstance);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects().front()->name(), "GoldCollectionParticle(Clone)");
}

}  // namespace
