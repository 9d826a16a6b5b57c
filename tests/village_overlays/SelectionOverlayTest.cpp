// The selection overlay: the same arrows and labels on screen for every footprint, the grid over
// the whole footprint, hidden until a drag, and its picture chosen by the exact green or red.
#include "OverlayFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kWall = 7666;        // 1 x 1
constexpr int kGoldMine = 3265;    // 3 x 3
constexpr int kTownCenter = 2496;  // 4 x 4

class SelectionOverlayTest : public OverlayFixture {
protected:
    BaseItemSelectionUIScript& select(BaseItemScript& item) {
        manager().selection().onItemTap(CameraEvent{{}, &item});
        run(0.05);
        BaseItemSelectionUIScript* overlay = ui(item).selectionUIInstance.get();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
};

TEST_F(SelectionOverlayTest, ArrowsAndLabelsKeepTheirScreenSizeAndTheGridCoversTheFootprint) {
    BaseItemScript& small = add(kWall, 2, 2);
    BaseItemSelectionUIScript& one = select(small);
    const std::vector<platform::Ref<platform::GameObject>> oneArrows{one.ArrowTop, one.ArrowBottom, one.ArrowLeft,
                                                                     one.ArrowRight};
    std::vector<glm::vec2> arrowSizes;
    for (const auto& arrow : oneArrows) {
        arrowSizes.push_back(onScreen(*arrow->getComponent<village_overlays::OverlayQuad>()).size());
    }
    const int nameFont = one.NameLabel->label()->fontSize;

    for (int kind : {kGoldMine, kTownCenter}) {
        SCOPED_TRACE(kind);
        manager().selection().onTapGround(CameraEvent{});
        BaseItemScript& big = add(kind, 4, 4);
        BaseItemSelectionUIScript& many = select(big);
        const float s = big.GetSize().x;
        ASSERT_GT(s, 2.0f);
        const std::vector<platform::Ref<platform::GameObject>> arrows{many.ArrowTop, many.ArrowBottom, many.ArrowLeft,
                                                                      many.ArrowRight};
        for (size_t i = 0; i < arrows.size(); ++i) {
            const glm::vec2 size = onScreen(*arrows[i]->getComponent<village_overlays::OverlayQuad>()).size();
            EXPECT_NEAR(size.x, arrowSizes[i].x, 0.01f);
            EXPECT_NEAR(size.y, arrowSizes[i].y, 0.01f);
        }
        EXPECT_NEAR(many.ItemInfoContainer->transform().lossyScale().x, 1.0f, 1e-5f);
        EXPECT_EQ(many.NameLabel->label()->fontSize, nameFont);

        // The grid lies on the footprint's s x s cells, one picture tile per cell.
        many.ShowGrid(true);
        run(0.02);
        const auto [lo, hi] = inWorld(*many.Grid);
        EXPECT_NEAR(lo.x, 4.0f, 1e-4f);
        EXPECT_NEAR(lo.z, 4.0f, 1e-4f);
        EXPECT_NEAR(hi.x, 4.0f + s, 1e-4f);
        EXPECT_NEAR(hi.z, 4.0f + s, 1e-4f);
        EXPECT_EQ(many.Grid->tiles, glm::vec2(s));
    }
}

TEST_F(SelectionOverlayTest, TheLabelsNameTheKindAtLevelOneAboveTheTopArrow) {
    BaseItemScript& mine = add(kGoldMine);
    BaseItemSelectionUIScript& overlay = select(mine);
    for (const auto* label : {&overlay.NameLabel, &overlay.NameLabelShadow}) EXPECT_EQ((*label)->text(), "Gold Mine");
    for (const auto* label : {&overlay.LevelLabel, &overlay.LevelLabelShadow}) EXPECT_EQ((*label)->text(), "Level 1");
    EXPECT_EQ(overlay.NameLabel->label()->text(), "Gold Mine");

    // Screen y grows upward: the level sits over the top arrow's tip, the name over the level.
    const float arrowTop = onScreen(*overlay.ArrowTop->getComponent<village_overlays::OverlayQuad>()).max.y;
    const auto* level = overlay.LevelLabel->label()->rectTransform();
    const auto* name = overlay.NameLabel->label()->rectTransform();
    EXPECT_GT(level->screenRect().min.y, arrowTop);
    EXPECT_GT(name->screenRect().min.y, level->screenRect().min.y);
    // Each shadow is behind its label: made before it on the canvas, offset down and right.
    const auto* shadow = overlay.NameLabelShadow->label()->rectTransform();
    EXPECT_LT(shadow->gameObject().transform().siblingIndex(), name->gameObject().transform().siblingIndex());
    EXPECT_GT(shadow->screenRect().min.x, name->screenRect().min.x);
    EXPECT_LT(shadow->screenRect().min.y, name->screenRect().min.y);
    // Both lie on a dark plate that lets taps through to the village.
    const platform::ui::Image* plate = overlay.NameLabelShadow->plateImage();
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->raycastTarget);
    EXPECT_LT(plate->gameObject().transform().siblingIndex(), shadow->gameObject().transform().siblingIndex());
    EXPECT_TRUE(plate->rectTransform()->screenRect().contains(name->screenRect().center()));
    EXPECT_GE(overlay.NameLabel->label()->fontSize, 28);
    EXPECT_GE(overlay.LevelLabel->label()->fontSize, 28);
}

TEST_F(SelectionOverlayTest, TheGridIsHiddenUntilADragAndTakesOnlyExactGreenOrRed) {
    BaseItemScript& mine = add(kGoldMine, 2, 2);
    BaseItemSelectionUIScript& overlay = select(mine);
    EXPECT_FALSE(overlay.Grid->gameObject().activeSelf());

    manager().selection().onItemDragStart(CameraEvent{glm::vec3(3.0f, 0.0f, 3.0f), &mine});
    EXPECT_TRUE(overlay.Grid->gameObject().activeSelf());

    struct Case {
        glm::vec4 color;
        const char* picture;  // shown after it
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, "village/ui/grid_red.png"},
        {{0.0f, 1.0f, 0.0f, 0.5f}, "village/ui/grid_red.png"},  // not opaque: no change
        {{0.0f, 1.0f, 0.0f, 1.0f}, "village/ui/grid_green.png"},
        {{0.0f, 0.9f, 0.0f, 1.0f}, "village/ui/grid_green.png"},
        {{1.0f, 0.0f, 0.0f, 1.0f}, "village/ui/grid_red.png"},
        {{1.0f, 1.0f, 1.0f, 1.0f}, "village/ui/grid_red.png"},
    };
    for (const Case& c : cases) {
        ui(mine).SetSelectionGridColor(c.color);
        EXPECT_EQ(overlay.gridPicture(), c.picture);
    }

    // A drag onto a free place and back to where the item stood ends with the grid hidden.
    manager().selection().onItemDrag(CameraEvent{glm::vec3(6.0f, 0.0f, 3.0f), &mine});
    EXPECT_EQ(overlay.gridPicture(), "village/ui/grid_green.png");
    manager().selection().onItemDragStop(CameraEvent{glm::vec3(6.0f, 0.0f, 3.0f), &mine});
    EXPECT_FALSE(overlay.Grid->gameObject().activeSelf());
}

TEST_F(SelectionOverlayTest, ShownOnceAndGoneWithTheDeselection) {
    BaseItemScript& mine = add(kGoldMine);
    BaseItemSelectionUIScript& first = select(mine);
    ui(mine).ShowSelectionUI(true);
    EXPECT_EQ(ui(mine).selectionUIInstance.get(), &first);

    const platform::Ref<platform::GameObject> shown(&first.gameObject());
    manager().selection().onTapGround(CameraEvent{});
    EXPECT_FALSE(ui(mine).selectionUIInstance);
    run(0.02);
    EXPECT_FALSE(shown);
    EXPECT_EQ(runtime->scene().find("NameLabel"), nullptr);  // the labels on the canvas went with it
    ui(mine).ShowSelectionUI(false);                         // none shown: nothing happens
}

}  // namespace
