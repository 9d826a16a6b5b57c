// Ray casts against named layers, from a camera through a screen point, and overlap tests.
#include "PhysicsFixture.h"

#include "platform/gfx/CameraMath.h"

using namespace platform;
using namespace battlekit_test;

// Three unit boxes stand along z, with their near faces at 1.5 (sensor), 4.5 (near) and 9.5 (far).
// From z = -5 that makes the distances 6.5, 9.5 and 14.5 used in the cases below. The sensor is
// given no layer here and is found through the default mask.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground = LayerMask::Register("Ground");
        building = LayerMask::Register("Building");
        box("near", {0, 0, 5}, glm::vec3(1.0f), Body::None).setLayer(building);
        box("far", {0, 0, 10}, glm::vec3(1.0f), Body::None).setLayer(ground);
        box("sensor", {0, 0, 2}, glm::vec3(1.0f), Body::None, /*trigger=*/true);
    }
    int ground = -1, building = -1;
};

struct RayCase {
    const char* label;
    std::vector<std::string> layers;  // empty: the default layers
    bool hitTriggers;
    float maxDistance;
    const char* expected;  // "" = no hit
    // Not read when no hit is expected.
    float distance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, NearestHitAmongTheMaskedLayers) {
    const RayCase& c = GetParam();
    int mask = LayerMask::DefaultRaycastLayers;
    if (!c.layers.empty()) {
        // Starting from zero matters: an unknown name adds no bit, so the mask stays empty and the
        // ray must miss instead of falling back to the default layers.
        mask = 0;
        for (const auto& l : c.layers) mask |= LayerMask::GetMask({l});
    }
    // The direction has length 2, yet distances are expected in world units: the sensor is 6.5
    // away, not 3.25.
    auto hit = Physics::Raycast(glm::vec3(0, 0, -5), glm::vec3(0, 0, 2), c.maxDistance, mask, c.hitTriggers);
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit.has_value()) << c.label;
        return;
    }
    ASSERT_TRUE(hit.has_value()) << c.label;
    EXPECT_EQ(hit->gameObject()->name(), c.expected) << c.label;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.label;
    EXPECT_NEAR(hit->point.z, -5.0f + c.distance, 1e-3f) << c.label;
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, RaycastCases,
    ::testing::Values(RayCase{"default layers meet the trigger first", {}, true, Physics::kInfinity, "sensor", 6.5f},
                      RayCase{"triggers skipped", {}, false, Physics::kInfinity, "near", 9.5f},
                      RayCase{"ground only", {"Ground"}, true, Physics::kInfinity, "far", 14.5f},
                      RayCase{"building and ground", {"Ground", "Building"}, true, Physics::kInfinity, "near", 9.5f},
                      RayCase{"too short", {"Ground"}, true, 14.0f, "", 0.0f},
                      RayCase{"unknown layer selects nothing", {"Nowhere"}, true, Physics::kInfinity, "", 0.0f}));

TEST_F(RaycastTest, SeesCollidersMadeThisFrameWhereTheyStandNow) {
    // No step runs in this test, so the query itself has to pick up both the new box and its later
    // move. At the origin its face at z = -0.5 is hit first; raised to y = 3 it begins at y = 2.5
    // and the ray passes beneath.
    GameObject& late = box("late", {0, 0, 0}, glm::vec3(1.0f), Body::None);
    auto hit =
        Physics::Raycast(glm::vec3(0, 0, -5), glm::vec3(0, 0, 1), 100.0f, LayerMask::DefaultRaycastLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), &late);
    late.transform().setPosition({0, 3, 0});
    hit = Physics::Raycast(glm::vec3(0, 0, -5), glm::vec3(0, 0, 1), 100.0f, LayerMask::DefaultRaycastLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "near");
}

TEST_F(RaycastTest, ZeroDirectionHitsNothing) { EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, -5), glm::vec3(0.0f))); }

TEST_F(RaycastTest, FromTheCameraThroughAScreenPoint) {
    // A camera above the arena looking straight down; the middle of the screen is over "far".
    gfx::CameraSetup cam;
    // Pitched by 90 degrees at the x and z of "far", so the centre ray meets the top face of that
    // box at y = 0.5.
    cam.position = {0, 20, 10};
    cam.rotation = glm::quat(glm::radians(glm::vec3(90, 0, 0)));
    const glm::vec2 screen(1200, 540);
    auto hit =
        Physics::RaycastFromScreen(cam, screen * 0.5f, screen, Physics::kInfinity, LayerMask::GetMask({"Ground"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "far");
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    // Far to the side nothing is under the pointer.
    EXPECT_FALSE(Physics::RaycastFromScreen(cam, {5, 5}, screen, Physics::kInfinity, LayerMask::GetMask({"Ground"})));
}

TEST_F(RaycastTest, OverlapSphereFindsTheCollidersItTouches) {
    // The sphere spans z = 2.3 to 4.7, reaching 0.2 into the sensor, which ends at 2.5, and 0.2
    // into "near", which begins at 4.5.
    auto found = Physics::OverlapSphere({0, 0, 3.5f}, 1.2f);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "sensor"}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.5f}, 1.2f, LayerMask::Everything, false).size(), 1u);
}

TEST(PhysicsWithoutWorld, QueriesAnswerNothing) {
    Runtime rt;
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), glm::vec3(0, 0, 1)));
    EXPECT_TRUE(Physics::OverlapSphere(glm::vec3(0.0f), 1.0f).empty());
}

TEST(Layers, NamesAndMasks) {
    // The layer table is shared and this test has no fixture to restore it, so it resets the table
    // at both ends.
    LayerMask::ResetToBuiltIn();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Unit"), -1);
    EXPECT_TRUE(LayerMask::Define(9, "Unit"));
    // Registering a name that is already defined gives back its layer, 9, and takes no new one.
    EXPECT_EQ(LayerMask::Register("Unit"), 9);
    EXPECT_FALSE(LayerMask::Define(10, "Unit"));   // a name belongs to one layer
    EXPECT_FALSE(LayerMask::Define(32, "Other"));  // out of range
    // An unknown name adds no bit, so the mask is 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Unit", "Nope"}), (1 << 0) | (1 << 9));
    EXPECT_EQ(LayerMask::LayerToName(9), "Unit");
    LayerMask::ResetToBuiltIn();
    EXPECT_EQ(LayerMask::NameToLayer("Unit"), -1);
}
