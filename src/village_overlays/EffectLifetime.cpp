#include "village_overlays/EffectLifetime.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace village_overlays {

void EffectLifetime::Start() { scene().destroy(gameObject(), maxLifetime); }

// An emitter plays from the moment the effect appears; it is spent once its one cycle has ended
// and its last particle has died.
void EffectLifetime::Update() {
    const auto emitters = gameObject().getComponentsInChildren<platform::ParticleEmitter>();
    const bool spent = std::none_of(emitters.begin(), emitters.end(),
                                    [](const platform::ParticleEmitter* e) { return e->system.isAlive(); });
    if (spent) scene().destroy(gameObject());
}

}  // namespace village_overlays
