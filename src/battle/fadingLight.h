#pragma once
// A light that dims to nothing over `duration` seconds (the flash of a hit or a spell).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace battle {

class fadingLight final : public platform::Component {
public:
    // The object's light, taken before the first frame.
    platform::Ref<platform::Light> lt;
    // Seconds from full intensity 1 to 0.
    float duration = 1.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace battle
