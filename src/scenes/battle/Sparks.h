#pragma once
// The pieces every glowing effect of the battle is built from: particles that add their light to
// the picture and fade, shot out once from the object that holds them.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/ParticleSystem.h"

namespace platform {
class GameObject;
namespace gfx {
class Material;
class Texture;
}  // namespace gfx
}  // namespace platform

namespace scenes::battle {

// A white picture whose light at each point (dx, dy in -1..1 across it) is given by `alpha`.
std::shared_ptr<platform::gfx::Texture> paintedDot(const std::string& name, float (*alpha)(float dx, float dy));
// A soft round dot, bright in the middle and gone at the edge.
std::shared_ptr<platform::gfx::Texture> softDot();
// The additive material of particles showing `texture` (the soft dot when none is given).
std::shared_ptr<platform::gfx::Material> sparkMaterial(std::shared_ptr<platform::gfx::Texture> texture = nullptr);

// Fading keys: full at birth, `mid` of it at the middle, nothing at death, turning to `late`.
std::vector<platform::gfx::ColorKey> fading(const glm::vec4& late, float mid = 0.8f);

// Adds a particle emitter that plays `s` once each time its object is shown.
void emitter(platform::GameObject& holder, platform::gfx::ParticleSettings s,
             std::shared_ptr<platform::gfx::Material> material = nullptr);

// A burst of `count` particles flying out of a ball of `radius`.
platform::gfx::ParticleSettings burst(int count, float radius, glm::vec2 speed, glm::vec2 size, glm::vec2 life,
                                      const glm::vec4& colour, uint32_t seed);

}  // namespace scenes::battle
