#pragma once
// The 2D layer the user interface is drawn with: rectangles, images (whole, filled part-way or as
// a radial dial), rounded buttons and text, in screen pixels with the origin at the bottom-left.
// Everything is collected into one vertex stream and drawn in as few calls as possible: each call
// shows up to kTexturesPer2DDraw textures (each corner names its own), and a new call starts only
// when a texture does not fit in or the clip rectangle changes. Clip rectangles (scroll views)
// nest: each one narrows the previous one.
#include "platform/gfx/Geometry2D.h"
#include "platform/gfx/Rect.h"
#include "platform/gfx/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace platform::gfx {

struct FrameStats;

// How an image is filled.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Painter2D {
public:
    Painter2D();
    ~Painter2D();
    Painter2D(const Painter2D&) = delete;
    Painter2D& operator=(const Painter2D&) = delete;

    // Builds the program and buffers in the current context; false (logged) on failure.
    bool init(FrameStats* stats);

    // Starts a layer over a screen of this size; clears the clip stack.
    void begin(glm::vec2 screenSize);
    // Draws whatever is pending.
    void flush();
    // Flushes and ends the layer.
    void end();

    // A plain rectangle, turned by `rotationDegrees` around `pivot` (fractions of the rectangle).
    void fillRect(const Rect& r, const glm::vec4& color, float rotationDegrees = 0.0f, glm::vec2 pivot = {0.5f, 0.5f});
    // A picture (the part `uv` of `texture`) tinted by `tint`.
    void drawImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Rect& uv = kFullUv,
                   const glm::vec4& tint = glm::vec4(1.0f), float rotationDegrees = 0.0f,
                   glm::vec2 pivot = {0.5f, 0.5f});
    // A picture filled to `amount` (0..1): from the left/bottom edge (or the opposite one when
    // `reverse`), or as a pie clockwise from the top (counter-clockwise when `reverse`).
    void drawFilledImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Rect& uv, const glm::vec4& tint,
                         FillMethod method, float amount, bool reverse = false);
    // A nine-slice picture: margins in screen pixels (left, bottom, right, top) and the same
    // margins in texture pixels of `texture`, which keep their size while the rest stretches.
    void drawSlicedImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Rect& uv,
                         const glm::vec4& borderPixels, const glm::vec4& tint = glm::vec4(1.0f), float scale = 1.0f);
    // A rounded rectangle (button face), optionally showing a texture.
    void drawRoundedRect(const Rect& r, float radius, const glm::vec4& color,
                         const std::shared_ptr<Texture>& texture = nullptr, const Rect& uv = kFullUv);
    // The outline of a rounded rectangle.
    void drawRoundedOutline(const Rect& r, float radius, float thickness, const glm::vec4& color);
    // Any triangles (three vertices each) with a texture (nullptr: plain colour).
    void drawTriangles(const std::vector<Vertex2D>& triangles, const std::shared_ptr<Texture>& texture);
    void drawTriangles(const Vertex2D* vertices, size_t count, const std::shared_ptr<Texture>& texture);

    // Narrows drawing to `r` (intersected with the current clip) until the matching popClip.
    void pushClip(const Rect& r);
    void popClip();
    // The clip now in force (the whole screen when none).
    Rect currentClip() const;

    glm::vec2 screenSize() const { return screen_; }

private:
    struct Batch {
        std::vector<std::shared_ptr<Texture>> textures;
        Rect clip;
        size_t first, count;
    };
    // The number, in the open draw, of the texture (a new draw when it does not fit in).
    int target(const std::shared_ptr<Texture>& texture);

    struct Gl;
    std::unique_ptr<Gl> gl_;
    FrameStats* stats_ = nullptr;
    glm::vec2 screen_{1.0f};
    std::vector<Rect> clips_;
    std::vector<Vertex2D> vertices_;
    std::vector<Batch> batches_;
    std::vector<Vertex2D> scratch_;
};

}  // namespace platform::gfx
