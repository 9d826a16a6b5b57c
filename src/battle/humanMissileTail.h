#pragma once
// Scrolls the texture of a missile's trail so the trail seems to stream behind it.
#include <memory>

#include "platform/core/Component.h"
#include "platform/gfx/Material.h"

namespace battle {

class humanMissileTail final : public platform::Component {
public:
    // The trail's material.
    std::shared_ptr<platform::gfx::Material> tail;
    // Texture widths per second.
    float scrollSpeed = 0.5f;

protected:
    void Update() override;
};

}  // namespace battle
