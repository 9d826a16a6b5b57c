/*
 * Collects coloured, textured triangles on the CPU and hands them to OpenGL in one upload. Shape
 * methods have geometry2d build their triangles in scratch_, then drawTriangles copies them into
 * vertices_ while target picks the batch and texture slot they belong to. Nothing reaches the
 * screen until flush, which draws the batches in the order they were opened, so later shapes cover
 * earlier ones. A layer runs from begin through the drawing calls to end, and needs a successful
 * init first; without one, flush just discards what was collected.
 */
#include "platform/gfx/Painter2D.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Shaders.h"

#include <epoxy/gl.h>

#include <cmath>

namespace platform::gfx {

namespace {
// Round corners stay smooth at any size: about one segment per 4 pixels of arc.
int cornerSegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.4f), 6, 64); }
}  // namespace

// Owns the GL objects. Each handle pairs an object's number with the context it was made in, and
// the destructor deletes the array and buffer only while their handles are live, and the program
// only when some context is current.
struct Painter2D::Gl {
    Program2D program;
    gl::Handle vao, vbo;
    ~Gl() {
        if (vao.live()) {
            GLuint v = vao.id;
            glDeleteVertexArrays(1, &v);
        }
        if (vbo.live()) {
            GLuint b = vbo.id;
            glDeleteBuffers(1, &b);
        }
        if (program.id && gl::hasContext()) glDeleteProgram(program.id);
    }
};

// Constructor and destructor are defined here, not in the header, because unique_ptr needs the
// complete Gl type to destroy it.
Painter2D::Painter2D() = default;
Painter2D::~Painter2D() = default;

bool Painter2D::init(FrameStats* stats) {
    // The pointer is borrowed, so the stats must outlive the painter's flushes; null turns
    // counting off.
    stats_ = stats;
    gl_ = std::make_unique<Gl>();
    if (!gl_->program.build()) {
        // Dropping gl_ makes later flushes discard their triangles instead of using a program that
        // was not built.
        gl_.reset();
        return false;
    }
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    gl_->vao = {vao, gl::currentContext()};
    gl_->vbo = {vbo, gl::currentContext()};
    // The vertex array records the attribute layout and the buffer bound at each
    // glVertexAttribPointer call, so both must be bound before the attributes are described.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, texture)));
    glBindVertexArray(0);
    return !gl::checkError("2d layer set-up");
}

void Painter2D::begin(glm::vec2 screenSize) {
    // At least one pixel each way, so a minimised or zero-sized window still gives a usable size.
    // Triangles left from an unflushed layer are dropped below.
    screen_ = glm::max(screenSize, glm::vec2(1.0f));
    clips_.clear();
    vertices_.clear();
    batches_.clear();
}

Rect Painter2D::currentClip() const { return clips_.empty() ? Rect{0.0f, 0.0f, screen_.x, screen_.y} : clips_.back(); }

// Stores the intersection already worked out, so the top of the stack alone is the clip in force.
// With 100..300 on both axes in force, pushing x 250..350, y 0..400 leaves x 250..300, y 100..300.
void Painter2D::pushClip(const Rect& r) { clips_.push_back(currentClip().intersect(r)); }

void Painter2D::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Only the newest batch is considered, because adding to an older one would draw the new triangles
// beneath shapes painted since. If that batch holds A and B, asking for A gives 0 and asking for C
// appends it and gives 2. A null texture becomes the shared white one.
int Painter2D::target(const std::shared_ptr<Texture>& texture) {
    const std::shared_ptr<Texture>& tex = texture ? texture : Texture::white();
    Rect clip = currentClip();
    if (!batches_.empty() && batches_.back().clip == clip) {
        auto& textures = batches_.back().textures;
        const auto at = std::find(textures.begin(), textures.end(), tex);
        if (at != textures.end()) return static_cast<int>(at - textures.begin());
        if (textures.size() < static_cast<size_t>(kTexturesPer2DDraw)) {
            textures.push_back(tex);
            return static_cast<int>(textures.size()) - 1;
        }
    }
    // The batch starts at the current end of vertices_, so target must run before the new vertices
    // are appended; drawTriangles then raises the count from 0.
    batches_.push_back(Batch{{tex}, clip, vertices_.size(), 0});
    return 0;
}

void Painter2D::drawTriangles(const Vertex2D* v, size_t count, const std::shared_ptr<Texture>& texture) {
    // Leaving before target is called avoids opening a batch that would draw nothing.
    if (count == 0 || currentClip().empty()) return;
    const auto slot = static_cast<float>(target(texture));
    const size_t first = vertices_.size();
    // The source must not point into vertices_ itself, since insert may move that storage while
    // copying.
    vertices_.insert(vertices_.end(), v, v + count);
    // The slot is written into the copies, replacing whatever texture number the caller's vertices
    // carried.
    for (size_t i = first; i < vertices_.size(); ++i) vertices_[i].texture = slot;
    batches_.back().count += count;
}

void Painter2D::drawTriangles(const std::vector<Vertex2D>& triangles, const std::shared_ptr<Texture>& texture) {
    drawTriangles(triangles.data(), triangles.size(), texture);
}

void Painter2D::fillRect(const Rect& r, const glm::vec4& color, float rotationDegrees, glm::vec2 pivot) {
    // scratch_ is shared by the shape methods and cleared at the start of each, which keeps its
    // allocation from one shape to the next.
    scratch_.clear();
    geometry2d::rectangle(scratch_, r, kFullUv, color, rotationDegrees, pivot);
    drawTriangles(scratch_, nullptr);
}

void Painter2D::drawImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Rect& uv, const glm::vec4& tint,
                          float rotationDegrees, glm::vec2 pivot) {
    scratch_.clear();
    geometry2d::rectangle(scratch_, r, uv, tint, rotationDegrees, pivot);
    drawTriangles(scratch_, texture);
}

void Painter2D::drawFilledImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Rect& uv,
                                const glm::vec4& tint, FillMethod method, float amount, bool reverse) {
    scratch_.clear();
    switch (method) {
        case FillMethod::Horizontal:
            // The geometry functions take the forward direction as true, hence the negated flag in
            // all three cases.
            geometry2d::horizontalFill(scratch_, r, uv, tint, amount, !reverse);
            break;
        case FillMethod::Vertical:
            geometry2d::verticalFill(scratch_, r, uv, tint, amount, !reverse);
            break;
        case FillMethod::Radial360:
            geometry2d::radialFill(scratch_, r, uv, tint, amount, !reverse);
            break;
    }
    drawTriangles(scratch_, texture);
}

void Painter2D::drawSlicedImage(const Rect& r, const std::shared_ptr<Texture>& texture, const Rect& uv,
                                const glm::vec4& borderPixels, const glm::vec4& tint, float scale) {
    scratch_.clear();
    glm::vec2 texSize = texture ? glm::vec2(texture->width(), texture->height()) : glm::vec2(1.0f);
    // Left and right margins are divided by the texture's width, bottom and top by its height: 16
    // pixels of a 64-pixel-wide texture become 0.25. Only the on-screen margins are multiplied by
    // scale, so at scale 2 that margin is drawn 32 pixels wide from the same texels.
    glm::vec4 uvBorder{borderPixels.x / texSize.x, borderPixels.y / texSize.y, borderPixels.z / texSize.x,
                       borderPixels.w / texSize.y};
    geometry2d::sliced(scratch_, r, uv, borderPixels * scale, uvBorder, tint);
    drawTriangles(scratch_, texture);
}

void Painter2D::drawRoundedRect(const Rect& r, float radius, const glm::vec4& color,
                                const std::shared_ptr<Texture>& texture, const Rect& uv) {
    scratch_.clear();
    // A radius of 10 gives 4 segments, raised to 6; a radius of 40 gives 16; from 160 up it stays
    // at 64.
    geometry2d::roundedRect(scratch_, r, radius, color, uv, 1.0f, cornerSegmentsFor(radius));
    drawTriangles(scratch_, texture);
}

void Painter2D::drawRoundedOutline(const Rect& r, float radius, float thickness, const glm::vec4& color) {
    scratch_.clear();
    geometry2d::roundedRectOutline(scratch_, r, radius, thickness, color, cornerSegmentsFor(radius));
    drawTriangles(scratch_, nullptr);
}

// Can also be called in mid-layer: the clip stack is left alone, so drawing goes on under the same
// clip in a fresh batch.
void Painter2D::flush() {
    if (batches_.empty()) return;
    // Pending triangles are thrown away here so they don't pile up from frame to frame.
    if (!gl_ || !gl::hasContext()) {
        vertices_.clear();
        batches_.clear();
        return;
    }
    // Paint order alone decides what is on top, so depth and culling are switched off. These
    // settings and blending stay as set here after flush returns; only the scissor test and the
    // vertex array are undone.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour is blended by straight alpha, while alpha adds up as coverage: half over half gives
    // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, static_cast<GLsizei>(screen_.x), static_cast<GLsizei>(screen_.y));
    glUseProgram(gl_->program.id);
    glUniform2f(gl_->program.screen, screen_.x, screen_.y);
    // Sampler i reads texture unit i, which makes a vertex's slot number match the unit its
    // texture is bound to in the loop below.
    const GLint units[kTexturesPer2DDraw] = {0, 1, 2, 3};
    glUniform1iv(gl_->program.tex, kTexturesPer2DDraw, units);
    glBindVertexArray(gl_->vao.id);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vbo.id);
    // One upload serves all batches, each drawing its own range. Giving the buffer new storage
    // lets the driver avoid waiting for draws still using the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex2D)), vertices_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& b : batches_) {
        if (b.count == 0) continue;
        // Pixels whose centre lies inside the clip are drawn.
        auto x0 = static_cast<GLint>(std::lround(b.clip.x)), y0 = static_cast<GLint>(std::lround(b.clip.y));
        // The edges are rounded, not the width, so two clips that share an edge meet without a gap
        // or overlap: 10.4 to 20.6 becomes 10 to 21. A negative size is a GL error, hence the
        // floor of 0 below.
        auto x1 = static_cast<GLint>(std::lround(b.clip.right())), y1 = static_cast<GLint>(std::lround(b.clip.top()));
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        for (size_t unit = 0; unit < b.textures.size(); ++unit) b.textures[unit]->bind(static_cast<int>(unit));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        if (stats_) {
            stats_->drawCalls += 1;
            stats_->triangles += static_cast<int>(b.count / 3);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Emptying both lists makes a second flush do nothing, so end is harmless right after one.
    vertices_.clear();
    batches_.clear();
    gl::checkError("2d layer");
}

void Painter2D::end() { flush(); }

}  // namespace platform::gfx
