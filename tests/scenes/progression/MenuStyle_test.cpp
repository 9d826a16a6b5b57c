// The menu's button colours carry their words readably: white on ember, sky, leaf, stone and the
// offers' blue, dark ink on gold, all at 4.5 : 1 or better.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "scenes/menu/MenuStyle.h"
#include "support/Contrast.h"

namespace {

namespace st = scenes::style;
using testing_support::contrast;

TEST(MenuStyle, ButtonColoursCarryTheirWordsAtFourAndAHalfToOne) {
    const glm::vec3 white(1.0f);
    const struct {
        const char* name;
        glm::vec3 back, words;
    } cases[] = {{"ember", st::ember(), white},
                 {"sky", st::sky(), white},
                 {"leaf", st::leaf(), white},
                 {"stone", st::stone(), white},
                 {"offers", st::offerBlue(), white},
                 {"gold", st::gold(), st::ink()},
                 {"panel text", st::night(), st::parchment()}};
    for (const auto& c : cases) EXPECT_GE(contrast(c.back, c.words), 4.5f) << c.name;
}

}  // namespace
