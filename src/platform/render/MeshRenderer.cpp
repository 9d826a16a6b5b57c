/*
 * Supplies per-object materials, part matrices for posed figures, and the per-frame drive of
 * particle effects.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

gfx::Material& MeshRenderer::material() {
    if (!sharedMaterial) sharedMaterial = std::make_shared<gfx::Material>();
    // With two holders the count is 2, so this object takes a clone; the next call finds 1 and
    // returns that same clone.
    if (sharedMaterial.use_count() > 1) sharedMaterial = sharedMaterial->clone();
    return *sharedMaterial;
}

void PosedMeshRenderer::partMatrices(std::vector<glm::mat4>& out) const {
    out.clear();
    const glm::mat4 own = transform().localToWorldMatrix();
    // A missing part still fills its slot, so later part numbers keep matching.
    for (const Ref<GameObject>& part : parts) out.push_back(part ? part->transform().localToWorldMatrix() : own);
}

void ParticleEmitter::OnEnable() {
    Registered::OnEnable();
    // Placed before play, so the effect starts where the object stands.
    system.setTransform(transform().position(), transform().rotation(), transform().lossyScale());
    if (playOnAwake) system.play();
}

void ParticleEmitter::Update() {
    system.setTransform(transform().position(), transform().rotation(), transform().lossyScale());
    system.update(Time::deltaTime());
}

}  // namespace platform
