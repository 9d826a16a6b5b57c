#pragma once
// Destroys its object once its lifetime has run out.
#include "platform/core/Component.h"

namespace battle {

class DestroyByTime final : public platform::Component {
public:
    // Seconds left.
    float lifetime = 1.0f;

protected:
    void Update() override;
};

}  // namespace battle
