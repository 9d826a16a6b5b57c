// Each spell looks like its name: the lightning strike is a forked bolt from the sky with a flash
// on the ground, the storm strikes bolt after bolt, the bombs send a ring of fire out over the
// ground and leave a scorch, and every such shape is only looked at (look-only layer), played
// again each time its effect is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StateHash.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/battle/ArenaUnits.h"
#include "scenes/battle/SpellShapes.h"
#include "support/BattleFixture.h"

namespace {

using scenes::battle::SpellFlash;

TEST(SpellFlash, DarkBeforeItsDelayFullAtTheStrikeFlickeringThenGone) {
    SpellFlash flash;
    flash.delay = 0.2f;
    flash.duration = 1.0f;
    // flickers, age, least brightness, most brightness
    const std::tuple<int, float, float, float> cases[] = {
        {0, 0.0f, 0.0f, 0.0f},  {0, 0.19f, 0.0f, 0.0f},  // not struck yet
        {0, 0.2f, 1.0f, 1.0f},  {0, 0.45f, 1.0f, 1.0f},  // the strike, at full light for a while
        {0, 0.9f, 0.05f, 0.5f},                          // fading
        {0, 1.2f, 0.0f, 0.0f},  {0, 5.0f, 0.0f, 0.0f},   // gone
        {3, 0.2f, 1.0f, 1.0f},                           // a flickering bolt strikes at full light
        {3, 0.42f, 0.0f, 0.3f},                          // and dims between its beats
        {3, 0.5f, 1.0f, 1.0f},
    };
    for (const auto& [flickers, age, least, most] : cases) {
        flash.flickers = flickers;
        EXPECT_GE(flash.brightness(age), least - 1e-4f) << flickers << " flickers at " << age;
        EXPECT_LE(flash.brightness(age), most + 1e-4f) << flickers << " flickers at " << age;
    }
}

TEST(ForkedBolt, ZigzagsFromTheSkyToTheStrikeWithItsForks) {
    const auto bolt = scenes::battle::forkedBolt(15.0f, 3, 1);
    ASSERT_FALSE(bolt.core.indices.empty());
    ASSERT_FALSE(bolt.halo.indices.empty());
    float top = 0.0f, lowest = 1e9f, left = 0.0f, right = 0.0f;
    for (const auto& v : bolt.core.vertices) {
        top = std::max(top, v.position.y);
        lowest = std::min(lowest, v.position.y);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f) << "flat, facing the camera";
    }
    EXPECT_NEAR(top, 15.0f, 0.5f);
    EXPECT_NEAR(lowest, 0.0f, 0.5f);
    // It swings both ways and its forks reach out well beside the trunk.
    EXPECT_LT(left, -1.5f);
    EXPECT_GT(right, 1.5f);
    // The trunk and three forks: each strand's middle line is white-hot in the core.
    int white = 0;
    for (const auto& v : bolt.core.vertices) white += v.color.r > 0.8f && v.color.g > 0.8f;
    EXPECT_GE(white, 10 + 3 * 5 - 2);
    // The same seed gives the same bolt, another seed another.
    EXPECT_EQ(scenes::battle::forkedBolt(15.0f, 3, 1).core.vertices.size(), bolt.core.vertices.size());
    EXPECT_NE(scenes::battle::forkedBolt(15.0f, 3, 2).core.vertices[5].position.x, bolt.core.vertices[5].position.x);
}

class SpellLooks : public battle_test::BattleFixture {};

TEST_F(SpellLooks, EachSpellShowsTheShapesOfItsNameOnlyOnTheLookOnlyLayer) {
    // spell, shapes it shows (by name, how many)
    const std::map<std::string, std::map<std::string, int>> expected = {
        {"LightningStrike", {{"Bolt", 1}, {"BoltHalo", 1}, {"Flash", 1}, {"Scorch", 1}}},
        {"LightningExplosion", {{"Bolt", 4}, {"BoltHalo", 4}, {"Flash", 4}}},
        {"ExplosionBomb2", {{"ShockRing", 2}, {"Scorch", 1}}},
        {"ExplosionBomb5", {{"ShockRing", 2}, {"Scorch", 1}}},
        {"DeathSkullSmoke", {}},
    };
    for (const auto& [spell, shapes] : expected) {
        SCOPED_TRACE(spell);
        platform::GameObject* effect = rt.scene().instantiate(scenes::battle::spellEffectTemplate(spell, 3.0f),
                                                              {2.0f, 0.0f, 1.0f}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(effect);
        std::map<std::string, int> shown;
        for (platform::Transform* child : effect->transform().children()) {
            platform::GameObject& o = child->gameObject();
            if (o.name() == "Glow") {
                EXPECT_NE(o.layer(), platform::kLookOnlyLayer) << "the effect's own tree stays as it was";
                continue;
            }
            ++shown[o.name()];
            EXPECT_EQ(o.layer(), platform::kLookOnlyLayer) << o.name();
            EXPECT_TRUE(o.getComponent<platform::MeshRenderer>()) << o.name();
            EXPECT_TRUE(o.getComponent<SpellFlash>()) << o.name();
        }
        EXPECT_EQ(shown, shapes);
    }
}

TEST_F(SpellLooks, ARingRacesOutAndFadesEachTimeItsEffectIsShown) {
    platform::GameObject* effect = rt.scene().instantiate(scenes::battle::spellEffectTemplate("ExplosionBomb2", 3.0f),
                                                          {0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    platform::Transform* found = effect->transform().Find("ShockRing");
    ASSERT_TRUE(found);
    platform::GameObject* ring = &found->gameObject();
    auto* renderer = ring->getComponent<platform::MeshRenderer>();
    for (int shown = 0; shown < 2; ++shown) {
        rt.step();
        const float early = ring->transform().localScale().x, earlyLight = renderer->material().color.r;
        for (int i = 0; i < 15; ++i) rt.step();
        EXPECT_GT(ring->transform().localScale().x, early * 2.0f) << "shown " << shown;
        for (int i = 0; i < 60; ++i) rt.step();
        EXPECT_GT(earlyLight, 0.5f) << "shown " << shown;
        EXPECT_EQ(renderer->material().color.r, 0.0f) << "faded, shown " << shown;
        effect->setActive(false);
        effect->setActive(true);
    }
}

}  // namespace
