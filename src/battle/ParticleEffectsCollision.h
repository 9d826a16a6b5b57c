#pragma once
// Sits on an effect's particle system: when its particles hit another object it writes the object's
// name to the log and pushes the object's body along each hitting particle's velocity.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace battle {

class ParticleEffectsCollision final : public platform::Component {
public:
    // Particles of this system hit `other`; one velocity per particle that hit.
    void onParticleCollision(platform::GameObject& other, const std::vector<glm::vec3>& hitVelocities);

    // How strongly a hit pushes: the particle's velocity times this.
    static constexpr float kPush = 10.0f;
};

}  // namespace battle
