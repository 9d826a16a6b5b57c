#pragma once
// Sprites: named rectangles of a texture, and the atlas that holds many of them in one texture so
// they share a material and are drawn together. Also the helpers for sprite quads and tiles of a
// texture sheet (animation frames counted from the top-left tile, left to right, then downward).
#include "platform/gfx/Image.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Rect.h"
#include "platform/gfx/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::gfx {

// A picture cut from a texture.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect pixels;                   // in texture pixels, origin bottom-left
    glm::vec2 pivot{0.5f, 0.5f};   // the point of the picture placed at the object's origin
    float pixelsPerUnit = 100.0f;  // texture pixels per world unit

    // The rectangle in texture coordinates (0..1).
    Rect uv() const;
    // Width and height in world units.
    glm::vec2 worldSize() const { return pixels.size() / pixelsPerUnit; }
};

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    // Packs named pictures into one texture, `padding` pixels apart (edges repeated into the gap so
    // filtering does not bleed). Pictures that do not fit in `maxSize` are left out (logged).
    static SpriteAtlas pack(const std::string& name, const std::vector<std::pair<std::string, Image>>& images,
                            int padding = 2, int maxSize = 4096);

    // Adds a named rectangle of the texture (pixels, origin bottom-left).
    void add(const std::string& name, const Rect& pixels, glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // The sprite of that name, or nullptr.
    const Sprite* find(const std::string& name) const;
    std::vector<std::string> names() const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    size_t size() const { return sprites_.size(); }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Sprite> sprites_;
};

// A quad the size of the sprite in world units, standing on its pivot, showing the sprite
// (vertex order bottom-left, bottom-right, top-left, top-right as primitives::quad()).
MeshData spriteQuad(const Sprite& sprite);
// Sets the texture coordinates of a four-vertex quad to the corners of `uv`.
void setQuadUv(Mesh& quad, const Rect& uv);
// The tile `frame` of a sheet with `tilesX` columns and `tilesY` rows, in texture coordinates.
Rect sheetTile(int tilesX, int tilesY, int frame);

}  // namespace platform::gfx
