/*
 * Packs pictures into one texture and turns named pixel rectangles of it into texture coordinates
 * and quads. Packing chooses a place for each picture, copies the pixels with their edges repeated
 * around them, and then registers the placed pictures as sprites. Each sprite shares ownership of
 * the texture, so a copy of it stays usable after the atlas is gone. Rectangles have their origin
 * at the bottom left, while sheet frames count from the top, so sheetTile flips the row.
 */
#include "platform/gfx/SpriteAtlas.h"

#include "platform/core/Log.h"
#include "platform/gfx/Primitives.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace platform::gfx {

Rect Sprite::uv() const {
    // Without a usable texture size the whole 0..1 range is returned, which also avoids dividing
    // by zero.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Rect{0.0f, 0.0f, 1.0f, 1.0f};
    auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

void SpriteAtlas::add(const std::string& name, const Rect& pixels, glm::vec2 pivot, float pixelsPerUnit) {
    // Adding a name again replaces the earlier sprite in place.
    sprites_[name] = Sprite{name, texture_, pixels, pivot, pixelsPerUnit};
}

const Sprite* SpriteAtlas::find(const std::string& name) const {
    auto it = sprites_.find(name);
    // The pointer stays valid while other sprites are added, because std::map does not move its
    // entries; it ends with the atlas.
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

SpriteAtlas SpriteAtlas::pack(const std::string& name, const std::vector<std::pair<std::string, Image>>& images,
                              int padding, int maxSize) {
    // Shelf packing, tallest first, into the narrowest power-of-two square that holds everything.
    std::vector<size_t> order(images.size());
    // Sorts indices rather than pictures, so places[i] still belongs to images[i] in the loops
    // that follow.
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return images[a].second.height > images[b].second.height; });
    struct Place {
        int x, y;
        bool ok;
    };
    std::vector<Place> places(images.size());
    int side = 64;
    // Each size starts the layout afresh. With padding 2, two 60 by 60 pictures fail at side 64,
    // since the second would need a new shelf at y = 64; at 128 they land at (2, 2) and (64, 2).
    for (;; side *= 2) {
        int x = padding, y = padding, shelf = 0;
        bool all = true;
        for (size_t i : order) {
            const Image& img = images[i].second;
            if (img.width + 2 * padding > side || img.height + 2 * padding > side) {
                places[i] = {0, 0, false};
                all = false;
                continue;
            }
            // The row is full, so a new shelf starts above its tallest picture.
            if (x + img.width + padding > side) {
                x = padding;
                y += shelf + padding;
                shelf = 0;
            }
            if (y + img.height + padding > side) {
                places[i] = {0, 0, false};
                all = false;
                // Carries on instead of stopping, since a shorter picture may still fit; this
                // matters at the largest size, where whatever was placed is kept.
                continue;
            }
            places[i] = {x, y, true};
            x += img.width + padding;
            shelf = std::max(shelf, img.height);
        }
        if (all || side >= maxSize) break;
    }
    Image atlas(side, side);
    for (size_t i = 0; i < images.size(); ++i) {
        if (!places[i].ok) {
            platform::log("gfx: sprite " + images[i].first + " does not fit in atlas " + name);
            continue;
        }
        const Image& img = images[i].second;
        // Copy with the border pixels repeated `padding` times around the picture.
        for (int y = -padding; y < img.height + padding; ++y) {
            for (int x = -padding; x < img.width + padding; ++x) {
                // Clamping the source position is what repeats the edges: x = -2 and x = -1 both
                // read column 0. The gap between pictures is as wide as this border, so it never
                // covers a neighbour's own pixels.
                int sx = std::clamp(x, 0, img.width - 1), sy = std::clamp(y, 0, img.height - 1);
                int dx = places[i].x + x, dy = places[i].y + y;
                if (dx < 0 || dy < 0 || dx >= side || dy >= side || img.empty()) continue;
                std::memcpy(
                    &atlas.pixels[(static_cast<size_t>(dy) * static_cast<size_t>(side) + static_cast<size_t>(dx)) * 4],
                    &img.pixels[(static_cast<size_t>(sy) * static_cast<size_t>(img.width) + static_cast<size_t>(sx)) *
                                4],
                    4);
            }
        }
    }
    SpriteAtlas result(Texture::fromImage(name, std::move(atlas)));
    for (size_t i = 0; i < images.size(); ++i) {
        if (!places[i].ok) continue;
        const Image& img = images[i].second;
        result.add(images[i].first, Rect{static_cast<float>(places[i].x), static_cast<float>(places[i].y),
                                         static_cast<float>(img.width), static_cast<float>(img.height)});
    }
    return result;
}

MeshData spriteQuad(const Sprite& sprite) {
    MeshData m = primitives::quad();
    glm::vec2 size = sprite.worldSize();
    // Moves the quad so that the pivot lands on the origin: a 1 by 2 unit sprite with pivot (0.5,
    // 0) is shifted by (0, 1).
    glm::vec2 offset = (glm::vec2(0.5f) - sprite.pivot) * size;
    Rect uv = sprite.uv();
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.right(), uv.y}, {uv.x, uv.top()}, {uv.right(), uv.top()}};
    for (size_t i = 0; i < 4; ++i) {
        m.vertices[i].position = glm::vec3(glm::vec2(m.vertices[i].position) * size + offset, 0.0f);
        m.vertices[i].uv = uvs[i];
    }
    return m;
}

void setQuadUv(Mesh& quad, const Rect& uv) {
    // Checked before edit(), so a smaller mesh is left untouched.
    if (quad.vertexCount() < 4) return;
    MeshData& d = quad.edit();
    d.vertices[0].uv = {uv.x, uv.y};
    d.vertices[1].uv = {uv.right(), uv.y};
    d.vertices[2].uv = {uv.x, uv.top()};
    d.vertices[3].uv = {uv.right(), uv.top()};
}

Rect sheetTile(int tilesX, int tilesY, int frame) {
    if (tilesX <= 0 || tilesY <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    int column = frame % tilesX, row = frame / tilesX;
    float w = 1.0f / static_cast<float>(tilesX), h = 1.0f / static_cast<float>(tilesY);
    // Texture v grows upward, so the row is counted from the top. In a sheet of 4 by 2 tiles,
    // frame 0 starts at (0, 0.5) and frame 5, column 1 of row 1, at (0.25, 0).
    return {static_cast<float>(column) * w, static_cast<float>(tilesY - 1 - row) * h, w, h};
}

}  // namespace platform::gfx
