// The build progress bar and its countdown on the overlay's own clock, the health bar's width and
// colour, and the collect bubble shown once with the icon of its product.
#include <cmath>

#include "OverlayFixture.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Drives the overlays through UIScript's calls, item hits and the builders, then reads widths,
// labels, icons and materials from the instances UIScript holds. The fixture registers its own
// kinds with round numbers, so expected values can be worked out by hand, and widths are checked
// as fractions of a bar's full filler length. An instance reference goes empty when its overlay
// ends, so tests that also check the object's destruction take a Ref to it beforehand.
constexpr int kBuilding = 9101;  // 3 x 3, 100 health, 10 seconds to build
constexpr int kInstant = 9102;   // 1 x 1, built at once
constexpr int kStriker = 9103;   // hits for 30

class BarsAndBubbleTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        ItemsCollection::Configuration building;
        building.buildTime = 10.0f;
        building.healthPoints = 100.0f;
        addKind(kBuilding, "Forge", 3, building);
        addKind(kInstant, "Stone", 1, {});
        ItemsCollection::Configuration striker;
        striker.isCharacter = true;
        // Despite its name, hitPoints is the damage this kind deals, while healthPoints is what a
        // building can lose: 100 falls to 70 after one hit.
        striker.hitPoints = 30.0f;
        addKind(kStriker, "Striker", 1, striker);
    }
};

TEST_F(BarsAndBubbleTest, TheBuildCountdownTruncatesTheSecondsLeftAndTheBarFillsOnItsOwnClock) {
    BaseItemScript& forge = add(kBuilding);
    ui(forge).ShowProgressUI(true);
    BaseItemProgressUIScript* bar = ui(forge).progressUIInstance.get();
    ASSERT_NE(bar, nullptr);
    const float full = bar->_fillerFullLength;
    // With a full length of zero, the width checks below would compare zero with zero and pass.
    ASSERT_GT(full, 0.0f);
    EXPECT_NEAR(bar->ProgressFiller->size.x, 0.0f, 1e-6f);  // empty in the frame it appears
    EXPECT_NEAR(bar->ProgressContainer->transform().lossyScale().x, 1.0f, 1e-5f);

    runtime->step();  // its first frame: nothing has passed yet
    // The whole 10 shows only while nothing has elapsed; at the first case below, truncation
    // already turns 9.75 into 9.
    EXPECT_EQ(bar->TimerLabel->text(), "10");
    EXPECT_EQ(bar->TimerLabelShadow->text(), "10");
    const float start = bar->_buildStartTime;

    struct Case {
        double until;  // seconds since the overlay began
        const char* label;
    };
    for (const Case& c : {Case{0.25, "9"}, Case{1.5, "8"}, Case{5.3, "4"}, Case{9.2, "0"}, Case{9.9, "0"}}) {
        SCOPED_TRACE(c.until);
        // Runs only the time still missing, so the cases must stay in ascending order: from 0.25
        // to 1.5 it runs about 1.25 seconds.
        run(c.until - (platform::Time::time() - start));
        const float elapsed = platform::Time::time() - start;
        // The expected text and width use the time measured after the run, not c.until, since
        // frames need not land exactly on it. At 5.3 seconds 4.7 are left, which shows as 4.
        EXPECT_EQ(bar->TimerLabel->text(), std::to_string(static_cast<int>(std::trunc(10.0f - elapsed))));
        EXPECT_EQ(bar->TimerLabel->text(), c.label);
        EXPECT_NEAR(bar->ProgressFiller->size.x, full * elapsed / 10.0f, 1e-4f);
    }
    // Taken while the bar exists, since bar is a plain pointer that must not be used once the run
    // passes 10 seconds and the object is destroyed.
    const platform::Ref<platform::GameObject> shown(&bar->gameObject());
    run(0.2);
    EXPECT_FALSE(ui(forge).progressUIInstance);
    EXPECT_FALSE(shown);
}

TEST_F(BarsAndBubbleTest, ABuildOfNoTimeEndsInTheOverlaysFirstFrame) {
    BaseItemScript& stone = add(kInstant);
    ui(stone).ShowProgressUI(true);
    const platform::Ref<platform::GameObject> shown(&ui(stone).progressUIInstance->gameObject());
    runtime->step();
    EXPECT_FALSE(ui(stone).progressUIInstance);
    EXPECT_FALSE(shown);
}

TEST_F(BarsAndBubbleTest, AddingABuildingWithABuilderShowsItsProgress) {
    BaseItemScript* forge = manager().builders().build({.kindId = kBuilding, .cellX = 2, .cellZ = 2});
    ASSERT_NE(forge, nullptr);
    // The test itself does not call ShowProgressUI: going through the builders must do it.
    EXPECT_TRUE(ui(*forge).progressUIInstance);
}

TEST_F(BarsAndBubbleTest, TheHealthBarIsAsWideAsTheHealthLeftAndColouredByItsShare) {
    BaseItemScript& forge = add(kBuilding);
    ui(forge).ShowEnergyBarUI(true);
    BaseItemEnergyBarUIScript* bar = ui(forge).energyBarUIInstance.get();
    ASSERT_NE(bar, nullptr);
    const float full = bar->_fillerFullLength;
    ASSERT_GT(full, 0.0f);
    EXPECT_NEAR(bar->ProgressContainer->transform().lossyScale().x, 1.0f, 1e-5f);

    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    const glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    struct Case {
        float progress;
        glm::vec4 color;
    };
    // Each limit belongs to the better colour: 0.8 is still green and 0.5 still yellow, while 0.79
    // and 0.49 drop to the next one.
    for (const Case& c : {Case{1.0f, green}, Case{0.8f, green}, Case{0.79f, yellow}, Case{0.5f, yellow},
                          Case{0.49f, red}, Case{0.1f, red}}) {
        SCOPED_TRACE(c.progress);
        ui(forge).SetEnergyBarProgress(c.progress);
        EXPECT_NEAR(bar->ProgressFiller->size.x, full * c.progress, 1e-5f);
        EXPECT_NEAR(bar->ProgressFiller->size.y, bar->_tempSize.y, 1e-6f);
        EXPECT_EQ(bar->ProgressFiller->color, c.color);
    }
}

TEST_F(BarsAndBubbleTest, BarsShareTheirLookButEachFillKeepsItsOwnColour) {
    BaseItemScript& first = add(kBuilding, 2, 2);
    BaseItemScript& second = add(kBuilding, 6, 2);
    for (BaseItemScript* item : {&first, &second}) ui(*item).ShowEnergyBarUI(true);
    run(0.02);
    ui(first).SetEnergyBarProgress(0.3f);
    ui(second).SetEnergyBarProgress(0.9f);
    const auto material = [this](BaseItemScript& item, const char* piece) {
        platform::GameObject& bar = ui(item).energyBarUIInstance->gameObject();
        return bar.transform().FindDeep(piece)->gameObject().getComponent<platform::MeshRenderer>()->sharedMaterial;
    };
    EXPECT_EQ(material(first, "ProgressFrame"), material(second, "ProgressFrame"));
    EXPECT_NE(material(first, "ProgressFiller"), material(second, "ProgressFiller"));
    // The green channel is enough to tell the two apart: 0.3 gives red with 0, 0.9 gives green
    // with 1. No frame runs after the progress is set, so the colour must reach the material at
    // once.
    EXPECT_EQ(material(first, "ProgressFiller")->color.g, 0.0f);   // red
    EXPECT_EQ(material(second, "ProgressFiller")->color.g, 1.0f);  // green
}

TEST_F(BarsAndBubbleTest, HitsShowTheShareOfHealthLeftUntilTheBuildingFallsAndLeavesACloud) {
    BaseItemScript& forge = add(kBuilding, 2, 2);
    BaseItemScript& striker = add(kStriker, 8, 8);
    for (float left : {0.7f, 0.4f, 0.1f}) {
        forge.OnReceiveHit(striker);
        BaseItemEnergyBarUIScript* bar = ui(forge).energyBarUIInstance.get();
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->ProgressFiller->size.x, bar->_fillerFullLength * left, 1e-4f);
    }
    EXPECT_EQ(ui(forge).energyBarUIInstance->ProgressFiller->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The fourth hit exceeds the 10 health left, so the building falls, and the bar must be gone
    // before another frame runs.
    forge.OnReceiveHit(striker);
    EXPECT_FALSE(ui(forge).energyBarUIInstance);
    run(0.02);
    EXPECT_NE(runtime->scene().find("DestructionParticle(Clone)"), nullptr);
}

TEST_F(BarsAndBubbleTest, TheBubbleIsShownOnceAndKeepsItsFirstIcon) {
    BaseItemScript& forge = add(kBuilding);
    ui(forge).ShowCollectNotificationUI(true, "gold");
    BaseItemCollectNotificationUIScript* bubble = ui(forge).collectNotificationUIInstance.get();
    ASSERT_NE(bubble, nullptr);
    // The second call must neither replace the bubble nor swap its icon, which the same pointer
    // and the single child under UIRoot show.
    ui(forge).ShowCollectNotificationUI(true, "elixir");
    run(0.02);
    EXPECT_EQ(ui(forge).collectNotificationUIInstance.get(), bubble);
    EXPECT_EQ(forge.UIRoot->transform().childCount(), 1);
    EXPECT_TRUE(bubble->GoldIcon->activeSelf());
    EXPECT_FALSE(bubble->ElixirIcon->activeSelf());
    EXPECT_NEAR(bubble->Container->transform().lossyScale().x, 1.0f, 1e-5f);

    ui(forge).ShowCollectNotificationUI(false, "gold");
    ui(forge).ShowCollectNotificationUI(false, "gold");  // none shown: nothing happens
    run(0.02);
    EXPECT_EQ(forge.UIRoot->transform().childCount(), 0);
}

TEST_F(BarsAndBubbleTest, TheBubbleShowsTheIconOfItsProductOnly) {
    struct Case {
        const char* product;
        bool gold;
        bool elixir;
    };
    // A product without an icon still gets a bubble, only with both icons hidden.
    for (const Case& c : {Case{"gold", true, false}, Case{"elixir", false, true}, Case{"diamond", false, false}}) {
        SCOPED_TRACE(c.product);
        BaseItemScript& forge = add(kBuilding);
        ui(forge).ShowCollectNotificationUI(true, c.product);
        const BaseItemCollectNotificationUIScript* bubble = ui(forge).collectNotificationUIInstance.get();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->GoldIcon->activeSelf(), c.gold);
        EXPECT_EQ(bubble->ElixirIcon->activeSelf(), c.elixir);
    }
}

}  // namespace
