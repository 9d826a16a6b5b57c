#pragma once
// What makes an object visible: a mesh with a material, drawn where the object stands; lights;
// and particle effects. All of them are plain data headless; the scene view draws them in a window.
#include <glm/vec3.hpp>

#include <memory>

#include "platform/core/Component.h"
#include "platform/gfx/Lighting.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/ParticleSystem.h"

namespace platform {

class MeshRenderer : public Component {
public:
    std::shared_ptr<gfx::Mesh> mesh;
    // Shared with every object that looks the same (they are drawn together).
    std::shared_ptr<gfx::Material> sharedMaterial;
    // This object's own copy of the material, made on first use (changing it changes only this).
    gfx::Material& material();
};

class Light : public Component {
public:
    enum class Type { Directional, Point };
    Type type = Type::Directional;
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights
};

// A particle effect that plays where its object stands.
class ParticleEmitter : public Component {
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
