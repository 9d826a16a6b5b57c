#pragma once
// A rectangle on the screen in pixels, origin at the bottom-left corner, y up.
#include <glm/vec2.hpp>

#include <algorithm>

namespace platform::gfx {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float right() const { return x + width; }
    float top() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    bool empty() const { return width <= 0.0f || height <= 0.0f; }
    bool contains(glm::vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // The overlap of two rectangles (empty when they do not meet).
    Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(right(), o.right()), y1 = std::min(top(), o.top());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform::gfx
