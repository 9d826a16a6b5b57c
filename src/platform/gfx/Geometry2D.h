#pragma once
// Triangles for the 2D layer, as pure functions: plain and rotated rectangles, images filled
// part-way (from the left like a progress bar, or as a pie clockwise from the top like a cooldown
// dial), and rounded rectangles with soft edges for buttons. Everything is in screen pixels with
// the origin at the bottom-left; texture coordinates map the rectangle onto `uv`.
#include "platform/gfx/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace platform::gfx {

// One corner of a 2D triangle.
struct Vertex2D {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
    // Which of its draw's textures the corner shows (set by the painter).
    float texture = 0.0f;
};

// The whole texture.
inline constexpr Rect kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

namespace geometry2d {

// Two triangles covering `r`, turned by `rotationDegrees` (counter-clockwise) around the point
// at `pivot` (fractions of the rectangle, (0.5, 0.5) is the centre).
void rectangle(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color,
               float rotationDegrees = 0.0f, glm::vec2 pivot = {0.5f, 0.5f});
// Any four corners (bottom-left, bottom-right, top-right, top-left) with the texture's corners.
void quad(std::vector<Vertex2D>& out, const glm::vec2 corners[4], const Rect& uv, const glm::vec4& color);
// The part `amount` (0..1) of the image, growing from the left edge (or from the right).
void horizontalFill(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color, float amount,
                    bool fromLeft = true);
// The part `amount` (0..1) of the image, growing from the bottom edge (or from the top).
void verticalFill(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color, float amount,
                  bool fromBottom = true);
// A pie of the image: `amount` (0..1) of a full turn around the centre, starting at the top
// and going clockwise (or counter-clockwise). Angles are measured on the rectangle stretched to
// a square, so an eighth always reaches the top-right corner; the pie is cut by the edges.
void radialFill(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color, float amount,
                bool clockwise = true);
// A rectangle with round corners of `radius` pixels and an edge that fades over `feather` pixels.
void roundedRect(std::vector<Vertex2D>& out, const Rect& r, float radius, const glm::vec4& color,
                 const Rect& uv = kFullUv, float feather = 1.0f, int cornerSegments = 8);
// The outline of a rounded rectangle, `thickness` pixels wide, inside `r`.
void roundedRectOutline(std::vector<Vertex2D>& out, const Rect& r, float radius, float thickness,
                        const glm::vec4& color, int cornerSegments = 8);
// A nine-slice image (a button frame): the corners keep their size, the edges stretch along one
// axis and the middle along both. `border` gives the left, bottom, right and top margins in
// screen pixels and `uvBorder` the same margins in texture coordinates. Margins wider than the
// rectangle shrink to fit.
void sliced(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& border,
            const glm::vec4& uvBorder, const glm::vec4& color);
// Turns vertices [first, end) by `degrees` counter-clockwise around `centre`.
void rotate(std::vector<Vertex2D>& vertices, size_t first, float degrees, glm::vec2 centre);

}  // namespace geometry2d
}  // namespace platform::gfx
