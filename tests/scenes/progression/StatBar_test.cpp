// A statistic's bar: nothing is an empty bar (no sliver drawn), a little shows at least a sliver,
// and the bar's share follows the value up to the top.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "scenes/menu/MenuWidgets.h"
#include "support/HeadlessGame.h"

namespace {

TEST(StatBar, NothingIsAnEmptyBarAndALittleIsASliver) {
    testing_support::HeadlessGame g("");
    g.runtime->loadSceneNow("Main Menu");
    platform::GameObject& canvas = platform::ui::makeCanvas(g.scene(), "StatCanvas");
    const scenes::StatRow row =
        scenes::makeStatRow(canvas, "Test", platform::ui::Placement{{0.5f, 0.5f}, {0, 0}, {640, 62}}, "Health",
                            platform::ui::rgb(0x6CC46A));
    ASSERT_NE(row.fill, nullptr);
    const struct {
        int value, top;
        bool drawn;
        float share;
    } cases[] = {{0, 200, false, 0.0f},  {-5, 200, false, 0.0f}, {1, 200, true, 0.04f},
                 {100, 200, true, 0.5f}, {400, 200, true, 1.0f}, {3, 0, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.top));
        row.show(c.value, c.top);
        EXPECT_EQ(row.fill->enabled(), c.drawn);
        EXPECT_NEAR(row.fill->getComponent<platform::ui::RectTransform>()->sizeDelta.x, row.fullWidth * c.share, 0.01f);
    }
}

}  // namespace
