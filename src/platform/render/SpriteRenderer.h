#pragma once
// A picture standing in the world (village buildings, effects): a sprite from an atlas on a quad
// the sprite's size, tinted by a colour, ordered by its drawing-queue number.
#include <glm/vec4.hpp>

#include <memory>
#include <optional>

#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/SpriteAtlas.h"
#include "platform/render/Registry.h"

namespace platform {

class SpriteRenderer : public Registered<SpriteRenderer> {
public:
    glm::vec4 color{1.0f};
    int sortingOrder = 0;
    bool flipX = false;

    const std::optional<gfx::Sprite>& sprite() const { return sprite_; }
    // Shows another picture (nothing when empty).
    void setSprite(std::optional<gfx::Sprite> sprite);

    // What the scene view draws: a quad mesh and a material for the sprite's texture.
    gfx::Mesh* mesh() const { return mesh_.get(); }
    gfx::Material* material() const { return material_.get(); }

private:
    std::optional<gfx::Sprite> sprite_;
    std::shared_ptr<gfx::Mesh> mesh_;
    std::shared_ptr<gfx::Material> material_;
};

}  // namespace platform
