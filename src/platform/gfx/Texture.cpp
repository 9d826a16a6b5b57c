/*
 * Keeps a picture's pixels in memory and brings its OpenGL copy up to date when the texture is
 * bound. Changes to the pixels only mark what is pending: the whole picture, or one rectangle that
 * grows to cover the coverage bytes written since the last upload. Binding checks those marks,
 * uploads if needed and notes the frame, which the next upload uses to decide whether the old copy
 * must be left alone. Colour pixels that have a source are dropped after a full upload and rebuilt
 * on demand. The helpers at the end paint simple pictures in memory and need no drawing context.
 */
#include "platform/gfx/Texture.h"

#include "platform/core/Log.h"
#include "platform/gfx/FramePacer.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::gfx {
namespace {
// The counter is atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> nextTextureId{1};

// The mipmap variants are valid in GL for shrinking only, so the caller passes false for the
// magnifying filter.
GLint glFilter(TextureFilter f, bool mip) {
    if (f == TextureFilter::kNearest) return mip ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    return mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
}

#ifdef __EMSCRIPTEN__
// WebGL 2 has no texture swizzles: coverage goes up as white pixels with that alpha instead.
constexpr bool kTextureSwizzles = false;
#else
constexpr bool kTextureSwizzles = true;
#endif

// The block (x, y, w, h) of a coverage image `rowLength` bytes wide, as white RGBA with that alpha.
std::vector<uint8_t> whiteWithAlpha(const std::vector<uint8_t>& alpha, int rowLength, int x, int y, int w, int h) {
    // Filling with 255 already makes the colour white, so the loop has to write only every fourth
    // byte, the alpha.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    for (int row = 0; row < h; ++row) {
        // Steps through the source by its full row length, not the block's width: with rows of 8
        // bytes and a block at (2, 1), its second row starts at byte (1 + 1) * 8 + 2 = 18.
        const uint8_t* from = alpha.data() + static_cast<size_t>(y + row) * rowLength + x;
        uint8_t* to = rgba.data() + static_cast<size_t>(row) * w * 4;
        for (int i = 0; i < w; ++i) to[i * 4 + 3] = from[i];
    }
    return rgba;
}
}  // namespace

// Members are set in the order the class declares them, so the size is read from `image` before
// its pixels are moved away.
Texture::Texture(std::string name, Image image, TextureOptions options)
    : name_(std::move(name)),
      width_(image.width),
      height_(image.height),
      options_(options),
      image_(std::move(image)),
      id_(nextTextureId++) {}

Texture::Texture(std::string name, int width, int height, TextureFormat format, TextureOptions options)
    : name_(std::move(name)), width_(width), height_(height), format_(format), options_(options), id_(nextTextureId++) {
    // One of the two pixel stores is filled, by format; the other stays empty.
    if (format_ == TextureFormat::kAlpha8)
        alpha_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    else
        image_ = Image(width, height);
}

Texture::~Texture() {
    if (gpu_.live()) {
        GLuint t = gpu_.id;
        glDeleteTextures(1, &t);
    }
}

std::shared_ptr<Texture> Texture::fromImage(std::string name, Image image, TextureOptions options) {
    return std::make_shared<Texture>(std::move(name), std::move(image), options);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, TextureOptions options) {
    auto img = Image::load(path);
    if (!img) return nullptr;
    auto texture = std::make_shared<Texture>(path, std::move(*img), options);
    // The path is captured by copy, so the source still works after the caller's string is gone.
    texture->setPixelSource([path] { return Image::load(path); });
    return texture;
}

std::shared_ptr<Texture> Texture::white() {
    static std::shared_ptr<Texture> t = std::make_shared<Texture>("white", Image(1, 1, glm::vec4(1.0f)));
    return t;
}

const Image& Texture::image() const {
    // Pixels made again here stay in memory until the next full upload drops them.
    if (format_ == TextureFormat::kRGBA8 && !holdsPixels() && source_) remakePixels();
    return image_;
}

void Texture::remakePixels() const {
    std::optional<Image> made = source_();
    // The size must match because callers may already rely on the stored width and height; the
    // blank picture below keeps that size too.
    if (made && made->width == width_ && made->height == height_) {
        image_ = std::move(*made);
        return;
    }
    platform::log("gfx: the pixels of " + name_ + " could not be made again; it shows blank");
    image_ = Image(width_, height_);
}

void Texture::setImage(Image image) {
    // The source must go first: if it stayed, the next upload would drop the new pixels and a
    // later rebuild would bring back the old picture.
    source_ = nullptr;
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    format_ = TextureFormat::kRGBA8;
    dirtyAll_ = true;
}

void Texture::writeAlpha(int x, int y, int w, int h, const uint8_t* bytes) {
    if (format_ != TextureFormat::kAlpha8 || w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        int ty = y + row;
        // Clipping skips pixels but still indexes the source by the unclipped width. A block 5
        // wide at x = -2 loses its columns 0 and 1, and columns 2 to 4 land at 0 to 2.
        if (ty < 0 || ty >= height_) continue;
        for (int col = 0; col < w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= width_) continue;
            alpha_[static_cast<size_t>(ty) * static_cast<size_t>(width_) + static_cast<size_t>(tx)] =
                bytes[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)];
        }
    }
    // An empty pending rectangle is replaced, otherwise it grows to hold both. The right and
    // bottom-most bounds are exclusive: columns 2 to 6 joined with 10 to 12 give 2 to 12, so the
    // gap is sent as well.
    if (dirtyX1_ <= dirtyX0_ || dirtyY1_ <= dirtyY0_) {
        dirtyX0_ = x, dirtyY0_ = y, dirtyX1_ = x + w, dirtyY1_ = y + h;
    } else {
        dirtyX0_ = std::min(dirtyX0_, x), dirtyY0_ = std::min(dirtyY0_, y);
        dirtyX1_ = std::max(dirtyX1_, x + w), dirtyY1_ = std::max(dirtyY1_, y + h);
    }
    // Written blocks may hang over the edge; the rectangle handed to GL must lie inside the
    // texture.
    dirtyX0_ = std::max(dirtyX0_, 0), dirtyY0_ = std::max(dirtyY0_, 0);
    dirtyX1_ = std::min(dirtyX1_, width_), dirtyY1_ = std::min(dirtyY1_, height_);
}

void Texture::clearAlpha() {
    std::fill(alpha_.begin(), alpha_.end(), 0);
    dirtyAll_ = true;
}

// Works in three steps: get a copy that may be written, send the whole picture or the pending
// rectangle, then set the sampling state. It needs a current context, which bind() checks before
// calling.
void Texture::upload() {
    const FramePacer* pacer = gl::framePacer();
    if (gpu_.live() && pacer && pacer->inFlight(lastDrawnFrame_)) {
        // Queued frames still read the old copy: the driver keeps it for them until they are
        // done, and this frame and later ones get a copy of their own.
        GLuint old = gpu_.id;
        glDeleteTextures(1, &old);
        gpu_ = {};
    }
    if (!gpu_.live()) {
        GLuint t = 0;
        glGenTextures(1, &t);
        gpu_ = {t, gl::currentContext()};
        // A new name has no storage for a partial update to write into, so the whole picture must
        // be sent.
        dirtyAll_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, gpu_.id);
    bool optionsChanged = options_.filter != uploadedOptions_.filter || options_.wrap != uploadedOptions_.wrap ||
                          options_.mipmaps != uploadedOptions_.mipmaps;
    // Rows are packed without padding. With GL's default alignment of 4, a coverage row 5 bytes
    // wide would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (dirtyAll_ || dirtyX1_ > dirtyX0_) gl::countTextureUpload();
    if (dirtyAll_) {
        if (format_ == TextureFormat::kAlpha8 && !kTextureSwizzles) {
            const std::vector<uint8_t> rgba = whiteWithAlpha(alpha_, width_, 0, 0, width_, height_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        } else if (format_ == TextureFormat::kAlpha8) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, alpha_.data());
            // Coverage is stored in the red channel; the swizzle makes shaders read it as alpha
            // with the colour fixed at white.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        } else {
            // A source's pixels were dropped after the previous full upload, so a new copy needs
            // them rebuilt first.
            if (!holdsPixels() && source_) remakePixels();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image_.pixels.data());
            if (source_) image_ = Image();  // made again when needed
        }
        // A new copy starts with GL's default sampling state, whose shrinking filter expects
        // mipmaps, so the parameters are set even if the options are unchanged.
        optionsChanged = true;
    } else if (format_ == TextureFormat::kAlpha8 && dirtyX1_ > dirtyX0_ && dirtyY1_ > dirtyY0_ && !kTextureSwizzles) {
        const int w = dirtyX1_ - dirtyX0_, h = dirtyY1_ - dirtyY0_;
        const std::vector<uint8_t> rgba = whiteWithAlpha(alpha_, width_, dirtyX0_, dirtyY0_, w, h);
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirtyX0_, dirtyY0_, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    } else if (format_ == TextureFormat::kAlpha8 && dirtyX1_ > dirtyX0_ && dirtyY1_ > dirtyY0_) {
        // These settings let GL pick the rectangle out of the full coverage image without copying
        // it. They are context-wide, so they go back to 0 afterwards or later uploads would read
        // from the wrong place.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, dirtyX0_);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, dirtyY0_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_, GL_RED,
                        GL_UNSIGNED_BYTE, alpha_.data());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    }
    if (optionsChanged) {
        bool mip = options_.mipmaps && format_ == TextureFormat::kRGBA8;
        if (mip) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(options_.filter, mip));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(options_.filter, false));
        GLint wrap = options_.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        uploadedOptions_ = options_;
    } else if (dirtyAll_ && options_.mipmaps && format_ == TextureFormat::kRGBA8) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    dirtyAll_ = false;
    dirtyX0_ = dirtyY0_ = dirtyX1_ = dirtyY1_ = 0;
}

void Texture::bind(int unit) {
    if (!gl::hasContext()) return;
    // The unit is chosen first because both the upload and the plain bind act on the active unit.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!gpu_.live() || dirtyAll_ || dirtyX1_ > dirtyX0_)
        upload();
    else
        glBindTexture(GL_TEXTURE_2D, gpu_.id);
    // Noted after the upload, which has to compare against the frame that used the previous copy.
    if (const FramePacer* pacer = gl::framePacer()) lastDrawnFrame_ = pacer->drawingFrame();
}

namespace textures {
Image softCircle(int size) {
    Image img(size, size);
    float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from pixel centres, which keeps the disc symmetric.
            float dx = (static_cast<float>(x) + 0.5f - r) / r, dy = (static_cast<float>(y) + 0.5f - r) / r;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // The smoothstep curve softens both the centre and the rim: halfway out, a = 0.5 gives
            // 0.5; three quarters out, a = 0.25 gives about 0.16.
            img.set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)));
        }
    }
    return img;
}

Image checker(int size, int cells, const glm::vec4& a, const glm::vec4& b) {
    Image img(size, size);
    // Both limits keep the divisions valid: no cells counts as one, and more cells than pixels
    // gives cells one pixel wide. A size of 10 with 3 cells gives cells of 3 pixels and a leftover
    // column that starts a fourth.
    int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) img.set(x, y, ((x / cell + y / cell) % 2) ? b : a);
    }
    return img;
}

Image gradient(int width, int height, const glm::vec4& bottom, const glm::vec4& top) {
    Image img(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row exactly `top`: 5 rows give 0, 0.25, 0.5, 0.75
        // and 1. A single row takes `bottom` instead of dividing by zero.
        float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        glm::vec4 c = glm::mix(bottom, top, t);
        for (int x = 0; x < width; ++x) img.set(x, y, c);
    }
    return img;
}
}  // namespace textures

}  // namespace platform::gfx
