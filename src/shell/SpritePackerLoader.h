#pragma once
// Shows the atlas picture "diamond" on its sprite renderer before its first frame.
#include <memory>

#include "platform/core/Component.h"
#include "platform/gfx/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace shell {

class SpritePackerLoader : public platform::Component {
public:
    std::shared_ptr<platform::gfx::SpriteAtlas> atlas;
    platform::Ref<platform::SpriteRenderer> renderer;

protected:
    void Start() override;
};

}  // namespace shell
