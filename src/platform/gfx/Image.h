#pragma once
// Pictures in memory: 8-bit RGBA pixels, rows from the bottom up (the first row is the bottom
// row, as texture coordinates count). Loading and saving PNG files needs no GPU.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace platform::gfx {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, const glm::vec4& fill = glm::vec4(0.0f));

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x, row y (row 0 at the bottom), 0..1 per channel.
    glm::vec4 at(int x, int y) const;
    void set(int x, int y, const glm::vec4& color);
    // Mirrors the rows (top-down files and GPU read-backs are the other way up).
    void flipRows();

    // Reads a PNG (or any format stb_image knows); nothing (logged) when it cannot.
    static std::optional<Image> load(const std::string& path);
    // Decodes an image file held in memory.
    static std::optional<Image> decode(const uint8_t* data, size_t size, const std::string& what);
    // Writes a PNG; false (logged) when it cannot.
    bool savePng(const std::string& path) const;
};

}  // namespace platform::gfx
