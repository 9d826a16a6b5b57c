// An agent's heading, kept with the direction it came from, is always the very angle std::atan2
// gives for the direction asked about: a direction that differs only in the sign of a zero
// turns the other way round (pi against -pi), so no two of them may share a kept heading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/nav/NavMeshAgent.h"

namespace {

using Heading = platform::NavMeshAgent::Heading;

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

TEST(AgentHeadingTest, EachDirectionInTurnGetsTheAngleOfItsOwn) {
    struct Direction {
        float x, z;
    };
    // Asked in this order, each after the one before: repeats, a sign of zero, tiny changes.
    const Direction asked[] = {{0.0f, -1.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}, {-0.0f, -1.0f},
                               {0.0f, -1.0f}, {1.0f, 1.0f},  {1.0f, 1.0f},   {1.0f, std::nextafter(1.0f, 2.0f)},
                               {0.0f, 0.0f},  {-0.0f, 0.0f}, {0.0f, -0.0f},  {-3.0f, 0.5f}};
    Heading heading;
    for (const Direction& d : asked) {
        const float got = heading.of(d.x, d.z);
        EXPECT_TRUE(sameBits(got, std::atan2(d.x, d.z))) << "(" << d.x << ", " << d.z << "): " << got;
    }
}

}  // namespace
