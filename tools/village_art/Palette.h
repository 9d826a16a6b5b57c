#pragma once
// The one palette of the village's art: warm earth, green grass, stone greys and red, blue and
// gold accents, with the shades every painter takes its faces from. Light comes from the top
// left: tops are brightest, faces turned to the left take the light, faces turned to the right
// lie in shade.
#include <glm/vec4.hpp>

namespace village_art {

constexpr glm::vec4 rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

// The colour under the light from the top left (k above 1) or turned from it (k below 1).
constexpr glm::vec4 shade(const glm::vec4& c, float k) {
    auto ch = [k](float v) { return v * k > 1.0f ? 1.0f : v * k; };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
constexpr glm::vec4 withAlpha(const glm::vec4& c, float a) { return {c.r, c.g, c.b, a}; }
constexpr glm::vec4 mix(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }

namespace pal {
constexpr glm::vec4 outline = rgb(38, 26, 20);
constexpr glm::vec4 grass = rgb(96, 158, 64);
constexpr glm::vec4 grassDark = rgb(66, 122, 46);
constexpr glm::vec4 grassLight = rgb(134, 190, 84);
constexpr glm::vec4 dirt = rgb(176, 132, 84);
constexpr glm::vec4 dirtDark = rgb(132, 94, 58);
constexpr glm::vec4 sand = rgb(222, 196, 140);
constexpr glm::vec4 wood = rgb(156, 102, 56);
constexpr glm::vec4 woodDark = rgb(112, 70, 38);
constexpr glm::vec4 woodLight = rgb(196, 142, 84);
constexpr glm::vec4 stone = rgb(156, 156, 150);
constexpr glm::vec4 stoneDark = rgb(110, 110, 108);
constexpr glm::vec4 stoneLight = rgb(198, 196, 188);
constexpr glm::vec4 roofRed = rgb(188, 62, 48);
constexpr glm::vec4 roofBlue = rgb(58, 104, 178);
constexpr glm::vec4 gold = rgb(240, 192, 48);
constexpr glm::vec4 goldDark = rgb(184, 132, 24);
constexpr glm::vec4 elixir = rgb(186, 64, 206);
constexpr glm::vec4 elixirDark = rgb(120, 36, 150);
constexpr glm::vec4 elixirLight = rgb(236, 150, 246);
constexpr glm::vec4 iron = rgb(74, 78, 86);
constexpr glm::vec4 ironLight = rgb(130, 136, 146);
constexpr glm::vec4 cloth = rgb(226, 214, 182);
constexpr glm::vec4 water = rgb(58, 128, 182);
constexpr glm::vec4 waterLight = rgb(112, 178, 220);
constexpr glm::vec4 leaf = rgb(62, 140, 56);
constexpr glm::vec4 leafDark = rgb(38, 96, 40);
constexpr glm::vec4 leafLight = rgb(116, 182, 78);
constexpr glm::vec4 skin = rgb(236, 184, 140);
constexpr glm::vec4 fire = rgb(255, 150, 40);
constexpr glm::vec4 fireLight = rgb(255, 226, 110);
constexpr glm::vec4 white = rgb(255, 255, 255);
constexpr glm::vec4 diamond = rgb(120, 220, 240);
constexpr glm::vec4 red = rgb(204, 52, 44);
constexpr glm::vec4 blue = rgb(52, 100, 196);
constexpr glm::vec4 green = rgb(64, 186, 72);
}  // namespace pal

}  // namespace village_art
