// Taps and the two-gesture item drag: which release gives which event, in which order, and when
// a press on an item pans the view instead.
#include "support/VillageCameraFixture.h"

namespace village_ui_test {
namespace {

using Events = std::vector<std::string>;

class Gestures : public CameraFixture {};

TEST_F(Gestures, TheFixtureCameraLooksDownOnTheVillage) {
    EXPECT_LT(camera->transform().forward().y, -0.5f);
    EXPECT_NEAR(glm::distance(manager->TryGetRaycastHitBaseGround(screenOf(kCentre)), kCentre), 0.0f, 1e-3f);
    EXPECT_EQ(manager->TryGetRaycastHitBaseItem(screenOf(footprintCentre(house))), house);
}

// A release over an item selects it; a release over the ground (or over a collider that carries
// no item) taps the ground and forgets the selection in the same frame, never both.
TEST_F(Gestures, EveryPlainReleaseIsAnItemTapOrAGroundTap) {
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        useMouse = mouse;
        events.clear();
        tap(screenOf(footprintCentre(house)));
        EXPECT_EQ(events, Events{"tap House"});
        EXPECT_TRUE(manager->isTappedBaseItem());
        EXPECT_EQ(manager->selectedBaseItem(), house);

        const glm::vec3 ground = kCentre + glm::vec3(3.0f, 0.0f, 4.0f);
        tap(screenOf(ground));
        EXPECT_EQ(events, (Events{"tap House", "ground"}));
        EXPECT_NEAR(glm::distance(records.back().point, ground), 0.0f, 1e-2f);
        EXPECT_FALSE(manager->isTappedBaseItem());
        EXPECT_EQ(manager->selectedBaseItem(), nullptr);

        tap(screenOf(glm::vec3(19.0f, 0.0f, 27.0f)));  // the rock has no item component
        EXPECT_EQ(events, (Events{"tap House", "ground", "ground"}));
    }
}

TEST_F(Gestures, TheRecordsCarryTheItemOrTheGroundPoint) {
    tap(screenOf(footprintCentre(tree)));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].point, glm::vec3(0.0f));
    EXPECT_EQ(records[0].baseItem.get(), tree);
    tap(screenOf(kCentre));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[1].baseItem);
}

// Handlers run in the order they were added; an event without handlers is skipped.
TEST_F(Gestures, HandlersRunInTheOrderAdded) {
    manager->OnTapGround.push_back([this](const CameraEvent&) { events.push_back("second"); });
    manager->OnItemTap.clear();
    tap(screenOf(footprintCentre(house)));
    tap(screenOf(kCentre));
    EXPECT_EQ(events, (Events{"ground", "second"}));
}

TEST_F(Gestures, AReleaseOverTheUiGivesNoEvent) {
    const glm::vec2 at = screenOf(footprintCentre(house));
    buttonAt("ShopButton", at);
    tap(at);
    tap(screenOf(kCentre));
    tap(at);
    EXPECT_EQ(events, Events{"ground"});
    EXPECT_EQ(manager->selectedBaseItem(), nullptr);
}

// Select, then press on the selected item: below the move distance nothing is dragged; from it
// on, the start and the first drag come in the same frame; back within the distance no drag is
// raised but the drag goes on; the release stops it and taps nothing.
TEST_F(Gestures, TheSelectedItemIsDraggedOnceThePressHasMovedTheDistance) {
    const glm::vec3 start = footprintCentre(house);
    const glm::vec3 right = groundRight();
    tap(screenOf(start));
    const glm::vec3 view = cameraPosition();

    pointer(Pointer::Down, screenOf(start));
    pointer(Pointer::Move, screenOf(start + right * 0.15f));
    EXPECT_EQ(events, Events{"tap House"});
    EXPECT_FALSE(manager->isDraggingBaseItem());

    pointer(Pointer::Move, screenOf(start + right * 0.25f));
    EXPECT_EQ(events, (Events{"tap House", "dragStart House", "drag House"}));
    EXPECT_TRUE(manager->isDraggingBaseItem());
    EXPECT_NEAR(glm::distance(records.back().point, start + right * 0.25f), 0.0f, 1e-2f);

    pointer(Pointer::Move, screenOf(start + right * 0.05f));
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(manager->isDraggingBaseItem());

    pointer(Pointer::Move, screenOf(start + right * 4.0f));
    EXPECT_EQ(events.back(), "drag House");
    EXPECT_NEAR(glm::distance(records.back().point, start + right * 4.0f), 0.0f, 1e-2f);
    EXPECT_EQ(cameraPosition(), view) << "a drag neither pans nor zooms";

    pointer(Pointer::Up, screenOf(start + right * 4.0f));
    EXPECT_EQ(events, (Events{"tap House", "dragStart House", "drag House", "drag House", "dragStop"}));
    EXPECT_FALSE(records.back().baseItem);
    EXPECT_FALSE(manager->isDraggingBaseItem());
    EXPECT_TRUE(manager->isTappedBaseItem()) << "the item stays selected after its move";
}

TEST_F(Gestures, ADragGoesOnOverTheUi) {
    const glm::vec3 start = footprintCentre(house);
    const glm::vec3 over = start + groundRight() * 5.0f;
    buttonAt("InfoButton", screenOf(over));
    tap(screenOf(start));
    pointer(Pointer::Down, screenOf(start));
    pointer(Pointer::Move, screenOf(start + groundRight()));
    pointer(Pointer::Move, screenOf(over));
    EXPECT_EQ(events.back(), "drag House");
    EXPECT_NEAR(glm::distance(records.back().point, over), 0.0f, 1e-2f);
    pointer(Pointer::Up, screenOf(over));
    EXPECT_EQ(events.back(), "dragStop");
}

// A press that starts on an item that is not selected, or on another item than the selected one,
// pans the view after 1 world unit; nothing is dragged and the release taps nothing.
TEST_F(Gestures, APressOnAnItemNotSelectedPansInstead) {
    for (bool selectHouseFirst : {false, true}) {
        SCOPED_TRACE(selectHouseFirst ? "house selected" : "nothing selected");
        if (selectHouseFirst) tap(screenOf(footprintCentre(house)));
        events.clear();
        const glm::vec3 view = cameraPosition();
        const glm::vec3 start = footprintCentre(tree);
        pointer(Pointer::Down, screenOf(start));
        pointer(Pointer::Move, screenOf(start + groundRight() * 0.8f));
        EXPECT_EQ(cameraPosition(), view) << "below 1 world unit the view stays";
        pointer(Pointer::Move, screenOf(start + groundRight() * 3.0f));
        EXPECT_TRUE(manager->isPanningScene());
        pointer(Pointer::Move, screenOf(start + groundRight() * 4.0f));
        EXPECT_NE(cameraPosition(), view);
        pointer(Pointer::Up, screenOf(start + groundRight() * 4.0f));
        EXPECT_EQ(events, Events{});
        EXPECT_FALSE(manager->isPanningScene());
        frames(120);  // the glide ends
    }
}

}  // namespace
}  // namespace village_ui_test
