// The painter of the procedural pictures: every shape's fill, with whole tiles skipped or taken as
// solid, equals a look at each pixel; colours blend over what is there; the inked outline rings
// the shape.
#include "platform/gfx/Raster.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::gfx::raster;

namespace {

constexpr int kSide = 64;

// The shapes of the table, in a 64 x 64 raster.
float aCircle(vec2 p) { return circle(p, {30.3f, 33.1f}, 17.4f); }
float aRoundedBox(vec2 p) { return box(p, {32.0f, 28.0f}, {20.0f, 9.5f}, 4.0f); }
float aSegment(vec2 p) { return segment(p, {5.0f, 7.0f}, {57.0f, 50.0f}, 3.2f); }
float anL(vec2 p) {
    return polygon(p, {{4.0f, 4.0f}, {60.0f, 4.0f}, {60.0f, 20.0f}, {20.0f, 20.0f}, {20.0f, 60.0f}, {4.0f, 60.0f}});
}
float anArc(vec2 p) { return arc(p, {32.0f, 32.0f}, 20.0f, 2.5f, 0.3f, 4.0f); }
float anEllipse(vec2 p) { return ellipse(p, {33.0f, 30.0f}, {25.0f, 11.0f}); }
float aCircleCutByTheEdges(vec2 p) { return circle(p, {2.0f, 60.0f}, 30.0f); }

struct ShapeCase {
    std::string name;
    vec2 centre;
    float reach;
    float (*sdf)(vec2);
};

// The coverage a single look at the pixel's centre gives: soft over one pixel.
float lookedAt(const ShapeCase& c, int x, int y) {
    // The distance is taken at the pixel's middle, hence the half, and is negative inside the
    // shape. A pixel whose middle lies on the edge gets 0.5; one 0.2 inside gets 0.7; from half a
    // pixel inside it is full, and from half a pixel outside it is empty.
    const float d = c.sdf(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

TEST(Raster, EveryShapeFillsAsALookAtEachPixelWould) {
    // Each reach leaves room for the soft half pixel past the edge: the circle needs 17.4 + 0.5 =
    // 17.9 and gives 18. The L's far corners lie 28 from the centre along each axis but about 39.6
    // in a straight line, so its reach of 32 is enough only when measured per axis.
    const ShapeCase cases[] = {
        {"circle", {30.3f, 33.1f}, 18.0f, aCircle},
        {"rounded box", {32.0f, 28.0f}, 23.0f, aRoundedBox},
        {"segment", {31.0f, 28.5f}, 38.0f, aSegment},
        {"concave polygon", {32.0f, 32.0f}, 32.0f, anL},
        {"arc", {32.0f, 32.0f}, 25.0f, anArc},
        {"ellipse", {33.0f, 30.0f}, 26.0f, anEllipse},
        {"cut at the edges", {2.0f, 60.0f}, 31.0f, aCircleCutByTheEdges},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster(kSide, kSide);
        raster.fill(c.sdf, hex(0x3366CC), c.centre, c.reach);
        int covered = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const vec4& px = raster.pixels()[static_cast<size_t>(y * kSide + x)];
                const float want = lookedAt(c, x, y);
                // A wrong coverage ends the whole test here, so one bad shape does not print
                // thousands of pixels.
                ASSERT_NEAR(px.a, want, 1e-5f) << x << ", " << y;
                if (want > 0.0f) {
                    ++covered;
                    // The colour is not multiplied by the coverage: a half-covered edge pixel
                    // still holds the full blue of 0.8, and only its alpha falls.
                    EXPECT_NEAR(px.b, 0xCC / 255.0f, 1e-5f);
                }
            }
        }
        // Without this, a shape that covered nothing would pass, as both sides would agree on zero
        // everywhere.
        EXPECT_GT(covered, 50);
    }
}

TEST(Raster, AColourBlendsOverWhatIsThereAndAPointColourFollowsThePoint) {
    Raster raster(8, 8);
    // The box reaches 10 each way from the middle of an 8 x 8 raster, so every pixel is deep
    // inside it and no soft edge enters the sums.
    raster.fill([](vec2 p) { return box(p, {4.0f, 4.0f}, {10.0f, 10.0f}); }, hex(0xFF0000), {4.0f, 4.0f}, 8.0f);
    // A quarter of blue over solid red leaves 0.75 red and 0.25 blue; alpha stays 0.25 + 0.75 = 1.
    raster.fill([](vec2 p) { return box(p, {4.0f, 4.0f}, {10.0f, 10.0f}); }, hex(0x0000FF, 0.25f), {4.0f, 4.0f}, 8.0f);
    const vec4 blended = raster.pixels()[0];
    EXPECT_NEAR(blended.r, 0.75f, 1e-5f);
    EXPECT_NEAR(blended.b, 0.25f, 1e-5f);
    EXPECT_NEAR(blended.a, 1.0f, 1e-5f);

    Raster ramp(8, 1);
    ramp.fill(
        [](vec2 p) {
            return box(p, {4.0f, 0.5f}, {10.0f, 10.0f});
        },
        [](vec2 p) { return vec4(p.x / 8.0f, 0.0f, 0.0f, 1.0f); }, {4.0f, 0.5f}, 8.0f);
    // The colour function is asked at pixel middles, so the first pixel sees x = 0.5 and the last
    // x = 7.5.
    EXPECT_NEAR(ramp.pixels()[0].r, 0.5f / 8.0f, 1e-5f);
    EXPECT_NEAR(ramp.pixels()[7].r, 7.5f / 8.0f, 1e-5f);

    const platform::gfx::Image image = ramp.image();
    ASSERT_EQ(image.width, 8);
    // Four bytes a pixel, rounded to the nearest: 0.9375 * 255 + 0.5 = 239.56, stored as 239.
    EXPECT_EQ(image.pixels[7 * 4], static_cast<uint8_t>(7.5f / 8.0f * 255.0f + 0.5f));
    EXPECT_EQ(image.pixels[7 * 4 + 3], 255);
}

TEST(Raster, AnInkedShapeWearsItsOutlineAroundItsColour) {
    Raster raster(kSide, kSide);
    const vec4 colour = hex(0xE0C040);
    // The reach of 17 covers the circle of 16 alone; the ring lies outside that and must still be
    // painted in full.
    raster.inked([](vec2 p) { return circle(p, {32.0f, 32.0f}, 16.0f); }, colour, {32.0f, 32.0f}, 17.0f, 4.0f);
    const auto at = [&](int x) { return raster.pixels()[static_cast<size_t>(32 * kSide + x)]; };
    EXPECT_NEAR(at(32).r, colour.r, 1e-5f);       // the middle
    EXPECT_NEAR(at(32 + 14).g, colour.g, 1e-5f);  // inside the edge
    EXPECT_LT(at(32 + 18).r, 0.2f);               // the ink ring, dark
    EXPECT_GT(at(32 + 18).a, 0.9f);
    EXPECT_EQ(at(32 + 22).a, 0.0f);  // beyond it, nothing
}

}  // namespace
