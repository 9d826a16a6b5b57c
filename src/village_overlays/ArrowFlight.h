#pragma once
// An arrow on its way from an archer to what it hits: it flies in a low arc over `duration`
// seconds, nose first, and is gone when it lands. Only a look; the hit itself is already dealt.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

namespace village_overlays {

class ArrowFlight : public platform::Component {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    // Seconds from the bow to the target.
    float duration = 0.22f;
    // How high the arc rises at its middle, in world units.
    float rise = 0.8f;

protected:
    void Start() override;
    void Update() override;

private:
    void place();
    float elapsed_ = 0.0f;
};

// The arrow's template: a shaft with a steel head and white feathers, pointing along its +z.
platform::PrefabRef ArrowTemplate();

}  // namespace village_overlays
