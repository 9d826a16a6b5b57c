#pragma once
// The one painter behind the game's procedural pictures (card portraits, HUD icons, the village's
// generated art): signed distances of simple shapes in pixels (negative inside), and a raster of
// straight-alpha colours that fills them with soft one-pixel edges, plain or with a cartoon
// outline.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/gfx/Image.h"

namespace platform::gfx::raster {

using glm::vec2;
using glm::vec3;
using glm::vec4;
inline constexpr float kPi = 3.14159265f;

inline vec4 hex(unsigned rgb, float alpha = 1.0f) {
    return vec4(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

// --- signed distances (negative inside), in pixels ----------------------------------------------

inline float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }

inline float box(vec2 p, vec2 c, vec2 half, float radius = 0.0f) {
    const vec2 q = glm::abs(p - c) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

inline float segment(vec2 p, vec2 a, vec2 b, float halfWidth) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

// Any simple polygon, convex or not.
inline float polygon(vec2 p, const vec2* v, size_t n) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const vec2 e = v[j] - v[i], w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
// (Braced corner lists live on the stack: nothing is allocated per pixel.)
inline float polygon(vec2 p, std::initializer_list<vec2> v) { return polygon(p, v.begin(), v.size()); }
inline float polygon(vec2 p, const std::vector<vec2>& v) { return polygon(p, v.data(), v.size()); }

// A band of half-width t along the circle of radius r, from angle a0 counter-clockwise to a1.
inline float arc(vec2 p, vec2 c, float r, float t, float a0, float a1) {
    const vec2 q = p - c;
    float ang = std::atan2(q.y, q.x);
    while (ang < a0) ang += 2.0f * kPi;
    while (ang >= a0 + 2.0f * kPi) ang -= 2.0f * kPi;
    if (ang <= a1) return std::abs(glm::length(q) - r) - t;
    const vec2 e0 = c + r * vec2(std::cos(a0), std::sin(a0));
    const vec2 e1 = c + r * vec2(std::cos(a1), std::sin(a1));
    return std::min(glm::length(p - e0), glm::length(p - e1)) - t;
}

// An ellipse (close enough for drawing).
inline float ellipse(vec2 p, vec2 c, vec2 radii) {
    const float k = glm::length((p - c) / radii);
    return (k - 1.0f) * std::min(radii.x, radii.y);
}

inline vec2 rotated(vec2 p, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// --- the painter --------------------------------------------------------------------------------

class Raster {
public:
    Raster(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), vec4(0.0f)) {}

    // Paints a shape over what is there, with soft edges one pixel wide. Only the pixels within
    // `reach` of `centre` are looked at. `color` is a colour or a function of the point.
    template <class Shape, class Color>
    void fill(const Shape& sdf, const Color& color, vec2 centre, float reach) {
        paint<true>(sdf, centre, reach, [&](vec4& px, vec2 p, float d) { over(px, colorAt(color, p), coverage(d)); });
    }
    // A shape with a dark outline around it, the cartoon way (one look at each pixel).
    template <class Shape>
    void inked(const Shape& sdf, vec4 color, vec2 centre, float reach, float outline = 4.0f) {
        const vec4 ink = hex(0x1B140E, 0.92f);
        paint<false>([&](vec2 p) { return sdf(p) - outline; }, centre, reach + outline,
                     [&](vec4& px, vec2, float d) {
                         over(px, ink, coverage(d));
                         over(px, color, coverage(d + outline));
                     });
    }

    int width() const { return w_; }
    int height() const { return h_; }
    // The colours, straight alpha, row by row from row 0 (for passes over the whole picture).
    std::vector<vec4>& pixels() { return px_; }
    const std::vector<vec4>& pixels() const { return px_; }

    // The picture as bytes, row 0 of the raster as the image's row 0.
    platform::gfx::Image image() const {
        platform::gfx::Image img(w_, h_);
        for (size_t i = 0; i < px_.size(); ++i) {
            const float* c = &px_[i].x;
            for (int k = 0; k < 4; ++k)
                img.pixels[i * 4 + static_cast<size_t>(k)] =
                    static_cast<uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        return img;
    }

private:
    // Visits the pixels where the shape may show, tile by tile: a tile whose centre lies farther
    // from the shape than the tile's half diagonal is skipped whole (a signed distance never
    // overstates how far the shape is). With `solidInside`, the pixels of a tile wholly inside
    // count as fully covered without a look at each.
    template <bool solidInside, class Shape, class Blend>
    void paint(const Shape& sdf, vec2 centre, float reach, const Blend& blend) {
        constexpr int kTile = 8;
        const float halfDiagonal = static_cast<float>(kTile) * 0.7072f;
        const int x0 = std::max(0, static_cast<int>(centre.x - reach)),
                  x1 = std::min(w_, static_cast<int>(centre.x + reach) + 1);
        const int y0 = std::max(0, static_cast<int>(centre.y - reach)),
                  y1 = std::min(h_, static_cast<int>(centre.y + reach) + 1);
        for (int ty = y0; ty < y1; ty += kTile) {
            for (int tx = x0; tx < x1; tx += kTile) {
                const int ex = std::min(x1, tx + kTile), ey = std::min(y1, ty + kTile);
                const vec2 mid(0.5f * static_cast<float>(tx + ex), 0.5f * static_cast<float>(ty + ey));
                const float dm = sdf(mid);
                if (dm - halfDiagonal >= 0.5f) continue;
                const bool solid = solidInside && dm + halfDiagonal <= -0.5f;
                for (int y = ty; y < ey; ++y) {
                    for (int x = tx; x < ex; ++x) {
                        const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                        const float d = solid ? -1.0f : sdf(p);
                        if (d >= 0.5f) continue;
                        blend(px_[static_cast<size_t>(y * w_ + x)], p, d);
                    }
                }
            }
        }
    }
    static float coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
    static vec4 colorAt(const vec4& c, vec2) { return c; }
    template <class F>
    static vec4 colorAt(const F& f, vec2 p) {
        return f(p);
    }
    // Source over destination, straight alpha (plain arithmetic: this runs for every pixel).
    static void over(vec4& dst, const vec4& src, float coverage) {
        if (coverage <= 0.0f) return;
        const float a = src.a * coverage;
        const float keep = dst.a * (1.0f - a);
        const float outA = a + keep;
        if (outA <= 0.0f) return;
        const float inv = 1.0f / outA;
        float* d = &dst.x;
        const float* c = &src.x;
        for (int i = 0; i < 3; ++i) d[i] = (c[i] * a + d[i] * keep) * inv;
        d[3] = outA;
    }
    int w_, h_;
    std::vector<vec4> px_;
};

}  // namespace platform::gfx::raster
