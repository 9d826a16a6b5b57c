/*
 * Checks that integer addition stops at INT_MAX or INT_MIN instead of overflowing, in both operand
 * orders and at compile time.
 */
#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SaturatingAdd, HoldsAtTheLimitsAndAddsExactlyWithin) {
    const struct {
        int a, b, sum;
    } cases[] = {
        {2, 3, 5},
        {-7, 4, -3},
        {INT_MAX - 259, 259, INT_MAX},
        {INT_MAX, 259, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 1, -2, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, INT_MIN, -1},
        {INT_MAX, -1, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(platform::saturatingAdd(c.b, c.a), c.sum) << c.b << " + " << c.a;
    }
    // A constant expression may not contain signed overflow, so this compiles only if the limit is
    // found without overflowing.
    static_assert(platform::saturatingAdd(INT_MAX, 1) == INT_MAX);
}
