// The random sequence's position: taken anywhere, whatever mix of ranges drew from it, and put
// back after other numbers were drawn, the very same numbers follow.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"

using platform::Random;

namespace {

std::vector<float> nextNumbers() {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 7)));  // may take more than one raw number
        out.push_back(Random::Range(-1.0f, 1.0f));
    }
    return out;
}

TEST(RandomPosition, PutBackTheSameNumbersFollow) {
    Random::InitState(11);
    EXPECT_EQ(Random::seed(), 11u);
    EXPECT_EQ(Random::drawn(), 0u);
    for (int i = 0; i < 500; ++i) Random::Range(0, 3);
    const uint64_t drawn = Random::drawn();
    EXPECT_GE(drawn, 500u);
    const std::vector<float> first = nextNumbers();
    for (int i = 0; i < 77; ++i) Random::value();
    Random::InitState(12);  // even from another seed
    Random::InitState(11, drawn);
    EXPECT_EQ(Random::drawn(), drawn);
    EXPECT_EQ(nextNumbers(), first);
}

}  // namespace
