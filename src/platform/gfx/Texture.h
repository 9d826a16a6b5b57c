#pragma once
// A picture the renderer can sample. The pixels stay in memory (so sizes and contents are known
// headless) unless they can be made again (a picture read from a file, one painted by a function):
// such a texture gives its pixels up once they are on the GPU and makes them again when a new
// drawing context or a reader needs them. The GPU copy is made on first use and refreshed after
// changes. A change is never
// written into a GPU copy that a frame still in flight reads (the driver would first drain every
// queued frame): such a copy is left to those frames and a new one is made.
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::gfx {

enum class TextureFilter { kLinear, kNearest };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFormat {
    kRGBA8,   // colour with alpha
    kAlpha8,  // one byte of coverage per pixel, sampled as white with that alpha (glyphs)
};

// Makes a texture's pixels again (reads its file again, paints it again); nothing when it cannot.
using PixelSource = std::function<std::optional<Image>()>;

struct TextureOptions {
    TextureFilter filter = TextureFilter::kLinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
};

class Texture {
public:
    Texture(std::string name, Image image, TextureOptions options = {});
    // An empty coverage texture (the glyph atlas).
    Texture(std::string name, int width, int height, TextureFormat format, TextureOptions options = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // From RGBA pixels held in memory (rows bottom-up).
    static std::shared_ptr<Texture> fromImage(std::string name, Image image, TextureOptions options = {});
    // From an image file; nullptr (logged) when it cannot be read. Its pixels are read again from
    // the file when they are needed after the upload.
    static std::shared_ptr<Texture> fromFile(const std::string& path, TextureOptions options = {});
    // A 1 x 1 white texture, for drawing plain colours.
    static std::shared_ptr<Texture> white();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    TextureOptions& options() { return options_; }
    const TextureOptions& options() const { return options_; }
    // Unique per texture; draw lists sort by it.
    uint64_t id() const { return id_; }

    // The RGBA pixels (RGBA8 textures only), made again if they were given up after the upload.
    const Image& image() const;
    // Replaces the RGBA pixels (and forgets any pixel source); the GPU copy follows on next use.
    void setImage(Image image);
    // Lets the texture give its pixels up once they are on the GPU, `source` making the same
    // pixels again when they are needed.
    void setPixelSource(PixelSource source) { source_ = std::move(source); }
    // Whether the pixels are held in memory now.
    bool holdsPixels() const { return !image_.pixels.empty(); }
    // Writes a block of coverage bytes (Alpha8 textures), rows bottom-up, `w` bytes per row.
    void writeAlpha(int x, int y, int w, int h, const uint8_t* bytes);
    // Sets every coverage byte to 0.
    void clearAlpha();

    // Makes the GPU copy current and binds it to texture unit `unit` (needs a context).
    void bind(int unit = 0);
    // The GL name of the GPU copy (0 before the first bind); a new copy has a new name.
    uint32_t gpuName() const { return gpu_.id; }

private:
    void upload();
    // Makes the given-up pixels again (blank, logged, when the source cannot).
    void remakePixels() const;

    std::string name_;
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::kRGBA8;
    TextureOptions options_;
    mutable Image image_;
    PixelSource source_;
    std::vector<uint8_t> alpha_;
    uint64_t id_;
    gl::Handle gpu_;
    bool dirtyAll_ = true;
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;  // pending coverage change
    TextureOptions uploadedOptions_{};
    uint64_t lastDrawnFrame_ = 0;  // the frame that last bound the GPU copy (see FramePacer.h)
};

using TexturePtr = std::shared_ptr<Texture>;

namespace textures {
// A white disc that fades toward its edge (particles, glows).
Image softCircle(int size = 64);
// A two-colour chequer board (placeholders, debugging).
Image checker(int size, int cells, const glm::vec4& a, const glm::vec4& b);
// A vertical gradient from `bottom` to `top`.
Image gradient(int width, int height, const glm::vec4& bottom, const glm::vec4& top);
}  // namespace textures

}  // namespace platform::gfx
