/*
 * Simulates one particle effect on the CPU. Each update first ages and moves the live particles
 * and removes the dead, then spends the same time step on the start delay and on one or more
 * emission cycles, which send out new particles through emit and spawnOne. play resets the cycle
 * clock, and stop ends emission while update keeps carrying the remaining particles to their end.
 * All randomness comes from the single state rng_, so results depend on the order in which numbers
 * are drawn as well as on the seed and time steps.
 */
#include "platform/gfx/ParticleSystem.h"

#include "platform/core/Motion.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace platform::gfx {
namespace {

// How much fainter particles are born with reduced motion.
constexpr float kReducedMotionAlpha = 0.6f;

// With reduced motion a burst sends out half as many (at least one).
int burstCount(int count) {
    // Zero and negative counts pass through, so the minimum of one never creates a burst that was
    // switched off. At a share of one half, 5 becomes 2, and 1 becomes 0 and is raised back to 1.
    if (!Motion::reduced() || count <= 0) return count;
    return std::max(1, static_cast<int>(static_cast<float>(count) * Motion::particleShare()));
}
constexpr float kGravity = 9.81f;

// Keys must be in ascending t. Before the first key and after the last the end colours hold;
// between keys at 0.2 and 0.6, t = 0.3 mixes in a quarter of the second. Two keys at the same t
// make a sudden change. No keys gives white, which leaves a multiplied colour unchanged.
glm::vec4 gradientAt(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return glm::vec4(1.0f);
    if (t <= keys.front().t) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
            float span = keys[i].t - keys[i - 1].t;
            float f = span > 0.0f ? (t - keys[i - 1].t) / span : 1.0f;
            return glm::mix(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys.back().color;
}

// Two unit vectors at right angles to `axis` and to each other.
void basis(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    // The axis must have unit length. The helper switches to x when the axis is nearly vertical,
    // because the cross product of parallel vectors is zero and cannot be normalised.
    glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(axis, helper));
    v = glm::cross(axis, u);
}
}  // namespace

void ParticleSystem::reseed(uint32_t seed) {
    // A fixed 64-bit generator (PCG), so the sequence is the same on every platform.
    rng_ = 0x853c49e6748fea9bULL ^ (static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ULL);
    // The generator returns a number made from the state before it advances, so the first one is
    // discarded to let the seed mix in. Changing settings.seed later has no effect until reseed is
    // called.
    random01();
}

float ParticleSystem::random01() {
    uint64_t old = rng_;
    rng_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32 into a shift by 0 when rot is 0; shifting a 32-bit value by 32
    // is undefined.
    uint32_t r = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but never reaching 1.
    return static_cast<float>(r >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::play() {
    // A call while already emitting changes nothing. A one-shot effect whose cycle has ended
    // starts again even if old particles are still alive, and those are kept.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    delayLeft_ = settings.startDelay;
    // Bursts at time 0 go off at once.
    for (const ParticleBurst& b : settings.bursts) {
        // With a start delay these bursts wait until update has used the delay up. Without one
        // they spawn right here, so the transform should be set before play.
        if (b.time <= 0.0f && delayLeft_ <= 0.0f) emit(burstCount(b.count));
    }
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::setTransform(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
}

glm::vec3 ParticleSystem::worldPosition(const Particle& p) const {
    if (settings.worldSpace) return p.position;
    // Scale, then rotation, then position: the same order spawnOne uses for world-space particles,
    // so both modes place a newborn alike.
    return position_ + rotation_ * (p.position * scale_);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        // Particles over the limit are dropped, not saved for later.
        if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
        spawnOne();
    }
}

void ParticleSystem::spawnOne() {
    // Reordering, adding or removing random draws below changes what every seed produces.
    const ParticleSettings& s = settings;
    glm::vec3 axis = glm::length(s.axis) > 0.0f ? glm::normalize(s.axis) : glm::vec3(0, 1, 0);
    glm::vec3 u, v;
    basis(axis, u, v);
    glm::vec3 offset(0.0f), dir = axis;
    float spin = glm::two_pi<float>() * random01();
    if (s.shape == EmitShape::Sphere) {
        // A direction uniformly on the sphere, a distance so points fill the ball evenly.
        float z = 2.0f * random01() - 1.0f;
        // An even height together with an even angle spreads directions evenly over the sphere.
        // The max guards the root against a tiny negative from rounding.
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = glm::vec3(r * std::cos(spin), z, r * std::sin(spin));
        // Volume grows with the cube of the distance, so the cube root keeps points from crowding
        // the centre: a draw of 0.125 lands at half the radius.
        offset = dir * (s.shapeRadius * std::cbrt(random01()));
    } else {
        // The square root keeps directions from bunching around the axis: with a 25 degree cone, a
        // draw of 0.25 tilts by 12.5 degrees.
        float tilt = glm::radians(s.coneAngle) * std::sqrt(random01());
        dir = axis * std::cos(tilt) + (u * std::cos(spin) + v * std::sin(spin)) * std::sin(tilt);
        if (s.shape == EmitShape::Cone) {
            float a = glm::two_pi<float>() * random01();
            // Area grows with the square of the radius, so the root fills the disc evenly. The
            // angle is separate from spin, leaving the flight direction independent of the
            // starting point.
            float rr = s.shapeRadius * std::sqrt(random01());
            offset = (u * std::cos(a) + v * std::sin(a)) * rr;
        }
    }
    Particle p;
    // The minimum keeps animate from dividing by a zero lifetime.
    p.lifetime = std::max(0.001f, range(s.startLifetime));
    float speed = range(s.startSpeed);
    p.startSize = range(s.startSize);
    p.size = p.startSize * s.sizeOverLifetime.x;
    p.rotation = range(s.startRotation);
    p.rotationSpeed = range(s.rotationSpeed);
    p.startColor = s.startColor;
    if (Motion::reduced()) p.startColor.a *= kReducedMotionAlpha;  // fainter, too
    p.color = s.startColor * gradientAt(s.colorOverLifetime, 0.0f);
    if (s.worldSpace) {
        // The emitter's transform is applied once, at birth, so moving it later leaves these
        // particles alone. Scale affects where they start but not their speed.
        p.position = position_ + rotation_ * (offset * scale_);
        p.velocity = rotation_ * dir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::animate(Particle& p, float dt) const {
    const ParticleSettings& s = settings;
    glm::vec3 gravity(0.0f, -kGravity * s.gravityModifier, 0.0f);
    // Local particles are turned by the emitter when placed in the world, so gravity is turned the
    // opposite way first and still pulls straight down.
    if (!s.worldSpace) gravity = glm::inverse(rotation_) * gravity;
    p.velocity += gravity * dt;
    // The floor of 0 stops a particle instead of reversing it in a long step: drag 5 over 0.3 s
    // would otherwise give a factor of -0.5.
    if (s.drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - s.drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.rotationSpeed * dt;
    // update has already advanced the age, which may exceed the lifetime until the particle is
    // removed, hence the clamp.
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.color = p.startColor * gradientAt(s.colorOverLifetime, t);
    p.size = p.startSize * glm::mix(s.sizeOverLifetime.x, s.sizeOverLifetime.y, t);
}

void ParticleSystem::update(float dt) {
    // Written this way round so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0.0f)) return;
    // Age and move what lives; the dead leave (order is kept, so drawing order is stable).
    for (Particle& p : particles_) {
        p.age += dt;
        animate(p, dt);
    }
    // Removal comes before emission, so the dead free their places under maxParticles for this
    // step's newborns.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());

    if (!playing_) return;
    if (emitting_) {
        float step = dt;
        if (delayLeft_ > 0.0f) {
            float used = std::min(delayLeft_, step);
            delayLeft_ -= used;
            // Only the time left after the delay goes into emission: a delay of 0.3 in a step of
            // 0.5 leaves 0.2.
            step -= used;
            if (delayLeft_ <= 0.0f) {
                for (const ParticleBurst& b : settings.bursts) {
                    if (b.time <= 0.0f) emit(burstCount(b.count));
                }
            }
        }
        // Splits the step at cycle ends, so a long step can cover several cycles. With a duration
        // of 1 and the clock at 0.8, a step of 0.5 spends 0.2 finishing this cycle and 0.3 in the
        // next when looping.
        while (step > 0.0f && emitting_) {
            // A duration of zero would never use up the step and a looping effect would spin here
            // forever.
            float duration = std::max(settings.duration, 0.001f);
            float before = cycleTime_;
            bool reachesEnd = step >= duration - before;
            float slice = reachesEnd ? duration - before : step;
            // Set to the duration itself, so rounding cannot leave the clock just short of the
            // end.
            float after = reachesEnd ? duration : before + slice;
            for (const ParticleBurst& b : settings.bursts) {
                // Excluding the start and including the end fires a burst once per cycle, even
                // when its time falls on a step boundary. Bursts at time 0 are sent by play, the
                // end of the delay or the loop restart; one set later than the duration does not
                // fire.
                if (b.time > before && b.time <= after) emit(burstCount(b.count));
            }
            // The fraction of a particle left over carries into later steps. At 10 per second with
            // a full share, steps of 0.016 s add 0.16 each, so the seventh reaches 1.12, sends one
            // and keeps 0.12.
            emitDebt_ += settings.emissionRate * Motion::particleShare() * slice;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            emit(n);
            cycleTime_ = after;
            step = reachesEnd ? step - slice : 0.0f;
            if (cycleTime_ >= duration) {
                if (settings.looping) {
                    cycleTime_ = 0.0f;
                    for (const ParticleBurst& b : settings.bursts) {
                        if (b.time <= 0.0f) emit(burstCount(b.count));
                    }
                } else {
                    // Ends the loop and drops the rest of the step; playing_ stays true until the
                    // last particle dies.
                    emitting_ = false;
                }
            }
        }
    }
    // A one-shot effect is over when its cycle ended and its last particle died.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform::gfx
