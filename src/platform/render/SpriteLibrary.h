#pragma once
// The game's pictures by name, for UI images and sprites: a texture and the part of it to show.
#include <functional>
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

// Makes a picture's texture when it is first needed.
using SpritePainter = std::function<std::shared_ptr<gfx::Texture>()>;

class SpriteLibrary {
public:
    // Registers a picture under a name (replacing any picture of that name).
    static void add(const std::string& name, std::shared_ptr<gfx::Texture> texture, gfx::Rect uv = {0, 0, 1, 1});
    // Registers a picture that is made the first time it is looked up (when something is drawn
    // with it) and kept from then on, so a picture nothing shows is never made.
    static void addPainted(const std::string& name, SpritePainter paint, gfx::Rect uv = {0, 0, 1, 1});
    // The picture with that name (made now if it is painted on first use), or nullptr when there
    // is none.
    static const NamedSprite* find(const std::string& name);
    // Whether a picture of that name is registered (a painted one is not made by asking).
    static bool has(const std::string& name);
};

}  // namespace platform
