#pragma once
// What makes an object visible: a mesh with a material, drawn where the object stands; lights;
// and particle effects. All of them are plain data headless; the scene view draws them in a window.
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/gfx/Lighting.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/render/Registry.h"

namespace platform {

class MeshRenderer : public Registered<MeshRenderer> {
public:
    std::shared_ptr<gfx::Mesh> mesh;
    // Shared with every object that looks the same (they are drawn together).
    std::shared_ptr<gfx::Material> sharedMaterial;
    // This object's own copy of the material, made on first use (changing it changes only this).
    gfx::Material& material();
};

// A figure of several moving parts drawn as one mesh: each vertex follows the object of its part
// (Vertex::part indexes `parts`; a part whose object is gone follows this object). Every figure
// sharing the mesh and the material is drawn in one instanced draw, however its parts move.
class PosedMeshRenderer : public Registered<PosedMeshRenderer> {
public:
    std::shared_ptr<gfx::Mesh> mesh;
    std::shared_ptr<gfx::Material> sharedMaterial;
    // The objects that carry the parts, in the order of their numbers.
    std::vector<Ref<GameObject>> parts;
    // A box in this object's space that holds the figure whatever its pose (for culling).
    gfx::Bounds bounds;

    // Each part's object to world matrix, in `parts` order (written into `out`).
    void partMatrices(std::vector<glm::mat4>& out) const;
};

class Light : public Registered<Light> {
public:
    enum class Type { kDirectional, kPoint };
    Type type = Type::kDirectional;
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights
};

// A particle effect that plays where its object stands.
class ParticleEmitter : public Registered<ParticleEmitter> {
public:
    gfx::ParticleSystem system;
    std::shared_ptr<gfx::Material> material;
    bool playOnAwake = true;

    void Play() { system.play(); }
    void Stop(bool clear = false) { system.stop(clear); }
    bool isPlaying() const { return system.isPlaying(); }

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace platform
