// The defences: the archer tower with its top piece (an archer on the platform, idle and
// shooting, in the five drawn facings) and the cannon in the five facings, its barrel pointing
// the way it faces.
//
// The top piece's texture is drawn for the tower's three cells: its bottom centre is the point it
// stands on, the tower's centre raised by 1.2 cells of the world, and the archer's feet are drawn
// where the tower's picture has its platform floor. Pictures draw heights taller than the world's
// (Iso::rise), while a world height shows as Iso::cell pixels per cell once the quad is stretched
// to the camera's angle, so the feet stand 2.2 × rise − 1.2 × cell above the bottom centre.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "Art.h"
#include "Details.h"
#include "Figure.h"
#include "Iso.h"
#include "Palette.h"
#include "Sheet.h"

namespace village_art {

namespace {

using platform::gfx::Image;

constexpr float kPlatform = 2.2f;   // the platform floor's height, cells
constexpr float kTopAnchor = 1.2f;  // the top piece's standing point above the ground, cells

void crenels(Canvas& c, const Iso& iso, float lo, float hi, float y, bool front) {
    const float step = (hi - lo) / 4.0f;
    for (int i = 0; i < 4; ++i) {
        const float u = lo + step * (static_cast<float>(i) + 0.25f);
        const Faces f = Faces::Of(pal::stoneLight);
        if (front) {
            isoBox(c, iso, {lo, y, u}, {lo + 0.18f, y + 0.35f, u + step * 0.5f}, f);
            isoBox(c, iso, {u, y, lo}, {u + step * 0.5f, y + 0.35f, lo + 0.18f}, f);
        } else {
            isoBox(c, iso, {hi - 0.18f, y, u}, {hi, y + 0.35f, u + step * 0.5f}, f);
            isoBox(c, iso, {u, y, hi - 0.18f}, {u + step * 0.5f, y + 0.35f, hi}, f);
        }
    }
}

Image tower(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    isoBox(c, iso, {0.55f, 0.0f, 0.55f}, {2.45f, 0.3f, 2.45f}, Faces::Of(pal::stoneDark));
    isoBox(c, iso, {0.75f, 0.3f, 0.75f}, {2.25f, kPlatform - 0.2f, 2.25f}, Faces::Of(pal::stone));
    // Courses of stone and two arrow slits.
    for (float y = 0.6f; y < kPlatform - 0.2f; y += 0.35f) {
        c.line(iso.at(0.75f, y, 2.25f), iso.at(0.75f, y, 0.75f), 1.0f, withAlpha(pal::stoneDark, 0.8f));
        c.line(iso.at(0.75f, y, 0.75f), iso.at(2.25f, y, 0.75f), 1.0f, withAlpha(pal::stoneDark, 0.8f));
    }
    isoFaceRect(c, iso, true, 0.75f, 1.42f, 1.58f, 1.0f, 1.5f, pal::outline);
    isoFaceRect(c, iso, false, 0.75f, 1.42f, 1.58f, 1.0f, 1.5f, pal::outline);
    door(c, iso, false, 0.75f, 1.5f, 0.45f, 0.3f, 0.55f);
    // The wooden platform on its beams, and its battlements (the far ones first).
    isoBox(c, iso, {0.5f, kPlatform - 0.2f, 0.5f}, {2.5f, kPlatform, 2.5f}, Faces::Of(pal::wood));
    crenels(c, iso, 0.5f, 2.5f, kPlatform, false);
    isoDiamond(c, iso, 0.68f, 0.68f, 2.32f, 2.32f, kPlatform + 0.001f, shade(pal::woodLight, 0.9f));
    crenels(c, iso, 0.5f, 2.5f, kPlatform, true);
    return finishSprite(c);
}

Image towerTop(const Entry& e, float facing, Action action, int frame) {
    Canvas c(e.width / e.columns, e.height / e.rows);
    const Iso iso = Iso::ForFootprint(c.width(), c.height(), 3.0f);
    const glm::vec2 feet = iso.origin - glm::vec2(0.0f, kPlatform * iso.rise() - kTopAnchor * iso.cell);
    // Half as large again as an archer on the ground, so that the defender reads from afar.
    drawFigure(c, feet, facing, Trade::Archer, action, frame, {iso.cell / 32.0f * 1.5f});
    return finishSprite(c);
}

// The world direction of a drawn facing, on the ground: bottom is toward the viewer (-x, -z),
// right is +x -z, top is +x +z.
glm::vec3 facingVector(int facing) {
    constexpr glm::vec3 kDirs[5] = {{-1, 0, -1}, {0, 0, -1}, {1, 0, -1}, {1, 0, 0}, {1, 0, 1}};
    return glm::normalize(kDirs[facing]);
}

Image cannon(const Entry& e, int facing) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    isoCylinder(c, iso, 1.5f, 1.5f, 1.2f, 0.0f, 0.45f, pal::stone);
    isoDisc(c, iso, 1.5f, 1.5f, 0.95f, 0.45f, shade(pal::stoneLight, 0.95f));
    isoCylinder(c, iso, 1.5f, 1.5f, 0.6f, 0.45f, 0.75f, pal::wood);
    const glm::vec3 d = facingVector(facing);
    const glm::vec3 pivot{1.5f, 1.15f, 1.5f};
    const glm::vec3 muzzle = pivot + d * 1.3f + glm::vec3(0.0f, 0.25f, 0.0f), breech = pivot - d * 0.55f;
    const bool toward = d.x + d.z < -0.1f;
    // The carriage's two wheels on either side of the barrel; the one farther away first.
    const glm::vec3 side = glm::normalize(glm::cross(d, glm::vec3(0.0f, 1.0f, 0.0f))) * 0.5f;
    auto wheel = [&](glm::vec3 s) {
        const glm::vec2 w = iso.at(pivot + s + glm::vec3(0.0f, -0.3f, 0.0f));
        c.fillCircle(w, 13.0f, pal::woodDark);
        c.fillCircle(w, 10.0f, pal::wood);
        for (int k = 0; k < 4; ++k) {
            const float t = static_cast<float>(k) * 0.785398f;
            c.line(w - glm::vec2(std::cos(t), std::sin(t)) * 9.0f, w + glm::vec2(std::cos(t), std::sin(t)) * 9.0f, 1.6f,
                   pal::woodDark);
        }
        c.fillCircle(w, 3.5f, pal::iron);
    };
    const bool sideFar = (side.x + side.z) > 0.0f;
    wheel(sideFar ? side : -side);
    const glm::vec2 m = iso.at(muzzle), b = iso.at(breech);
    const Paint metal =
        Paint::Linear(b + glm::vec2(-6.0f, -12.0f), pal::ironLight, b + glm::vec2(6.0f, 12.0f), shade(pal::iron, 0.7f));
    if (!toward) c.fillCircle(m, 13.0f, pal::iron);
    c.line(b, m, 24.0f, metal);
    c.fillCircle(b, 13.0f, metal);
    c.fillCircle(b + glm::vec2(-3.0f, -4.0f), 4.0f, withAlpha(pal::white, 0.35f));
    // A gold band near the muzzle, and the muzzle: its dark mouth when it points at the viewer.
    const glm::vec2 band = iso.at(pivot + d * 0.95f + glm::vec3(0.0f, 0.19f, 0.0f));
    c.line(band + (m - band) * 0.0f, band + (m - band) * 0.15f, 26.0f, pal::goldDark);
    if (toward) {
        c.fillCircle(m, 14.0f, pal::ironLight);
        c.fillCircle(m, 8.5f, rgb(20, 18, 18));
    } else {
        c.fillCircle(m, 13.0f, Paint::Linear(m + glm::vec2(-13.0f), pal::ironLight, m + glm::vec2(13.0f), pal::iron));
    }
    wheel(sideFar ? -side : side);
    return finishSprite(c);
}

}  // namespace

void AddDefences(PainterTable& t) {
    t["village/buildings/tower.png"] = tower;
    for (int f = 0; f < 5; ++f) {
        const std::string dir = kFacingNames[f];
        const float facing = kFacingDegrees[f];
        t["village/buildings/cannon_" + dir + ".png"] = [f](const Entry& e) { return cannon(e, f); };
        t["village/buildings/tower_top_idle_" + dir + ".png"] = [facing](const Entry& e) {
            return towerTop(e, facing, Action::Idle, 0);
        };
        t["village/buildings/tower_top_attack_" + dir + ".png"] = [facing](const Entry& e) {
            return sheet(e, [&](int i, int w, int h) {
                Entry tile = e;
                tile.width = w;
                tile.height = h;
                tile.columns = tile.rows = 1;
                return towerTop(tile, facing, Action::Attack, i);
            });
        };
    }
}

}  // namespace village_art
