#include "scenes/battle/CastleFigure.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "scenes/battle/SideMarks.h"

namespace scenes::battle {

using glm::vec3;
using glm::vec4;

namespace {

constexpr vec4 kStone{0.64f, 0.62f, 0.58f, 1.0f};
constexpr vec4 kTowerStone{0.7f, 0.68f, 0.63f, 1.0f};
constexpr vec4 kDarkStone{0.5f, 0.48f, 0.45f, 1.0f};
constexpr vec4 kPlinth{0.42f, 0.4f, 0.38f, 1.0f};
constexpr vec4 kShadow{0.16f, 0.22f, 0.12f, 1.0f};
constexpr vec4 kDoor{0.36f, 0.22f, 0.11f, 1.0f};
constexpr vec4 kHole{0.07f, 0.06f, 0.06f, 1.0f};  // windows, the gate's planks, poles
constexpr vec4 kRim{0.82f, 0.92f, 1.0f, 1.0f};    // the player's bright ring
constexpr vec4 kBone{0.93f, 0.91f, 0.82f, 1.0f};
constexpr vec4 kPennant{0.92f, 0.16f, 0.12f, 1.0f};

// The castle's measures, from the middle of its curtain wall's foot.
constexpr float kWallFront = -1.65f;  // the wall's face toward the camera (z)
constexpr float kWallTop = 4.2f;
constexpr float kTowerX = 3.0f;  // each tower this far either side of the gate
constexpr float kTowerZ = -1.1f;
constexpr float kTowerRadius = 1.15f;
constexpr float kTowerTop = 6.9f;
constexpr float kTowerRoofTip = 9.3f;
constexpr float kKeepZ = 1.0f;
constexpr float kKeepTop = 7.8f;
constexpr float kKeepRoofTip = 10.2f;
constexpr float kPoleTop = 11.6f;

// Builds one castle around `centre`, its banners flying toward `inward` (+1 or -1 on x).
class CastleBuilder {
public:
    CastleBuilder(FigureKit& kit, const vec3& centre, float inward, const vec4& roof)
        : k_(kit), c_(centre), in_(inward), roof_(roof) {}

    void stone() {
        k_.on(Limb::Root);
        // A shadow on the grass and a plinth under the whole castle.
        k_.ball(at(0.0f, 0.01f, 0.3f), {5.4f, 0.01f, 3.6f}, kShadow);
        k_.box(at(0.0f, 0.15f, 0.0f), {8.8f, 0.3f, 5.2f}, kPlinth);
        keep();
        wall();
        for (float x : {-kTowerX, kTowerX}) tower(x);
    }

    // The player's marks: round shields either side of the gate, on each tower and on both faces
    // of the keep's banner.
    void playerMarks() {
        const vec3 toCamera(0.0f, 0.0f, -1.0f);
        for (float x : {-1.75f, 1.75f}) shield(at(x, 2.6f, kWallFront - 0.02f), toCamera, 0.62f);
        for (float x : {-kTowerX, kTowerX}) shield(at(x, 5.4f, kTowerZ - kTowerRadius - 0.02f), toCamera, 0.55f);
        banner(false);
        for (float face : {-1.0f, 1.0f})
            shield(at(in_ * 0.9f, kPoleTop - 0.8f, kKeepZ + face * 0.06f), {0, 0, face}, 0.4f);
    }

    // The computer's marks: bone horns on each tower and on the keep, a pennant over each tower
    // flying toward the field, and a swallow-tailed banner on the keep.
    void computerMarks() {
        k_.on(Limb::Root);
        for (float x : {-kTowerX, kTowerX}) {
            horns(at(x, kTowerTop - 0.2f, kTowerZ - 0.3f), 1.0f, 1.5f, 0.34f);
            const vec3 foot = at(x, kTowerRoofTip - 0.4f, kTowerZ), top = at(x, kTowerRoofTip + 1.6f, kTowerZ);
            k_.rod(foot, top, 0.08f, kHole);
            k_.flag(top, top + vec3(0.0f, -1.0f, 0.0f), top + vec3(in_ * 1.9f, -0.5f, 0.0f), kPennant);
        }
        horns(at(0.0f, kKeepTop, kKeepZ - 1.3f), 1.7f, 1.3f, 0.32f);
        banner(true);
    }

private:
    vec3 at(float x, float y, float z) const { return c_ + vec3(x, y, z); }

    void keep() {
        k_.box(at(0.0f, kKeepTop * 0.5f, kKeepZ), {3.8f, kKeepTop, 3.0f}, kStone);
        const float front = kKeepZ - 1.5f;
        battlements(-1.5f, 1.5f, kKeepTop, front + 0.25f);
        k_.cone(at(0.0f, kKeepTop, kKeepZ), at(0.0f, kKeepRoofTip, kKeepZ), 1.75f, roof_, 8);
        for (float x : {-0.8f, 0.8f}) window(at(x, 5.7f, front - 0.02f), 0.42f, 0.95f);
        bricks(-1.5f, 1.5f, 3.4f, 7.2f, front - 0.02f);
    }

    void wall() {
        k_.box(at(0.0f, kWallTop * 0.5f, kWallFront + 0.55f), {6.0f, kWallTop, 1.1f}, kStone);
        battlements(-2.5f, 2.5f, kWallTop, kWallFront + 0.18f);
        bricks(-2.4f, 2.4f, 0.6f, 3.8f, kWallFront - 0.01f);
        // The gate: an arch of light stone round a door of planks.
        k_.box(at(0.0f, 1.2f, kWallFront - 0.03f), {1.9f, 2.4f, 0.05f}, kTowerStone);
        k_.ball(at(0.0f, 2.4f, kWallFront - 0.03f), {0.95f, 0.95f, 0.03f}, kTowerStone);
        k_.box(at(0.0f, 1.1f, kWallFront - 0.06f), {1.45f, 2.2f, 0.05f}, kDoor);
        k_.ball(at(0.0f, 2.2f, kWallFront - 0.06f), {0.72f, 0.72f, 0.03f}, kDoor);
        for (float x : {-0.36f, 0.36f}) k_.box(at(x, 1.3f, kWallFront - 0.1f), {0.08f, 2.3f, 0.04f}, kHole);
    }

    void tower(float x) {
        k_.rod(at(x, 0.0f, kTowerZ), at(x, kTowerTop - 0.6f, kTowerZ), kTowerRadius, kTowerStone);
        k_.rod(at(x, kTowerTop - 0.7f, kTowerZ), at(x, kTowerTop, kTowerZ), kTowerRadius + 0.2f, kStone);
        for (int i = 0; i < 8; ++i) {  // merlons round the top
            const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
            const vec3 p = at(x + std::sin(a) * (kTowerRadius + 0.05f), kTowerTop + 0.25f,
                              kTowerZ - std::cos(a) * (kTowerRadius + 0.05f));
            k_.box(p, {0.5f, 0.5f, 0.4f}, kStone, {0.0f, -glm::degrees(a), 0.0f});
        }
        k_.cone(at(x, kTowerTop, kTowerZ), at(x, kTowerRoofTip, kTowerZ), kTowerRadius + 0.3f, roof_, 10);
        window(at(x, 3.6f, kTowerZ - kTowerRadius - 0.02f), 0.24f, 0.85f);
    }

    // A row of merlons along a wall's top from x0 to x1, a merlon each unit.
    void battlements(float x0, float x1, float top, float z) {
        for (float x = x0; x <= x1 + 0.01f; x += 1.0f) k_.box(at(x, top + 0.3f, z), {0.55f, 0.6f, 0.4f}, kStone);
    }

    // A few darker stones on a wall's face, in courses, every other course shifted by half.
    void bricks(float x0, float x1, float y0, float y1, float z) {
        int course = 0;
        for (float y = y0; y <= y1; y += 0.8f, ++course) {
            const float shift = course % 2 == 0 ? 0.0f : 0.6f;
            for (float x = x0 + shift; x <= x1; x += 1.2f * (1.0f + 0.5f * static_cast<float>(course % 3)))
                k_.box(at(x, y, z), {0.7f, 0.32f, 0.03f}, kDarkStone);
        }
    }

    void window(const vec3& p, float width, float height) {
        k_.box(p, {width, height, 0.05f}, kHole);
        k_.ball(p + vec3(0.0f, height * 0.5f, 0.0f), {width * 0.5f, width * 0.5f, 0.025f}, kHole);
    }

    // The keep's banner on its pole, in the side's cloth: square on the player's side,
    // swallow-tailed on the computer's.
    void banner(bool red) {
        k_.on(Limb::Root);
        k_.rod(at(0.0f, kKeepRoofTip - 0.5f, kKeepZ), at(0.0f, kPoleTop, kKeepZ), 0.08f, kHole);
        const vec4 cloth = SideMarks::clothColour(red);
        const vec3 top = at(0.0f, kPoleTop - 0.15f, kKeepZ), low = top + vec3(0.0f, -1.3f, 0.0f);
        const vec3 far = top + vec3(in_ * 1.8f, 0.0f, 0.0f), farLow = low + vec3(in_ * 1.8f, 0.0f, 0.0f);
        const vec3 notch = (far + farLow) * 0.5f + vec3(red ? -in_ * 0.6f : 0.0f, 0.0f, 0.0f);
        k_.flag(top, low, notch, cloth);
        k_.flag(top, notch, far, cloth);
        k_.flag(low, farLow, notch, cloth);
    }

    // A round shield facing along `facing` (a unit axis): a bright rim, the side's colour inside
    // and a bright boss in the middle, each standing a little further out.
    void shield(const vec3& p, const vec3& facing, float radius) {
        const vec3 across = glm::abs(facing);
        const vec3 flat = vec3(1.0f) - across;
        auto disc = [&](float r, float depth, const vec4& colour, Layer layer) {
            k_.on(Limb::Root, layer).ball(p + facing * depth, flat * r + across * (0.05f + depth), colour);
        };
        disc(radius, 0.0f, kRim, Layer::BlueMark);
        disc(radius * 0.7f, 0.04f, SideMarks::clothColour(false), Layer::Fixed);
        disc(radius * 0.25f, 0.08f, kRim, Layer::BlueMark);
    }

    void horns(const vec3& root, float spread, float length, float radius) {
        for (float side : {-1.0f, 1.0f}) {
            const vec3 base = root + vec3(side * spread, 0.0f, 0.0f);
            k_.cone(base, base + vec3(side * length * 0.55f, length, -0.2f), radius, kBone, 10);
        }
    }

    FigureKit& k_;
    vec3 c_;
    float in_;
    vec4 roof_;
};

}  // namespace

FigureKit castleFigure(bool red) {
    FigureKit k({});
    const float inward = red ? -1.0f : 1.0f;
    const vec4 roof = red ? vec4(0.72f, 0.16f, 0.12f, 1.0f) : vec4(0.2f, 0.36f, 0.82f, 1.0f);
    CastleBuilder castle(k, {inward * kCastleInward, 0.0f, kCastleBack}, inward, roof);
    castle.stone();
    if (red)
        castle.computerMarks();
    else
        castle.playerMarks();
    return k;
}

}  // namespace scenes::battle
