#pragma once
// Shakes its object (the camera) with smooth noise: each shake has a magnitude, a roughness (how
// fast the noise moves), a fade-in and a fade-out time. Several shakes add up. The shaker moves
// the object's local position and rotation by the sum of its shakes and takes its own previous
// offset back out first, so whatever else places the camera keeps working; when every shake has
// faded the object is back where the rest of the game put it.
//
//   CameraShaker::instance()->shakeOnce(4.0f, 3.0f, 1.0f, 1.0f);
#include <glm/vec3.hpp>

#include <vector>

#include "platform/core/Component.h"

namespace platform {

class CameraShaker : public Component {
public:
    // The shaker of the scene (the latest one awake), or nullptr.
    static CameraShaker* instance();

    // How much one unit of magnitude moves the camera: position in world units, rotation in
    // degrees, per axis.
    glm::vec3 defaultPosInfluence{0.15f, 0.15f, 0.15f};
    glm::vec3 defaultRotInfluence{1.0f, 1.0f, 1.0f};

    // Starts one shake: it grows over fadeInTime, keeps its magnitude, then fades over
    // fadeOutTime and ends. Negative times count as 0; a magnitude of 0 does nothing visible.
    // Nothing with reduced motion.
    void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // Shakes still running.
    size_t activeShakeCount() const { return shakes_.size(); }
    // The offset the shaker applies now (tests).
    const glm::vec3& positionOffset() const { return appliedPos_; }
    const glm::vec3& rotationOffset() const { return appliedRot_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut;
        float age = 0.0f;
        float tick;  // position in the noise
    };
    void removeOffset();

    std::vector<Shake> shakes_;
    glm::vec3 appliedPos_{0.0f};
    glm::vec3 appliedRot_{0.0f};  // degrees
    unsigned shakeCounter_ = 0;
};

}  // namespace platform
