#pragma once
// Ends an effect by itself: its object goes once none of its particle emitters has a particle
// left or more to send, and at the latest after `maxLifetime` seconds.
#include "platform/core/Component.h"

namespace village_overlays {

class EffectLifetime : public platform::Component {
public:
    float maxLifetime = 4.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace village_overlays
