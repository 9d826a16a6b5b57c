#pragma once
// A canvas for the village's generated art, on the engine's raster: straight-alpha RGBA drawn at
// a few samples per pixel in each direction, each shape a signed distance filled with a soft edge,
// so that polygon, ellipse and line edges come out smooth when the canvas is resolved to an
// image. Coordinates are output pixels, x to the right and y downward from the top-left corner,
// as the picture is looked at.
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/gfx/Image.h"
#include "platform/gfx/Raster.h"

namespace village_art {

// What a shape is filled with: one colour, or a linear blend between two colours along p0 → p1.
struct Paint {
    glm::vec4 c0{0.0f};
    glm::vec4 c1{0.0f};
    glm::vec2 p0{0.0f};
    glm::vec2 p1{0.0f};
    bool gradient = false;

    Paint() = default;
    Paint(const glm::vec4& colour) : c0(colour), c1(colour) {}  // NOLINT: a colour paints itself
    static Paint Linear(glm::vec2 from, const glm::vec4& fromColour, glm::vec2 to, const glm::vec4& toColour);
    glm::vec4 at(glm::vec2 p) const;
};

// While one lives, canvases are made with `zoom` times the detail: the same drawing in the same
// coordinates resolves to an image `zoom` times as large (the shop's thumbs paint small pictures
// this way, so that fitting them into the thumb scales them down, not up).
class ScopedZoom {
public:
    explicit ScopedZoom(int zoom);
    ~ScopedZoom();
    ScopedZoom(const ScopedZoom&) = delete;
    ScopedZoom& operator=(const ScopedZoom&) = delete;
    static int current();

private:
    int previous_;
};

class Canvas {
public:
    Canvas(int width, int height, int samples = 3);

    int width() const { return width_; }
    int height() const { return height_; }

    void fillPolygon(std::span<const glm::vec2> points, const Paint& paint);
    void fillPolygon(std::initializer_list<glm::vec2> points, const Paint& paint);
    void fillEllipse(glm::vec2 centre, glm::vec2 radius, const Paint& paint);
    void fillCircle(glm::vec2 centre, float radius, const Paint& paint) {
        fillEllipse(centre, {radius, radius}, paint);
    }
    void fillRect(glm::vec2 topLeft, glm::vec2 bottomRight, const Paint& paint);
    // A rectangle with corners rounded to `radius`.
    void fillRoundedRect(glm::vec2 topLeft, glm::vec2 bottomRight, float radius, const Paint& paint);
    // A stroke of `width` pixels with round ends.
    void line(glm::vec2 a, glm::vec2 b, float width, const Paint& paint);
    // An open chain of strokes.
    void polyline(std::span<const glm::vec2> points, float width, const Paint& paint);
    // The edge of an ellipse, `width` pixels thick.
    void ringEllipse(glm::vec2 centre, glm::vec2 radius, float width, const Paint& paint);

    // Draws `colour` under the drawing wherever it lies within `width` pixels of it: the dark line
    // around every sprite's silhouette.
    void outline(const glm::vec4& colour, float width = 1.0f);
    // Multiplies the alpha of everything drawn so far by `alpha`.
    void fade(float alpha);

    // The picture, width() × height() pixels (times the zoom in force when the canvas was made).
    platform::gfx::Image resolve() const;

private:
    // Fills a shape given in output pixels over the box from `low` to `high` (output pixels).
    template <class Shape>
    void fillShape(const Shape& sdf, glm::vec2 low, glm::vec2 high, const Paint& paint);

    int width_;
    int height_;
    int samples_;
    int zoom_;
    float scale_;                           // samples per output pixel in each direction
    platform::gfx::raster::Raster raster_;  // sw × sh samples, top row first
};

}  // namespace village_art
