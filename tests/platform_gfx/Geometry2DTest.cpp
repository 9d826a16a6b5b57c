// The 2D layer's shapes as vertices: fills of images and rounded rectangles.
#include "platform/gfx/Geometry2D.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

using namespace platform::gfx;

namespace {
// Checks the 2D shape builders by measuring the triangle lists they append to a vector. signedArea
// is half the cross product of two edges, positive for corners in counter-clockwise order with y
// up; totalArea sums it over the list, and covers asks whether a point lies on the inner side of
// all three edges of some triangle. Both need counter-clockwise triangles: a reversed one takes
// its area off the sum and does not count as covering its inside. Expected areas and edges mostly
// come from kBox, which is 200 by 80.
float signedArea(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    glm::vec2 u = b.position - a.position, v = c.position - a.position;
    return 0.5f * (u.x * v.y - u.y * v.x);
}

float totalArea(const std::vector<Vertex2D>& tris) {
    float sum = 0.0f;
    // Writing the bound as i + 2 < size() avoids size() - 2, which would wrap round to a huge
    // number on an empty list.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) sum += signedArea(tris[i], tris[i + 1], tris[i + 2]);
    return sum;
}

// Which side of the centre is covered: does some triangle contain the point?
bool covers(const std::vector<Vertex2D>& tris, glm::vec2 p) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vertex2D q{p, {}, {}};
        float a = signedArea(tris[i], tris[i + 1], q), b = signedArea(tris[i + 1], tris[i + 2], q);
        float c = signedArea(tris[i + 2], tris[i], q);
        // Zero counts as inside, so a point on the edge between two triangles is covered.
        if (a >= 0 && b >= 0 && c >= 0) return true;
    }
    return false;
}

const Rect kBox{100, 50, 200, 80};
}  // namespace

TEST(RadialFill, CoversTheShareOfTheImageAtEveryEighth) {
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f}) {
        for (bool clockwise : {true, false}) {
            std::vector<Vertex2D> v;
            geometry2d::radialFill(v, kBox, kFullUv, glm::vec4(1), amount, clockwise);
            EXPECT_NEAR(totalArea(v), amount * kBox.width * kBox.height, 0.01f) << amount << " " << clockwise;
            // A right total could still hide a reversed triangle made up for by an overlap, so
            // each one is checked; -0.001 leaves room for rounding.
            for (size_t i = 0; i + 2 < v.size(); i += 3) EXPECT_GE(signedArea(v[i], v[i + 1], v[i + 2]), -1e-3f);
        }
    }
}

TEST(RadialFill, StartsAtTheTopAndTurnsClockwise) {
    std::vector<Vertex2D> v;
    geometry2d::radialFill(v, kBox, kFullUv, glm::vec4(1), 0.25f, true);
    glm::vec2 c = kBox.center();
    // The centre is (200, 90), so this point is (220, 110). A quarter turn from the top must reach
    // it and leave the neighbouring quarters free.
    EXPECT_TRUE(covers(v, c + glm::vec2(20, 20)));    // top-right quarter
    EXPECT_FALSE(covers(v, c + glm::vec2(-20, 20)));  // top-left
    EXPECT_FALSE(covers(v, c + glm::vec2(20, -20)));  // bottom-right
    std::vector<Vertex2D> ccw;
    geometry2d::radialFill(ccw, kBox, kFullUv, glm::vec4(1), 0.25f, false);
    EXPECT_TRUE(covers(ccw, c + glm::vec2(-20, 20)));
    EXPECT_FALSE(covers(ccw, c + glm::vec2(20, 20)));
}

TEST(RadialFill, NothingAtZeroAndTheWholeImageAtOne) {
    std::vector<Vertex2D> v;
    geometry2d::radialFill(v, kBox, kFullUv, glm::vec4(1), 0.0f, true);
    EXPECT_TRUE(v.empty());
    // An amount above 1 must count as a full turn: v is still empty here, so the area has to be
    // that of one box, not 1.7 of them.
    geometry2d::radialFill(v, kBox, kFullUv, glm::vec4(1), 1.7f, true);
    EXPECT_NEAR(totalArea(v), kBox.width * kBox.height, 0.01f);
}

TEST(RadialFill, TextureFollowsThePositions) {
    std::vector<Vertex2D> v;
    Rect uv{0.5f, 0.0f, 0.25f, 0.5f};
    geometry2d::radialFill(v, kBox, uv, glm::vec4(1), 0.6f, true);
    for (const Vertex2D& p : v) {
        // Each vertex must keep the same linear map from box to texture, also where the fill is
        // cut off: x = 200, halfway across, has to give u = 0.5 + 0.5 * 0.25 = 0.625.
        EXPECT_NEAR(p.uv.x, uv.x + (p.position.x - kBox.x) / kBox.width * uv.width, 1e-5f);
        EXPECT_NEAR(p.uv.y, uv.y + (p.position.y - kBox.y) / kBox.height * uv.height, 1e-5f);
    }
}

TEST(HorizontalFill, GrowsFromTheLeftWithItsTexture) {
    std::vector<Vertex2D> v;
    geometry2d::horizontalFill(v, kBox, kFullUv, glm::vec4(1), 0.3f);
    ASSERT_EQ(v.size(), 6u);
    float maxX = 0, maxU = 0;
    for (const Vertex2D& p : v) {
        EXPECT_GE(p.position.x, kBox.x);
        maxX = std::max(maxX, p.position.x);
        maxU = std::max(maxU, p.uv.x);
    }
    // 30% of 200 px is 60 px, and u ends at the same share, so the picture is cropped, not
    // squeezed.
    EXPECT_FLOAT_EQ(maxX, kBox.x + 60.0f);
    EXPECT_FLOAT_EQ(maxU, 0.3f);
    EXPECT_NEAR(totalArea(v), 60.0f * 80.0f, 0.01f);
    std::vector<Vertex2D> fromRight;
    geometry2d::horizontalFill(fromRight, kBox, kFullUv, glm::vec4(1), 0.3f, false);
    float minX = 1e9f;
    for (const Vertex2D& p : fromRight) minX = std::min(minX, p.position.x);
    EXPECT_FLOAT_EQ(minX, kBox.right() - 60.0f);
}

TEST(RoundedRect, HasTheAreaOfItsRoundCornersAndStaysInside) {
    std::vector<Vertex2D> v;
    const float r = 20.0f;
    geometry2d::roundedRect(v, kBox, r, glm::vec4(1), kFullUv, 0.0f, 32);
    // The four corner squares cover 4r² and the quarter circles in them πr², so (4 - π) * 400,
    // about 343 of 16000, is cut away. Straight segments fall slightly short of the arc, which the
    // 0.2% tolerance allows for.
    float expected = kBox.width * kBox.height - (4.0f - glm::pi<float>()) * r * r;
    EXPECT_NEAR(totalArea(v), expected, expected * 0.002f);
    for (const Vertex2D& p : v) EXPECT_TRUE(kBox.contains(p.position));
    EXPECT_FALSE(covers(v, {kBox.x + 1, kBox.y + 1}));  // the corner itself is cut away
}

TEST(RoundedRect, TheSoftEdgeFadesOut) {
    std::vector<Vertex2D> v;
    geometry2d::roundedRect(v, kBox, 10.0f, glm::vec4(1, 0, 0, 1), kFullUv, 2.0f);
    int clear = 0;
    for (const Vertex2D& p : v) clear += p.color.a == 0.0f;
    EXPECT_GT(clear, 0);
    // A radius larger than half the height gives a pill, never a shape outside the box.
    std::vector<Vertex2D> pill;
    geometry2d::roundedRect(pill, kBox, 500.0f, glm::vec4(1), kFullUv, 0.0f);
    for (const Vertex2D& p : pill) EXPECT_TRUE(kBox.contains(p.position));
}

TEST(Rectangle, TurnsAroundItsPivot) {
    std::vector<Vertex2D> v;
    geometry2d::rectangle(v, Rect{0, 0, 10, 2}, kFullUv, glm::vec4(1), 90.0f, {0.0f, 0.0f});
    // Turned a quarter counter-clockwise around the bottom-left corner: it now points up.
    for (const Vertex2D& p : v) {
        // The corner (10, 0) turns to (0, 10) and (0, 2) to (-2, 0), so x must be either 0 or -2.
        // The side of -1 on which a vertex lies picks the value it is compared with.
        EXPECT_NEAR(p.position.x, p.position.x > -1.0f ? 0.0f : -2.0f, 1e-4f);
        EXPECT_GE(p.position.y, -1e-4f);
        EXPECT_LE(p.position.y, 10.0f + 1e-4f);
    }
}

TEST(SlicedImage, CornersKeepTheirSizeAndTexture) {
    std::vector<Vertex2D> v;
    // Texture margins of 0.1 (left/right) and 0.2 (bottom/top); screen margins of 10 and 20 px.
    geometry2d::sliced(v, kBox, kFullUv, {10, 20, 10, 20}, {0.1f, 0.2f, 0.1f, 0.2f}, glm::vec4(1));
    // Three by three slices of two triangles, with three vertices each.
    ASSERT_EQ(v.size(), 9u * 6u);
    EXPECT_NEAR(totalArea(v), kBox.width * kBox.height, 0.01f);
    for (const Vertex2D& p : v) {
        // The inner corner of the bottom-left slice: 10 px in, 20 px up, at texture (0.1, 0.2).
        if (p.position == glm::vec2(kBox.x + 10, kBox.y + 20)) {
            EXPECT_EQ(p.uv, glm::vec2(0.1f, 0.2f));
        }
        if (p.position == glm::vec2(kBox.right() - 10, kBox.top() - 20)) {
            EXPECT_NEAR(p.uv.x, 0.9f, 1e-6f);
            EXPECT_NEAR(p.uv.y, 0.8f, 1e-6f);
        }
    }
    std::vector<Vertex2D> tiny;
    // Margins of 10 + 10 px do not fit into 10 px and have to shrink. An area of exactly 100
    // inside the box shows that the slices neither overlap nor stick out.
    geometry2d::sliced(tiny, Rect{0, 0, 10, 10}, kFullUv, {10, 10, 10, 10}, {0.1f, 0.1f, 0.1f, 0.1f}, glm::vec4(1));
    for (const Vertex2D& p : tiny) EXPECT_TRUE((Rect{0, 0, 10, 10}).contains(p.position));
    EXPECT_NEAR(totalArea(tiny), 100.0f, 0.01f);
}
