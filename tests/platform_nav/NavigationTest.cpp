// Agents on a baked arena: walking around an obstacle, stopping at the stopping distance,
// remaining distance, crowds, moves by game code, and agents without a mesh under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"

using namespace platform;

namespace {

// Counts lines, not occurrences: a line holding `part` twice counts once.
size_t linesContaining(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Each test gets its own Runtime. The helpers only set up objects; nothing is baked or placed
// until the first rt.step(), so a test has to step before it asks for the mesh.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        // Throws away lines left by earlier tests, so that the counts of logged lines start at
        // zero.
        logsink::takeNew();
    }
    // A 20 x 20 arena with a wall across its middle (x from -4 to 4, z from -0.5 to 0.5).
    NavMeshSurface& arena(bool withWall = true) {
        GameObject& go = rt.scene().createObject("Arena");
        auto* s = go.addComponent<NavMeshSurface>();
        s->AddGround({0, 0, 0}, {20, 0, 20});
        // The arguments are centre and size, so the wall stands on the ground and reaches from y =
        // 0 to y = 2.
        if (withWall) s->AddObstacle({0, 1, 0}, {8, 2, 1});
        return *s;
    }
    NavMeshAgent& agent(const std::string& name, glm::vec3 at) {
        GameObject& go = rt.scene().createObject(name);
        // The position is set before the agent is added, so the agent starts out there and not at
        // the origin.
        go.transform().setPosition(at);
        return *go.addComponent<NavMeshAgent>();
    }
    Runtime rt;
};

TEST_F(NavigationTest, BakesTheArenaInStart) {
    NavMeshSurface& s = arena();
    EXPECT_FALSE(s.baked());
    rt.step();
    EXPECT_TRUE(s.baked());
    EXPECT_GT(s.polygonCount(), 0);
    auto nav = NavigationSystem::of(rt);
    // The wall and the agent's clearance around it are cut out of the mesh.
    auto inWall = nav->samplePosition({0, 0, 0}, 0.1f);
    // The nearest wall face is 0.5 away from the centre, so a search radius of 0.1 cannot reach
    // any ground outside.
    EXPECT_FALSE(inWall.has_value());
    ASSERT_TRUE(nav->samplePosition({0, 0, 5}, 0.1f).has_value());
    // The way from one side of the wall to the other goes around it.
    auto around = nav->pathLength({0, 0, -5}, {0, 0, 5});
    ASSERT_TRUE(around.has_value());
    // With a clearance of 0.5 the path must get out to about x = 4.5. Each half is then about
    // sqrt(4.5² + 5²) = 6.73, together 13.45, and 0.5 is allowed for the coarseness of the mesh.
    // Straight through the wall it would be 10.
    EXPECT_GT(*around, 2.0f * std::sqrt(4.5f * 4.5f + 5.0f * 5.0f) - 0.5f);
}

TEST_F(NavigationTest, AgentWalksAroundTheWallAndStopsWithinStoppingDistance) {
    arena();
    NavMeshAgent& a = agent("walker", {0, 0, -5});
    a.speed = 4.0f;
    a.stoppingDistance = 0.5f;
    rt.step();  // bake and place
    ASSERT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.setDestination({0, 0, 5}));
    EXPECT_NEAR(a.remainingDistance(), 10.0f, 0.05f);  // straight line until the path is planned
    // This step plans the path, so the remaining distance jumps from the straight 10 to the length
    // of the way around.
    rt.step();
    const float first = a.remainingDistance();
    EXPECT_GT(first, 12.0f);  // the path goes around the wall

    float last = first;
    int increases = 0;
    bool crossedWall = false;
    // The distance is looked at once in 60 steps, but the wall at every step: at speed 4 the agent
    // could pass through its thickness of 1 in about 15 steps and slip between two looks a second
    // apart.
    for (int second = 0; second < 12; ++second) {
        for (int f = 0; f < 60; ++f) {
            rt.step();
            const glm::vec3 p = a.transform().position();
            if (std::abs(p.x) < 4.0f && std::abs(p.z) < 0.5f) crossedWall = true;
        }
        const float now = a.remainingDistance();
        // The small margin lets rounding pass; a real increase would mean that the agent had
        // strayed or taken a longer way.
        if (now > last + 1e-3f) ++increases;
        last = now;
    }
    EXPECT_FALSE(crossedWall);
    EXPECT_EQ(increases, 0);
    EXPECT_LE(a.remainingDistance(), 0.5f + 0.05f);
    const float fromGoal = glm::distance(a.transform().position(), glm::vec3(0, 0, 5));
    // The lower bound matters as much as the upper: an agent that ignored stoppingDistance would
    // walk right up to the goal.
    EXPECT_GE(fromGoal, 0.4f);
    EXPECT_LE(fromGoal, 0.6f);
    EXPECT_LT(glm::length(a.velocity()), 0.05f);
}

TEST_F(NavigationTest, AgentFacesWhereItWalks) {
    arena(false);
    NavMeshAgent& a = agent("walker", {-6, 0, 3});
    // A high turning speed, so that the turn is finished well within the one second that follows.
    a.angularSpeed = 720.0f;
    rt.step();
    a.setDestination({6, 0, 3});
    rt.runFor(1.0);
    // More than 0.95 along x means facing within about 18 degrees of the walking direction.
    EXPECT_GT(a.transform().forward().x, 0.95f);
    EXPECT_NEAR(a.transform().position().z, 3.0f, 0.1f);
    EXPECT_GT(a.velocity().x, 1.0f);
}

TEST_F(NavigationTest, TwoAgentsCrossingKeepApart) {
    arena(false);
    NavMeshAgent& a = agent("a", {-6, 0, 5});
    NavMeshAgent& b = agent("b", {6, 0, 5});
    rt.step();
    // Each is sent to where the other started, along the same line z = 5, so they meet head-on and
    // have to step aside.
    a.setDestination({6, 0, 5});
    b.setDestination({-6, 0, 5});
    float closest = 1e9f;
    for (int f = 0; f < 60 * 10; ++f) {
        rt.step();
        // Taken at every step, because the moment of passing is short.
        closest = std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
    }
    EXPECT_GT(closest, 0.8f);  // radii 0.5 each: they may brush, not pass through each other
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(6, 0, 5)), 0.3f);
    EXPECT_LT(glm::distance(b.transform().position(), glm::vec3(-6, 0, 5)), 0.3f);
}

TEST_F(NavigationTest, DestinationSetBeforeTheBakeIsFollowedOnceBaked) {
    NavMeshAgent& a = agent("early", {-5, 0, -5});
    // The call returns false because there is no mesh yet, but the destination is remembered,
    // which hasPath shows.
    EXPECT_FALSE(a.setDestination({5, 0, -5}));
    EXPECT_TRUE(a.hasPath());
    // The ground is added before the first step, so the agent never goes through a frame without a
    // mesh and has nothing to complain about in the log.
    arena();
    rt.runFor(5.0);
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(5, 0, -5)), 0.3f);
    EXPECT_EQ(linesContaining(logsink::takeNew(), "early"), 0u);
}

TEST_F(NavigationTest, WithoutAMeshTheAgentStaysPutAndLogsOnce) {
    NavMeshAgent& a = agent("lost", {1, 0, 1});
    EXPECT_FALSE(a.setDestination({5, 0, 5}));
    rt.runFor(1.0);
    EXPECT_EQ(a.transform().position(), glm::vec3(1, 0, 1));
    EXPECT_FALSE(a.isOnNavMesh());
    // Without a path the distance is the straight line, here sqrt(4² + 4²), about 5.66.
    EXPECT_NEAR(a.remainingDistance(), glm::distance(glm::vec3(1, 0, 1), glm::vec3(5, 0, 5)), 1e-4f);
    EXPECT_EQ(linesContaining(logsink::takeNew(), "NavMeshAgent 'lost': no navigation mesh"), 1u);
}

TEST_F(NavigationTest, OffTheMeshTheAgentStaysPutAndLogsOnce) {
    arena();
    NavMeshAgent& a = agent("stray", {60, 0, 60});
    rt.runFor(1.0);
    // The destination comes after the first second, so the single line counted below covers both
    // seconds: a new destination must not bring the message back.
    a.setDestination({0, 0, 5});
    rt.runFor(1.0);
    EXPECT_EQ(a.transform().position(), glm::vec3(60, 0, 60));
    EXPECT_EQ(linesContaining(logsink::takeNew(), "NavMeshAgent 'stray' is not close enough"), 1u);
    // Carried back onto the ground by game code, it is placed and walks.
    a.transform().setPosition({5, 0, 5});
    // No destination is set again: the one given while the agent was off the mesh was remembered
    // and is followed now.
    rt.runFor(3.0);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(0, 0, 5)), 0.3f);
}

TEST_F(NavigationTest, MovingTheTransformMovesTheAgent) {
    arena(false);
    NavMeshAgent& a = agent("walker", {-5, 0, -5});
    rt.step();
    // The agent has to take over a position it did not set itself; otherwise the next step would
    // put the object back at its old place.
    a.transform().setPosition({4, 0, 4});
    rt.step();
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(4, 0, 4)), 0.05f);
    EXPECT_TRUE(a.warp({-2, 0, 7}));
    EXPECT_FALSE(a.hasPath());
    rt.step();
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(-2, 0, 7)), 0.05f);
}

TEST_F(NavigationTest, StoppedOrZeroSpeedAgentsHoldTheirGround) {
    arena(false);
    NavMeshAgent& a = agent("a", {-6, 0, 6});
    NavMeshAgent& b = agent("b", {-6, 0, -6});
    rt.step();
    a.setDestination({6, 0, 6});
    b.setDestination({6, 0, -6});
    // Both agents have a destination and are held in different ways: `a` by the stop flag, `b` by
    // having no speed.
    a.isStopped = true;
    b.speed = 0.0f;
    rt.runFor(2.0);
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(-6, 0, 6)), 0.05f);
    EXPECT_LT(glm::distance(b.transform().position(), glm::vec3(-6, 0, -6)), 0.05f);
    a.isStopped = false;
    rt.runFor(1.0);
    // The flag only pauses: the destination is still there, and one second is enough to cover more
    // than 2 of the 12 units.
    EXPECT_GT(a.transform().position().x, -4.0f);
}

TEST_F(NavigationTest, AgentRemovedWithItsObjectLeavesTheCrowd) {
    arena(false);
    NavMeshAgent& a = agent("a", {0, 0, 6});
    agent("b", {2, 0, 6});
    rt.step();
    auto nav = NavigationSystem::of(rt);
    EXPECT_EQ(nav->activeAgentCount(), 2);
    Destroy(&a.gameObject());
    // The count is read after a step, by which time the object and its agent are gone. `a` must
    // not be used from here on.
    rt.step();
    EXPECT_EQ(nav->activeAgentCount(), 1);
    // One more step runs the crowd with the agent gone, so that a leftover reference to it would
    // have a chance to show.
    rt.step();
}

TEST_F(NavigationTest, BakeWithoutGroundFailsAndSaysWhy) {
    GameObject& go = rt.scene().createObject("Empty");
    auto* s = go.addComponent<NavMeshSurface>();
    // Baking is left to the direct call below, which works without any step, so that one failure
    // gives exactly one line.
    s->bakeOnStart = false;
    EXPECT_FALSE(s->bake());
    EXPECT_EQ(linesContaining(logsink::takeNew(), "NavMeshSurface 'Empty' was not baked: there is no walkable ground"),
              1u);
}

}  // namespace
