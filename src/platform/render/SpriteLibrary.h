#pragma once
// The game's pictures by name, for UI images and sprites: a texture and the part of it to show.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gfx/Rect.h"
#include "platform/gfx/Texture.h"

namespace platform {

struct NamedSprite {
    std::shared_ptr<gfx::Texture> texture;
    gfx::Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

class SpriteLibrary {
public:
    static void add(const std::string& name, std::shared_ptr<gfx::Texture> texture, gfx::Rect uv = {0, 0, 1, 1});
    // The picture with that name, or nullptr when there is none.
    static const NamedSprite* find(const std::string& name);
    static bool has(const std::string& name) { return find(name) != nullptr; }
};

}  // namespace platform
