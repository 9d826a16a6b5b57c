/*
 * Turns shapes into coverage on a grid finer than the picture, then averages that grid down to the
 * image. Rectangles, strokes and rings are all reduced to fillPolygon and fillEllipse, which clip
 * to the grid and pass each covered sample to blend. Samples hold premultiplied colour, so
 * overlapping shapes, the outline and the final averaging combine by plain sums. outline and fade
 * act on everything drawn up to that point, so they belong after the shapes and before resolve.
 * The zoom is read once, when a canvas is made, and changes the grid but not the coordinates.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "Pixels.h"

namespace village_art {

Paint Paint::Linear(glm::vec2 from, const glm::vec4& fromColour, glm::vec2 to, const glm::vec4& toColour) {
    Paint p;
    p.c0 = fromColour;
    p.c1 = toColour;
    p.p0 = from;
    p.p1 = to;
    p.gradient = true;
    return p;
}

// Projects p onto the line from p0 to p1 and clamps, so the end colours continue beyond both
// points. From (0, 0) to (10, 0), the point (5, 3) gives 50 / 100 = 0.5. If both points coincide,
// the first colour is used and nothing is divided by zero.
glm::vec4 Paint::at(glm::vec2 p) const {
    if (!gradient) return c0;
    const glm::vec2 d = p1 - p0;
    const float len2 = glm::dot(d, d);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - p0, d) / len2, 0.0f, 1.0f) : 0.0f;
    return c0 + (c1 - c0) * t;
}

namespace {
int gZoom = 1;  // the detail of the canvases made now (see ScopedZoom)
}  // namespace

// The old value is saved before it is replaced, so nested scopes must end in reverse order. An
// inner zoom replaces the outer one and does not multiply it; values below 1 count as 1.
ScopedZoom::ScopedZoom(int zoom) : previous_(gZoom) { gZoom = std::max(1, zoom); }
ScopedZoom::~ScopedZoom() { gZoom = previous_; }
int ScopedZoom::current() { return gZoom; }

// Each size is computed from members declared before it, so the declaration order in the class
// matters. A 100 by 80 canvas with 3 samples and zoom 2 gets a grid of 600 by 480, all
// transparent.
Canvas::Canvas(int width, int height, int samples)
    : width_(width),
      height_(height),
      samples_(samples),
      zoom_(gZoom),
      sw_(width * samples * zoom_),
      sh_(height * samples * zoom_),
      px_(static_cast<size_t>(sw_) * static_cast<size_t>(sh_), glm::vec4(0.0f)) {}

// Returns the sample's centre, hence the half. With 3 samples and no zoom, the first three centres
// are at 1/6, 1/2 and 5/6 of a pixel.
glm::vec2 Canvas::toOutput(int sx, int sy) const {
    const float k = 1.0f / static_cast<float>(samples_ * zoom_);
    return {(static_cast<float>(sx) + 0.5f) * k, (static_cast<float>(sy) + 0.5f) * k};
}

// Takes a straight-alpha colour and lays it over the premultiplied sample. There is no bounds
// check here, so callers must clip sx and sy to the grid.
void Canvas::blend(int sx, int sy, const glm::vec4& c) {
    glm::vec4& d = px_[static_cast<size_t>(sy) * static_cast<size_t>(sw_) + static_cast<size_t>(sx)];
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    d = glm::vec4(glm::vec3(c) * a, a) + d * (1.0f - a);
}

void Canvas::fillPolygon(std::initializer_list<glm::vec2> points, const Paint& paint) {
    fillPolygon(std::span<const glm::vec2>(points.begin(), points.size()), paint);
}

// Even-odd scan conversion at the sample grid: every sample whose centre lies inside is painted.
void Canvas::fillPolygon(std::span<const glm::vec2> points, const Paint& paint) {
    if (points.size() < 3) return;
    const float k = static_cast<float>(samples_ * zoom_);
    float top = points[0].y, bottom = points[0].y;
    for (const auto& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top * k)));
    const int y1 = std::min(sh_ - 1, static_cast<int>(std::ceil(bottom * k)));
    std::vector<float> xs;
    for (int sy = y0; sy <= y1; ++sy) {
        const float y = (static_cast<float>(sy) + 0.5f) / k;
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const glm::vec2 a = points[i];
            const glm::vec2 b = points[(i + 1) % points.size()];
            // The half-open test counts a vertex shared by two edges once and skips level edges,
            // so the crossings come in pairs and b.y - a.y is not zero in the division.
            if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
                xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Takes the samples whose centres lie from the left crossing up to, but not including,
            // the right one. With k = 3, a span from 1.0 to 2.0 gives samples 3 to 5, and a
            // neighbour starting at 2.0 begins at 6, so shared edges are not painted twice.
            const int sx0 = std::max(0, static_cast<int>(std::ceil(xs[i] * k - 0.5f)));
            const int sx1 = std::min(sw_ - 1, static_cast<int>(std::ceil(xs[i + 1] * k - 0.5f)) - 1);
            for (int sx = sx0; sx <= sx1; ++sx) blend(sx, sy, paint.at(toOutput(sx, sy)));
        }
    }
}

void Canvas::fillEllipse(glm::vec2 c, glm::vec2 r, const Paint& paint) {
    if (r.x <= 0.0f || r.y <= 0.0f) return;
    const float k = static_cast<float>(samples_ * zoom_);
    const int x0 = std::max(0, static_cast<int>(std::floor((c.x - r.x) * k)));
    const int x1 = std::min(sw_ - 1, static_cast<int>(std::ceil((c.x + r.x) * k)));
    const int y0 = std::max(0, static_cast<int>(std::floor((c.y - r.y) * k)));
    const int y1 = std::min(sh_ - 1, static_cast<int>(std::ceil((c.y + r.y) * k)));
    for (int sy = y0; sy <= y1; ++sy) {
        for (int sx = x0; sx <= x1; ++sx) {
            const glm::vec2 p = toOutput(sx, sy);
            const glm::vec2 d = (p - c) / r;
            if (glm::dot(d, d) <= 1.0f) blend(sx, sy, paint.at(p));
        }
    }
}

void Canvas::fillRect(glm::vec2 a, glm::vec2 b, const Paint& paint) {
    fillPolygon({a, {b.x, a.y}, b, {a.x, b.y}}, paint);
}

void Canvas::fillRoundedRect(glm::vec2 a, glm::vec2 b, float radius, const Paint& paint) {
    // Limits the radius to half the shorter side: a 20 by 10 rectangle with radius 8 gets 5.
    const float r = std::min(radius, std::min(b.x - a.x, b.y - a.y) * 0.5f);
    const glm::vec2 corners[4] = {{b.x - r, a.y + r}, {b.x - r, b.y - r}, {a.x + r, b.y - r}, {a.x + r, a.y + r}};
    std::vector<glm::vec2> pts;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= 6; ++i) {
            // Each corner sweeps a quarter turn in seven points, beginning straight up at the top
            // right. With y down, growing angles go clockwise on screen, which matches the order
            // of corners.
            const float t = (static_cast<float>(k) - 1.0f + static_cast<float>(i) / 6.0f) * 1.5707963f;
            pts.push_back(corners[k] + glm::vec2(std::cos(t), std::sin(t)) * r);
        }
    }
    fillPolygon(pts, paint);
}

void Canvas::line(glm::vec2 a, glm::vec2 b, float width, const Paint& paint) {
    const float r = width * 0.5f;
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    // A stroke with almost no length has no direction to divide by, so only its round ends are
    // drawn, as a dot.
    if (len > 1e-4f) {
        const glm::vec2 n = glm::vec2(-d.y, d.x) / len * r;
        fillPolygon({a + n, b + n, b - n, a - n}, paint);
    }
    fillCircle(a, r, paint);
    fillCircle(b, r, paint);
}

void Canvas::polyline(std::span<const glm::vec2> points, float width, const Paint& paint) {
    for (size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], width, paint);
}

void Canvas::ringEllipse(glm::vec2 c, glm::vec2 r, float width, const Paint& paint) {
    constexpr int kSteps = 48;
    std::vector<glm::vec2> pts;
    // The last point repeats the first, because polyline does not close the chain itself.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps * 6.2831853f;
        pts.push_back(c + glm::vec2(std::cos(t) * r.x, std::sin(t) * r.y));
    }
    polyline(pts, width, paint);
}

namespace {

// The largest of each window of 2r + 1 values along a line of n values `stride` apart (zeros
// beyond the ends), in three passes whatever r is: maxima from the left and from the right within
// blocks of the window's length, one of each covering every window.
struct SlidingMax {
    // Kept between runs, so one SlidingMax serves all lines without fresh allocations.
    std::vector<float> pad, left, right;

    // With r = 1, the values 5, 1, 2 are padded to 0, 5, 1, 2, 0 and cut into blocks of three.
    // left becomes 0, 5, 5, 2, 2 and right 5, 5, 1, 2, 0, so the results are 5, 5, 2.
    void run(const float* in, float* out, int n, int stride, int r) {
        const int w = 2 * r + 1, len = n + 2 * r;
        pad.assign(static_cast<size_t>(len), 0.0f);
        left.resize(static_cast<size_t>(len));
        right.resize(static_cast<size_t>(len));
        for (int i = 0; i < n; ++i) pad[static_cast<size_t>(i + r)] = in[static_cast<ptrdiff_t>(i) * stride];
        for (int i = 0; i < len; ++i) {
            const auto k = static_cast<size_t>(i);
            left[k] = i % w == 0 ? pad[k] : std::max(left[k - 1], pad[k]);
        }
        for (int i = len - 1; i >= 0; --i) {
            const auto k = static_cast<size_t>(i);
            // The last block may be shorter than w, so the end of the line starts a block too.
            right[k] = (i % w == w - 1 || i == len - 1) ? pad[k] : std::max(right[k + 1], pad[k]);
        }
        for (int i = 0; i < n; ++i) {
            out[static_cast<ptrdiff_t>(i) * stride] =
                std::max(right[static_cast<size_t>(i)], left[static_cast<size_t>(i + 2 * r)]);
        }
    }
};

}  // namespace

// The silhouette grown by `width` (a square neighbourhood, taken in two passes), minus what is
// already drawn, is filled with the outline colour beneath the drawing.
void Canvas::outline(const glm::vec4& colour, float width) {
    // The width is converted to samples, at least one: 1 pixel at 3 samples is 3, or 6 at zoom 2.
    const int rad = std::max(1, static_cast<int>(std::lround(width * static_cast<float>(samples_ * zoom_))));
    std::vector<float> alpha(px_.size()), grown(px_.size());
    for (size_t i = 0; i < px_.size(); ++i) alpha[i] = px_[i].a;
    SlidingMax max;
    for (int y = 0; y < sh_; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(sw_);
        max.run(&alpha[row], &grown[row], sw_, 1, rad);
    }
    // Writes the result back into alpha, which from here on holds the grown silhouette; the
    // original coverage remains only in px_.
    for (int x = 0; x < sw_; ++x)
        max.run(&grown[static_cast<size_t>(x)], &alpha[static_cast<size_t>(x)], sh_, sw_, rad);
    for (size_t i = 0; i < px_.size(); ++i) {
        glm::vec4& d = px_[i];
        const float under = std::min(alpha[i], 1.0f) * colour.a;
        // The drawing stays on top: the outline shows only through what it leaves uncovered.
        d = d + glm::vec4(glm::vec3(colour) * under, under) * (1.0f - d.a);
    }
}

// Scales all four channels, as premultiplied colour requires.
void Canvas::fade(float alpha) {
    for (auto& p : px_) p *= alpha;
}

platform::gfx::Image Canvas::resolve() const {
    const int ow = width_ * zoom_, oh = height_ * zoom_;
    platform::gfx::Image out(ow, oh);
    // The zoom is left out, since it enlarges the image and only the samples are averaged.
    const float n = static_cast<float>(samples_ * samples_);
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            glm::vec4 sum(0.0f);
            for (int j = 0; j < samples_; ++j) {
                for (int i = 0; i < samples_; ++i) {
                    sum += px_[static_cast<size_t>((y * samples_ + j) * sw_ + x * samples_ + i)];
                }
            }
            sum /= n;
            // Back to straight alpha. One opaque red sample among nine gives alpha 1/9 and still
            // full red, so edges do not darken; nearly empty pixels become zero to avoid the
            // division.
            const glm::vec4 straight = sum.a > 1e-5f ? glm::vec4(glm::vec3(sum) / sum.a, sum.a) : glm::vec4(0.0f);
            setPixel(out, x, oh - 1 - y, straight);  // the image keeps its bottom row first
        }
    }
    return out;
}

}  // namespace village_art
