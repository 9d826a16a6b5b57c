#pragma once
// The solid-looking light of the spells, beside their particles: forked lightning bolts from the
// sky, a shock ring that races out over the ground, a scorch left behind. Each is a flat mesh of
// its own light on a child of the spell's effect, on the look-only layer (it decides nothing, so
// the battle's fingerprint leaves it out), shown by a SpellFlash that plays it each time the
// effect is shown.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include <memory>

#include "platform/core/Component.h"
#include "platform/gfx/MeshData.h"

namespace platform {
class GameObject;
namespace gfx {
class Mesh;
}
}  // namespace platform

namespace scenes::battle {

// A forked lightning bolt standing on the ground at the origin, `height` tall, facing the camera
// (flat in x and y), zigzagging down with `forks` thinner branches: its white-hot core, a light
// of its own, and its blue halo, laid over the picture (so it is blue on the grass too). The
// same seed always gives the same bolt.
struct BoltMeshes {
    platform::gfx::MeshData core;
    platform::gfx::MeshData halo;
};
BoltMeshes forkedBolt(float height, int forks, uint32_t seed);
// A flat ring on the ground, of radius 1 and `width` wide, bright at its outer edge and fading
// inward.
platform::gfx::MeshData shockRing(float width);
// A flat disc on the ground, of radius 1, dark in the middle and fading out at its edge, with a
// ragged rim.
platform::gfx::MeshData scorchMark();

// Kinds of light a spell's shape gives: added to the picture (lightning, fire), or laid over it
// as a shade (a scorch).
enum class SpellLight { Glow, Shade };

// Plays a shape's light each time its object is shown: after `delay` seconds it flashes on at
// full `colour`, flickers `flickers` times, and fades to nothing by `duration` after the delay,
// while its scale grows from `scale.x` to `scale.y` (a ring racing out). Before the delay it
// shows nothing.
class SpellFlash final : public platform::Component {
public:
    SpellLight light = SpellLight::Glow;
    float delay = 0.0f;
    float duration = 0.5f;
    int flickers = 0;
    glm::vec2 scale{1.0f, 1.0f};
    glm::vec4 colour{1.0f};

    // How bright the shape is (0 to 1) `age` seconds after it was shown.
    float brightness(float age) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void show();
    float age_ = 0.0f;
};

// A child of the effect `root` on the look-only layer that shows `shape` (made once by the caller
// and shared by every copy of the effect) played by a SpellFlash; returns the flash to be set.
SpellFlash& spellShape(platform::GameObject& root, const std::string& name, std::shared_ptr<platform::gfx::Mesh> shape,
                       SpellLight light, const glm::vec3& position);

}  // namespace scenes::battle
