/*
 * Stores RGBA pixels bottom row first and converts at the border to stb, which works top row
 * first. Loading from a path or from memory ends in one shared step that copies, frees and flips
 * the decoded pixels; saving walks the rows backwards instead of copying them.
 */
#include "platform/gfx/Image.h"

#include "platform/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::gfx {
namespace {
// Clamping first keeps the cast in range: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Negative sizes become 0 and give an empty image.
Image::Image(int w, int h, const glm::vec4& fill) : width(std::max(0, w)), height(std::max(0, h)) {
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const uint8_t c[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], c, 4);
}

glm::vec4 Image::at(int x, int y) const {
    // Outside the picture reads give transparent black, and set ignores writes, so callers may run
    // over the edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::vec4(0.0f);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::set(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = toByte(color.r);
    p[1] = toByte(color.g);
    p[2] = toByte(color.b);
    p[3] = toByte(color.a);
}

void Image::flipRows() {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Stopping at half the height swaps each pair once; of 5 rows, 0 and 4 then 1 and 3 trade
    // places and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &pixels[static_cast<size_t>(y) * row];
        uint8_t* b = &pixels[static_cast<size_t>(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

namespace {
// Takes over pixels decoded by stb (top row first) as an image (bottom row first).
std::optional<Image> fromDecoded(stbi_uc* data, int w, int h, const std::string& what) {
    if (!data) {
        platform::log("gfx: cannot read image " + what + ": " +
                      (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return std::nullopt;
    }
    Image img;
    img.width = w;
    img.height = h;
    // The vector gets its own copy, so stb's buffer can be freed right after.
    img.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    img.flipRows();
    return img;
}
}  // namespace

std::optional<Image> Image::load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds, as fromDecoded counts on; n
    // receives the file's own channel count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    return fromDecoded(data, w, h, path);
}

std::optional<Image> Image::decode(const uint8_t* bytes, size_t size, const std::string& what) {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    return fromDecoded(data, w, h, what);
}

bool Image::savePng(const std::string& path) const {
    // Must come before the pointer arithmetic below, where a height of 0 would give row -1.
    if (empty()) {
        platform::log("gfx: cannot write " + path + ": the picture is empty");
        return false;
    }
    // Files want the top row first: write the rows in reverse with a negative stride.
    const int stride = width * 4;
    // For a 2 by 3 picture the stride is 8, so writing starts at byte 16 and steps back to 8 and
    // 0.
    const uint8_t* last = pixels.data() + static_cast<size_t>(height - 1) * static_cast<size_t>(stride);
    if (!stbi_write_png(path.c_str(), width, height, 4, last, -stride)) {
        platform::log("gfx: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace platform::gfx
