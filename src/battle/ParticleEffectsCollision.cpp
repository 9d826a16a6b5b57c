/*
 * Turns the particle hits on an object into forces on its rigid body, if it has one.
 */
#include "battle/ParticleEffectsCollision.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

namespace battle {

void ParticleEffectsCollision::onParticleCollision(platform::GameObject& other,
                                                   const std::vector<glm::vec3>& hitVelocities) {
    platform::log(" peffect:" + other.name());
    auto* body = other.getComponent<platform::Rigidbody>();
    if (!body) return;
    // One force per particle: two hits at velocity 3 along x add 30 twice.
    for (const glm::vec3& v : hitVelocities) body->AddForce(v * kPush);
}

}  // namespace battle
