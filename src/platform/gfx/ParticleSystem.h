#pragma once
// Particle effects simulated on the CPU as plain data (spell blasts, sparks, smoke, coins): an
// emitter sends out particles at a rate and in bursts, each particle lives for a while, flies,
// falls with gravity, and changes colour and size over its life. update(dt) is all the motion, so
// effects run the same in tests and headless runs; the renderer draws them as camera-facing quads.
// A system with the same settings, seed and steps gives the same particles every time.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace platform::gfx {

// `count` particles at once when the emitter's cycle clock passes `time`.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

// A colour at a point of a particle's life (0 = birth, 1 = death).
struct ColorKey {
    float t = 0.0f;
    glm::vec4 color{1.0f};
};

// Where new particles appear and which way they fly (in the emitter's own space).
enum class EmitShape {
    Point,   // from the centre, within the cone around `axis`
    Cone,    // from a disc of `shapeRadius` across `axis`, within the cone
    Sphere,  // from inside a ball of `shapeRadius`, flying outward
};

// The tuning of one effect. Ranges are (min, max), drawn uniformly for each particle.
struct ParticleSettings {
    float duration = 1.0f;  // length of one emission cycle, seconds
    bool looping = true;    // start the cycle again (bursts included) after `duration`
    float startDelay = 0.0f;
    glm::vec2 startLifetime{1.0f, 1.0f};
    glm::vec2 startSpeed{2.0f, 2.0f};
    glm::vec2 startSize{0.5f, 0.5f};
    glm::vec2 startRotation{0.0f, 0.0f};  // degrees
    glm::vec2 rotationSpeed{0.0f, 0.0f};  // degrees per second
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // multiples of the world's gravity (9.81 down)
    float drag = 0.0f;             // share of speed lost per second
    float emissionRate = 10.0f;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    EmitShape shape = EmitShape::Cone;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // main direction of flight
    float coneAngle = 25.0f;           // degrees from the axis
    float shapeRadius = 0.5f;
    std::vector<ColorKey> colorOverLifetime;  // multiplies the start colour; empty = unchanged
    glm::vec2 sizeOverLifetime{1.0f, 1.0f};   // size multiplier at birth and at death (linear)
    int maxParticles = 1000;
    bool worldSpace = true;  // particles stay where they were born when the emitter moves
    uint32_t seed = 1;
};

// One live particle. Positions are in world space (worldSpace) or in the emitter's space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    glm::vec4 color{1.0f};
    float startSize = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;       // degrees
    float rotationSpeed = 0.0f;  // degrees per second
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) { reseed(settings.seed); }

    ParticleSettings settings;

    // Starts (or resumes) emitting from the beginning of the cycle.
    void play();
    // Stops emitting; live particles finish their lives unless `clearParticles`.
    void stop(bool clearParticles = false);
    // Removes every particle.
    void clear() { particles_.clear(); }
    // Sends out `count` particles now (also when not playing).
    void emit(int count);
    // Starts the random sequence again (same seed, same particles).
    void reseed(uint32_t seed);

    // True from play() until stop(), or for a one-shot effect until its cycle ended and its last
    // particle died.
    bool isPlaying() const { return playing_; }
    // True while new particles are being sent out.
    bool isEmitting() const { return playing_ && emitting_; }
    // True while playing or while any particle lives.
    bool isAlive() const { return playing_ || !particles_.empty(); }

    // Where the emitter stands; new particles start from here.
    void setTransform(const glm::vec3& position, const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                      const glm::vec3& scale = glm::vec3(1.0f));
    const glm::vec3& position() const { return position_; }
    const glm::quat& rotation() const { return rotation_; }
    const glm::vec3& scale() const { return scale_; }

    // Advances the effect by `dt` seconds of game time.
    void update(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    size_t particleCount() const { return particles_.size(); }
    // A particle's place in the world (applies the emitter's transform in local space).
    glm::vec3 worldPosition(const Particle& p) const;
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

private:
    float random01();
    float range(glm::vec2 r) { return r.x + (r.y - r.x) * random01(); }
    void spawnOne();
    void animate(Particle& p, float dt) const;

    std::vector<Particle> particles_;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale_{1.0f};
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitDebt_ = 0.0f;
    uint64_t rng_ = 0;
};

}  // namespace platform::gfx
