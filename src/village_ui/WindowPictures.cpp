/*
 * Registers the village's pictures with the sprite library under a path or a short name, each with
 * a function that produces the texture when called. That function loads the image file if it can,
 * and otherwise logs the gap and paints a simple shape. Shapes are signed distance functions in
 * pixels, which one painter turns into a filled, rimmed and smoothed image.
 */
#include "village_ui/WindowPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Log.h"
#include "platform/files/Assets.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/UiFactory.h"
#include "village/Items.h"

namespace village_ui::pictures {
namespace {

using glm::vec2;
using glm::vec4;
using platform::ui::rgb;

// The shapes below are written for this size, with their centre fixed at 64 and radii up to 58, so
// it can't be changed alone.
constexpr int kSide = 128;

// A stand-in drawn from a signed distance (negative inside), smoothed over a pixel.
using Shape = std::function<float(vec2)>;

platform::gfx::Image paint(const Shape& shape, vec4 fill, vec4 rim) {
    platform::gfx::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d = shape(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside;
            // a pixel centre right on the edge gets 0.5.
            const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (inside <= 0.0f) continue;
            // The outermost 6 pixels take the rim colour, the rest the fill.
            vec4 c = d > -6.0f ? rim : fill;
            c.a *= inside;
            image.set(x, y, c);
        }
    }
    return image;
}

float disc(vec2 p, float r) { return glm::length(p - vec2(64.0f)) - r; }

float roundedSquare(vec2 p, float half, float radius) {
    // The half width includes the rounding: with 58 and 18 the corner centres lie 40 from the
    // middle. At (122, 64), q is (18, -40), so the result is 18 + 0 - 18 = 0, right on the edge.
    const vec2 q = glm::abs(p - vec2(64.0f)) - vec2(half - radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A five-pointed star: the distance to its ten edges, negative inside.
float star(vec2 p) {
    vec2 corners[10];
    for (int i = 0; i < 10; ++i) {
        // Starts at a quarter turn and steps by 36 degrees, alternating tips at 58 with notches at
        // 24.
        const float a = 1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 == 0 ? 58.0f : 24.0f;
        corners[i] = vec2(64.0f) + r * vec2(std::cos(a), std::sin(a));
    }
    float d = 1e9f;
    bool in = false;
    // j trails i by one and starts at 9, so the last corner is joined to the first.
    for (int i = 0, j = 9; i < 10; j = i++) {
        const vec2 e = corners[j] - corners[i], w = p - corners[i];
        // The clamp keeps the nearest point on the edge itself, not on its endless line.
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::length(b));
        // Each edge crossed by a ray from p flips the flag, so an odd count means inside. A level
        // edge fails the first test, which also prevents a division by zero.
        if ((corners[i].y > p.y) != (corners[j].y > p.y) &&
            p.x < (corners[j].x - corners[i].x) * (p.y - corners[i].y) / (corners[j].y - corners[i].y) + corners[i].x)
            in = !in;
    }
    return in ? -d : d;
}

float diamond(vec2 p) {
    const vec2 q = glm::abs(p - vec2(64.0f));
    // As 0.8 and 0.6 form a unit vector, the value is in pixels like the other shapes; the sides
    // reach 44 / 0.8 = 55 from the centre.
    return (q.x * 0.8f + q.y * 0.6f) - 44.0f;
}

// A stable colour per thumb name, so each kind keeps its stand-in.
vec4 kindColour(const std::string& path) {
    const vec4 colours[] = {rgb(0x8C6A43), rgb(0x5E7F3A), rgb(0x6C5A8E), rgb(0x3F6F8C), rgb(0x9A5B3A), rgb(0x7C7F46)};
    return colours[std::hash<std::string>{}(path) % std::size(colours)];
}

platform::gfx::Image standIn(const std::string& path) {
    const vec4 dark = rgb(0x2B2118);
    if (path == kGold) return paint([](vec2 p) { return disc(p, 54.0f); }, rgb(0xF0BE3C), rgb(0xA87A18));
    if (path == kElixir) return paint([](vec2 p) { return disc(p, 50.0f); }, rgb(0xC25BE0), rgb(0x6E2C86));
    if (path == kDiamond) return paint(diamond, rgb(0x4FD6B0), rgb(0x1F7A62));
    if (path == kBuilder) return paint([](vec2 p) { return disc(p, 54.0f); }, rgb(0xE39B3A), dark);
    if (path == kStar) return paint(star, rgb(0xFFD84A), rgb(0xB8860B));
    // The fill is fully transparent, so only the star's rim shows.
    if (path == kStarEmpty) return paint(star, vec4(0.0f), rgb(0x8A8F94));
    if (path == kShield) return paint([](vec2 p) { return roundedSquare(p, 50.0f, 24.0f); }, rgb(0x3C7DBF), dark);
    if (path == kClock) return paint([](vec2 p) { return disc(p, 54.0f); }, rgb(0xF4E9D0), dark);
    return paint([](vec2 p) { return roundedSquare(p, 58.0f, 18.0f); }, kindColour(path), dark);
}

std::shared_ptr<platform::gfx::Texture> load(const std::string& path) {
    if (platform::assets::exists(path)) {
        // A file that exists but can't be resolved or read falls through to the painted shape as
        // well.
        if (auto file = platform::assets::path(path)) {
            if (auto texture = platform::gfx::Texture::fromFile(file->string())) return texture;
        }
    }
    platform::log("Village picture " + path + " is missing; a plain shape stands in for it");
    return platform::gfx::Texture::fromImage(path, standIn(path));
}

}  // namespace

const std::string& use(const std::string& path) {
    if (!path.empty() && !platform::SpriteLibrary::has(path)) {
        // The path is captured by value because the library may call the function after the
        // caller's string is gone.
        platform::SpriteLibrary::addPainted(path, [path] { return load(path); });
    }
    return path;
}

void alias(const std::string& name, const std::string& path) {
    if (!name.empty() && !platform::SpriteLibrary::has(name)) {
        platform::SpriteLibrary::addPainted(name, [path] { return load(path); });
    }
}

std::string thumbOf(int itemId) {
    const ItemsCollection::ItemData* item = Items::GetItem(itemId);
    // An unknown item gives an empty string, which use() passes through without registering
    // anything.
    return item ? item->thumb : std::string();
}

}  // namespace village_ui::pictures
