/*
 * Rebuilds the quad when a sprite is set, and the material only when the texture changes.
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

void SpriteRenderer::setSprite(std::optional<gfx::Sprite> sprite) {
    sprite_ = std::move(sprite);
    if (!sprite_) {
        mesh_.reset();
        return;
    }
    mesh_ = gfx::Mesh::create(gfx::spriteQuad(*sprite_));
    // sortingOrder is read only when a material is made, so set it beforehand.
    if (!material_ || material_->mainTexture != sprite_->texture) {
        material_ = gfx::Material::sprite("sprite", sprite_->texture, gfx::queue::Transparent + sortingOrder);
    }
    material_->color = color;
}

}  // namespace platform
