// Navigation meshes kept for the run: the same ground and settings give the kept mesh, anything
// different bakes its own; a kept mesh stays valid for every scene walking on it, after the scene
// that baked it is gone and after the cache forgets it. Kept meshes written to a file and read
// back are the same meshes, and a damaged file is refused whole.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"

using namespace platform;
using platform::nav::BakeInput;
using platform::nav::NavMeshCache;

namespace {

// A 20 x 20 field with one block on it.
BakeInput field() {
    // Each call builds a new input with equal values, so a test that calls this twice finds the
    // kept mesh only if the cache compares contents. Both triangles are wound so that their
    // normals point up, and walkable[0][2], which several tests move, is the corner at (10, 0,
    // 10).
    BakeInput in;
    const glm::vec3 a(-10, 0, -10), b(10, 0, -10), c(10, 0, 10), d(-10, 0, 10);
    in.walkable = {{a, d, c}, {a, c, b}};
    BakeInput::Obstacle block;
    block.footprint = {{-2, 0, -1}, {2, 0, -1}, {2, 0, 1}, {-2, 0, 1}};
    block.minY = 0.0f;
    block.maxY = 2.0f;
    in.obstacles.push_back(block);
    return in;
}

// The cache is shared by the whole process, so it is emptied around each test. The tests compare
// bakeCount with a value read beforehand, so bakes made earlier do not matter.
class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        NavMeshCache::clear();
    }
    void TearDown() override { NavMeshCache::clear(); }
};

TEST_F(NavMeshCacheTest, TheSameInputIsBakedOnceAndGivesTheKeptMesh) {
    const size_t bakes = NavMeshCache::bakeCount();
    const nav::KeptMesh first = NavMeshCache::get(field());
    ASSERT_TRUE(first.mesh) << first.error;
    EXPECT_GT(first.polygons, 0);
    const nav::KeptMesh again = NavMeshCache::get(field());
    // This compares the pointers: the second call must hand out the very same mesh, not an equal
    // one.
    EXPECT_EQ(again.mesh, first.mesh);
    EXPECT_EQ(again.polygons, first.polygons);
    EXPECT_EQ(NavMeshCache::bakeCount(), bakes + 1);
    EXPECT_EQ(NavMeshCache::size(), 1u);
}

TEST_F(NavMeshCacheTest, AnyDifferenceInGroundObstaclesOrSettingsBakesANewMesh) {
    struct Case {
        const char* what;
        std::function<void(BakeInput&)> change;
    };
    // Each case changes one thing in a fresh field(). If the cache left that value out of its
    // comparison, it would return the base mesh and the case would fail under its own name. A new
    // bake setting needs a case here too.
    const std::vector<Case> cases = {
        {"a ground corner moved", [](BakeInput& in) { in.walkable[0][2].x = 11.0f; }},
        {"the ground raised",
         [](BakeInput& in) {
             // All corners rise together, so the shape seen from above is unchanged and height
             // alone must tell the two grounds apart.
             for (auto& tri : in.walkable)
                 for (auto& v : tri) v.y = 1.0f;
         }},
        {"one more ground triangle",
         [](BakeInput& in) {
             in.walkable.push_back({{{10, 0, -10}, {12, 0, 10}, {10, 0, 10}}});
         }},
        {"the obstacle moved", [](BakeInput& in) { in.obstacles[0].footprint[1].x = 3.0f; }},
        {"the obstacle lower", [](BakeInput& in) { in.obstacles[0].maxY = 1.0f; }},
        {"no obstacle", [](BakeInput& in) { in.obstacles.clear(); }},
        {"agent radius", [](BakeInput& in) { in.agentRadius = 0.6f; }},
        {"agent height", [](BakeInput& in) { in.agentHeight = 1.5f; }},
        {"agent climb", [](BakeInput& in) { in.agentMaxClimb = 0.3f; }},
        {"agent slope", [](BakeInput& in) { in.agentMaxSlope = 30.0f; }},
        {"cell size", [](BakeInput& in) { in.cellSize = 0.2f; }},
        {"cell height", [](BakeInput& in) { in.cellHeight = 0.2f; }},
    };
    // Held through the whole loop, so the base mesh stays alive and no new mesh can turn up at its
    // address.
    const nav::KeptMesh base = NavMeshCache::get(field());
    ASSERT_TRUE(base.mesh);
    for (const Case& c : cases) {
        BakeInput in = field();
        c.change(in);
        const size_t bakes = NavMeshCache::bakeCount();
        const nav::KeptMesh changed = NavMeshCache::get(in);
        ASSERT_TRUE(changed.mesh) << c.what << ": " << changed.error;
        EXPECT_NE(changed.mesh, base.mesh) << c.what;
        EXPECT_EQ(NavMeshCache::bakeCount(), bakes + 1) << c.what;
        EXPECT_EQ(NavMeshCache::get(in).mesh, changed.mesh) << c.what << ": kept too";
        // This lookup also marks the base ground as just used, so the meshes of later cases push
        // out older ones before it.
        EXPECT_EQ(NavMeshCache::get(field()).mesh, base.mesh) << c.what << ": the first ground is still kept";
    }
}

TEST_F(NavMeshCacheTest, MinusZeroIsTheSameGround) {
    const nav::KeptMesh plus = NavMeshCache::get(field());
    BakeInput in = field();
    // 0.0f and -0.0f compare equal but differ in their bits, so an input compared by its raw bytes
    // would be baked a second time here.
    for (auto& tri : in.walkable)
        for (auto& v : tri) v.y = -0.0f;
    EXPECT_EQ(NavMeshCache::get(in).mesh, plus.mesh);
}

TEST_F(NavMeshCacheTest, AFailedBakeIsNotKept) {
    BakeInput tooSmall = field();
    // The triangle has legs of only 0.2 and lies wholly inside the block's footprint (x from -2 to
    // 2, z from -1 to 1), so no walkable ground is left to bake.
    tooSmall.walkable = {{{{0, 0, 0}, {0.2f, 0, 0}, {0, 0, 0.2f}}}};
    const size_t bakes = NavMeshCache::bakeCount();
    const nav::KeptMesh failed = NavMeshCache::get(tooSmall);
    EXPECT_FALSE(failed.mesh);
    EXPECT_FALSE(failed.error.empty());
    // Neither the store nor the count of bakes may change: only a bake that gives a mesh is kept
    // and counted.
    EXPECT_EQ(NavMeshCache::size(), 0u);
    EXPECT_EQ(NavMeshCache::bakeCount(), bakes);
}

TEST_F(NavMeshCacheTest, TheGroundUsedLongestAgoMakesRoomAndTheRestIsKept) {
    // Moving one corner by i makes every i a different ground; i = 0 is field() itself.
    auto ground = [](int i) {
        BakeInput in = field();
        in.walkable[0][2].x = 10.0f + static_cast<float>(i);
        return in;
    };
    // Holding the meshes keeps the one that is pushed out alive, so the new bake of ground 1
    // cannot get its old address and pass for the same mesh.
    std::vector<nav::KeptMesh> kept;
    for (int i = 0; i < static_cast<int>(NavMeshCache::kCapacity); ++i) kept.push_back(NavMeshCache::get(ground(i)));
    NavMeshCache::get(ground(0));  // ground 0 used again: ground 1 is now the oldest
    // This ground must be a new one to push another out, so the test needs a kCapacity of at most
    // 100, and of at least 3 for ground 2 to be among the first.
    NavMeshCache::get(ground(100));
    EXPECT_EQ(NavMeshCache::size(), NavMeshCache::kCapacity);
    const size_t bakes = NavMeshCache::bakeCount();
    // The kept grounds are looked up first: asking for ground 1 bakes it again and so pushes out
    // yet another one.
    EXPECT_EQ(NavMeshCache::get(ground(0)).mesh, kept[0].mesh);
    EXPECT_EQ(NavMeshCache::get(ground(2)).mesh, kept[2].mesh);
    EXPECT_EQ(NavMeshCache::bakeCount(), bakes);
    EXPECT_NE(NavMeshCache::get(ground(1)).mesh, kept[1].mesh);
    EXPECT_EQ(NavMeshCache::bakeCount(), bakes + 1);
}

// The Detour tile data of a mesh, byte for byte.
std::string tileBytes(const dtNavMesh& mesh) {
    // Only the first tile is compared, so this describes the whole mesh only as long as a bake
    // makes a single tile.
    const dtMeshTile* tile = mesh.getTile(0);
    return std::string(reinterpret_cast<const char*>(tile->data), static_cast<size_t>(tile->dataSize));
}

TEST_F(NavMeshCacheTest, MeshesWrittenToAFileAreReadBackAsTheSameMeshes) {
    // The process id in the name keeps test runs going on at the same time from writing to one
    // another's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brambleguard-navmeshes-" + std::to_string(::getpid()));
    BakeInput other = field();
    other.obstacles.clear();
    const nav::KeptMesh a = NavMeshCache::get(field()), b = NavMeshCache::get(other);
    ASSERT_TRUE(NavMeshCache::save(file));
    // Emptied so that the meshes can come only from the file; `a` and `b` keep the baked ones
    // alive for the comparison.
    NavMeshCache::clear();
    ASSERT_EQ(NavMeshCache::load(file), 2u);
    const size_t bakes = NavMeshCache::bakeCount();
    for (const auto& [in, baked] : {std::pair{field(), a}, std::pair{other, b}}) {
        const nav::KeptMesh read = NavMeshCache::get(in);
        ASSERT_TRUE(read.mesh);
        // A different pointer with the same bytes shows that the mesh was rebuilt from the file
        // and was not left over in the cache.
        EXPECT_NE(read.mesh, baked.mesh);
        EXPECT_EQ(tileBytes(*read.mesh), tileBytes(*baked.mesh));
        EXPECT_EQ(read.polygons, baked.polygons);
    }
    EXPECT_EQ(NavMeshCache::bakeCount(), bakes) << "nothing baked: both came from the file";

    // A damaged file is refused whole and says so.
    const std::string good = *files::readWholeFile(file);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    // The tag begins at byte 0 and the count of meshes sits at byte 8. Each copy changes just one
    // of them, so the rest of the file stays as written.
    std::string wrongCount = good;
    wrongCount[8] = 3;  // three meshes announced, two there
    std::string wrongTag = good;
    wrongTag[0] = 'X';
    const std::vector<Damage> damages = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"one byte too many", good + "x"},
        {"a mesh announced that is not there", wrongCount},
        {"not a file of meshes", wrongTag},
    };
    for (const Damage& d : damages) {
        // Starting from an empty cache, a size of 0 afterwards proves that nothing was taken in,
        // not even the intact first mesh of a file cut at its last byte.
        NavMeshCache::clear();
        ASSERT_TRUE(files::writeFileAtomically(file, d.bytes)) << d.what;
        // Drops the lines logged so far, so that the one counted below comes from this load.
        logsink::takeNew();
        EXPECT_EQ(NavMeshCache::load(file), 0u) << d.what;
        EXPECT_EQ(NavMeshCache::size(), 0u) << d.what;
        const auto lines = logsink::takeNew();
        EXPECT_EQ(lines.size(), 1u) << d.what;
    }
    std::filesystem::remove(file);
}

// One battle after another on the same arena, as the game plays them: the second scene bakes
// nothing and its agents walk the kept mesh, also once the first scene and the cache let it go.
TEST_F(NavMeshCacheTest, ALaterSceneOnTheSameGroundWalksOnTheKeptMesh) {
    // The agent belongs to the scene of `rt`, so the returned pointer is good only while that
    // Runtime lives. The step at the end bakes the ground, or finds it kept, and places the agent.
    auto arena = [](Runtime& rt) {
        auto* s = rt.scene().createObject("Arena").addComponent<NavMeshSurface>();
        s->AddGround({0, 0, 0}, {20, 0, 20});
        s->AddObstacle({0, 1, 0}, {8, 2, 1});
        GameObject& walker = rt.scene().createObject("walker");
        walker.transform().setPosition({0, 0, -5});
        auto* a = walker.addComponent<NavMeshAgent>();
        a->speed = 4.0f;
        rt.step();
        return a;
    };
    auto walk = [](Runtime& rt, NavMeshAgent& a) {
        EXPECT_TRUE(a.setDestination({0, 0, 5}));
        // The way around the wall is about 13.5 long, and 8 seconds at speed 4 would cover 32,
        // which leaves ample time to slow down and arrive.
        rt.runFor(8.0);
        return glm::distance(a.transform().position(), glm::vec3(0, 0, 5));
    };
    const size_t bakes = NavMeshCache::bakeCount();
    std::optional<float> firstAround;
    {
        // The block ends the first Runtime, and its scene with it, before the second one starts.
        Runtime first;
        NavMeshAgent* a = arena(first);
        firstAround = NavigationSystem::of(first)->pathLength({0, 0, -5}, {0, 0, 5});
        EXPECT_LT(walk(first, *a), 0.3f);
    }
    EXPECT_EQ(NavMeshCache::bakeCount(), bakes + 1);

    Runtime second;
    NavMeshAgent* a = arena(second);
    EXPECT_EQ(NavMeshCache::bakeCount(), bakes + 1) << "the same arena is not baked again";
    // Compared exactly, without a tolerance, because the same mesh must give the same path.
    EXPECT_EQ(NavigationSystem::of(second)->pathLength({0, 0, -5}, {0, 0, 5}), firstAround);
    // From here on the scene alone holds the mesh; the walk that follows would run on freed memory
    // if the cache were its sole owner.
    NavMeshCache::clear();
    ASSERT_TRUE(a->isOnNavMesh());
    EXPECT_LT(walk(second, *a), 0.3f) << "the mesh stays valid while the scene walks on it";
}

}  // namespace
