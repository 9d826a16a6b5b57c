// Particle effects simulated as data: emission, lifetimes, motion and repeatability.
#include "platform/core/Motion.h"
#include "platform/gfx/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace platform::gfx;

namespace {
// A one-shot effect of one second: 15 particles at the start, 5 at half time and 20 a second
// between. The longest life is 0.8 s, so the last particle is gone by about 1.8 s.
ParticleSettings blast() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = false;
    s.emissionRate = 20.0f;
    s.bursts = {{0.0f, 15}, {0.5f, 5}};
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {1.0f, 3.0f};
    s.gravityModifier = 1.0f;
    s.shape = EmitShape::Sphere;
    return s;
}

// Takes whole steps only, so the simulated time can pass the seconds asked for: 1.01 s in steps of
// 0.1 makes 11 updates, 1.1 s. The small slack keeps rounding in the running sum from adding one
// step too many.
void run(ParticleSystem& ps, float seconds, float step = 1.0f / 50.0f) {
    for (float t = 0.0f; t < seconds - 1e-6f; t += step) ps.update(step);
}
}  // namespace

TEST(ParticleSystem, SameSeedSameParticles) {
    ParticleSystem a(blast()), b(blast());
    a.play();
    b.play();
    run(a, 0.7f);
    run(b, 0.7f);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    // With no particles the loop below would compare nothing and still pass.
    ASSERT_GT(a.particleCount(), 0u);
    // Exact equality is fair here, as both systems took the same steps from the same seed.
    for (size_t i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].lifetime, b.particles()[i].lifetime);
    }
    ParticleSettings other = blast();
    other.seed = 2;
    ParticleSystem c(other);
    c.play();
    run(c, 0.7f);
    EXPECT_NE(c.particles()[0].position, a.particles()[0].position);
}

TEST(ParticleSystem, BurstsAndRateDecideHowManyAreBorn) {
    ParticleSettings s;
    s.duration = 2.0f;
    s.emissionRate = 8.0f;
    s.startLifetime = {5.0f, 5.0f};
    s.bursts = {{0.0f, 7}, {1.0f, 3}};
    ParticleSystem ps(s);
    ps.play();
    EXPECT_EQ(ps.particleCount(), 7u);  // the burst at time 0 goes off at once
    // A step of 0.125 has no rounding error in binary, so eight steps end exactly at 1.0, when the
    // second burst is due. The rate adds 8 in that second, and lives of 5 s mean none has died.
    run(ps, 1.0f, 0.125f);
    EXPECT_EQ(ps.particleCount(), 7u + 3u + 8u);
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLives) {
    ParticleSettings s;
    s.emissionRate = 0.0f;
    s.startLifetime = {0.5f, 0.5f};
    ParticleSystem ps(s);
    // emit works without play, and update still ages what it made: 0.4 s is within the life of 0.5
    // s, 0.6 s is past it.
    ps.emit(4);
    ps.update(0.4f);
    EXPECT_EQ(ps.particleCount(), 4u);
    ps.update(0.2f);
    EXPECT_EQ(ps.particleCount(), 0u);
}

TEST(ParticleSystem, GravityBendsTheFlight) {
    ParticleSettings s;
    s.emissionRate = 0.0f;
    s.shape = EmitShape::Point;
    s.coneAngle = 0.0f;
    s.axis = {0, 1, 0};
    s.startSpeed = {5.0f, 5.0f};
    s.gravityModifier = 2.0f;
    s.startLifetime = {10.0f, 10.0f};
    ParticleSystem ps(s);
    // Placed before emit, so that the particle starts from here.
    ps.setTransform({1, 2, 3});
    ps.emit(1);
    for (int i = 0; i < 10; ++i) ps.update(0.1f);
    const Particle& p = ps.particles()[0];
    // Ten steps of 0.1 s make one second: 5 - 2 * 9.81 = -14.62. Position is checked only against
    // the straight flight's height of 7, as its exact value depends on how the steps are summed.
    EXPECT_NEAR(p.velocity.y, 5.0f - 2.0f * 9.81f * 1.0f, 1e-3f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
    EXPECT_LT(p.position.y, 2.0f + 5.0f);  // fell behind a straight flight
}

TEST(ParticleSystem, OneShotEffectStopsPlayingWhenItsLastParticleDies) {
    ParticleSystem ps(blast());
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    // 0.1 s past the end of emission. Particles born after 0.7 s live at least 0.4 s, so some are
    // still in the air.
    run(ps, 1.1f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // particles still fly
    run(ps, 1.0f);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isAlive());
}

TEST(ParticleSystem, StopKeepsTheLivingUnlessCleared) {
    ParticleSettings s = blast();
    // Looping rules out the effect ending by itself, so only stop can end the emission.
    s.looping = true;
    ParticleSystem ps(s);
    ps.play();
    run(ps, 0.2f);
    size_t n = ps.particleCount();
    ps.stop();
    // A stopped system counts as not playing even with particles alive, unlike a one-shot effect
    // that has merely run out of emission.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), n);
    ps.update(0.02f);
    EXPECT_LE(ps.particleCount(), n);  // no new ones
    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0u);
}

TEST(ParticleSystem, NeverMoreThanTheMaximum) {
    ParticleSettings s;
    s.emissionRate = 1000.0f;
    s.startLifetime = {10.0f, 10.0f};
    // The rate would give about 1000 in the second and none dies within it, so the count settles
    // exactly at the limit.
    s.maxParticles = 50;
    ParticleSystem ps(s);
    ps.play();
    run(ps, 1.0f);
    EXPECT_EQ(ps.particleCount(), 50u);
}

TEST(ParticleSystem, ColourAndSizeChangeOverLife) {
    ParticleSettings s;
    s.emissionRate = 0.0f;
    s.startLifetime = {1.0f, 1.0f};
    s.startSize = {2.0f, 2.0f};
    s.startColor = {1, 1, 1, 1};
    s.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 0, 0, 0}}};
    s.sizeOverLifetime = {1.0f, 0.0f};
    ParticleSystem ps(s);
    ps.emit(1);
    // Half of the life: green and alpha are halfway from 1 to 0, and the size is the start size
    // times the curve, 2 * 0.5 = 1.
    ps.update(0.5f);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(p.size, 1.0f, 1e-5f);
}

TEST(ParticleSystem, LoopingRestartsItsBursts) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.emissionRate = 0.0f;
    s.startLifetime = {10.0f, 10.0f};
    s.bursts = {{0.0f, 2}};
    ParticleSystem ps(s);
    ps.play();
    run(ps, 1.01f, 0.1f);
    EXPECT_EQ(ps.particleCount(), 6u);  // at 0, 0.5 and 1.0
}

// With reduced motion an emitter sends out half as many (a burst at least one) and fainter.
TEST(ParticleSystem, ReducedMotionHalvesTheParticlesAndFadesThem) {
    ParticleSettings s;
    s.duration = 2.0f;
    s.emissionRate = 8.0f;
    s.startLifetime = {5.0f, 5.0f};
    s.bursts = {{0.0f, 7}, {1.0f, 1}};
    platform::Motion::setReduced(true);
    ParticleSystem ps(s);
    ps.play();
    // Half of 7 is rounded down to 3. The later burst of 1 stays at one, and the rate of 8 a
    // second gives 4.
    EXPECT_EQ(ps.particleCount(), 3u);
    run(ps, 1.0f, 0.125f);
    EXPECT_EQ(ps.particleCount(), 3u + 1u + 4u);
    EXPECT_LT(ps.particles()[0].startColor.a, s.startColor.a);
    // The setting is shared by the whole process, so it is put back for the tests that follow. The
    // checks above are all EXPECT, which carry on after a failure and so still reach this line.
    platform::Motion::setReduced(false);
}
