// The hit test keeps the graphics it gathered until the UI changes: after each kind of change the
// very next hit test (no frame in between) must answer from the changed UI, never from what it
// kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/UiFixture.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Two overlapping pictures under the screen's centre ("Above" is the later sibling, drawn on
// top), a hidden "Popup" over both and a second canvas "Side" below the first with a "Far" picture
// at the same place.
struct HitScene {
    GameObject* canvas;
    GameObject* below;
    GameObject* above;
    GameObject* popup;
    GameObject* side;
    GameObject* far;
};

struct ChangeCase {
    const char* what;
    std::function<void(Runtime&, HitScene&)> change;
    const char* hitAfter;  // "" for nothing
};
// Names the case in test listings by what it changes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class HitTestCache : public testing_support::UiFixture, public ::testing::WithParamInterface<ChangeCase> {};

const Placement kMiddle{{0.5f, 0.5f}, {0, 0}, {400, 200}};
const glm::vec2 kCentre{960, 540};

std::string hitName(glm::vec2 at) {
    GameObject* hit = EventSystem::current()->raycast(at);
    return hit ? hit->name() : "";
}

TEST_P(HitTestCache, TheNextHitTestSeesTheChange) {
    HitScene s{canvas, nullptr, nullptr, nullptr, nullptr, nullptr};
    s.side = &makeCanvas(rt.scene(), "Side", -1);
    s.far = &makeImage(*s.side, "Far", kMiddle, glm::vec4(1)).gameObject();
    s.below = &makeImage(*canvas, "Below", kMiddle, glm::vec4(1)).gameObject();
    s.above = &makeImage(*canvas, "Above", kMiddle, glm::vec4(1)).gameObject();
    s.popup = &makeImage(*canvas, "Popup", kMiddle, glm::vec4(1)).gameObject();
    s.popup->setActive(false);
    rt.step();
    ASSERT_EQ(hitName(kCentre), "Above");  // gathered and kept
    ASSERT_EQ(hitName(kCentre), "Above");  // answered from what was kept
    GetParam().change(rt, s);
    EXPECT_EQ(hitName(kCentre), GetParam().hitAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HitTestCache,
    ::testing::Values(
        ChangeCase{"an object switched on", [](Runtime&, HitScene& s) { s.popup->setActive(true); }, "Popup"},
        ChangeCase{"an object switched off", [](Runtime&, HitScene& s) { s.above->setActive(false); }, "Below"},
        ChangeCase{"a parent switched off", [](Runtime&, HitScene& s) { s.canvas->setActive(false); }, "Far"},
        ChangeCase{"a graphic disabled",
                   [](Runtime&, HitScene& s) { s.above->getComponent<Image>()->setEnabled(false); }, "Below"},
        ChangeCase{"a graphic added",
                   [](Runtime&, HitScene& s) {
                       GameObject& late = makeElement(*s.canvas, "Late", kMiddle);
                       late.addComponent<Image>();
                   },
                   "Late"},
        ChangeCase{"an object destroyed",
                   [](Runtime& rt, HitScene& s) {
                       rt.scene().destroy(*s.above);
                       rt.step();
                   },
                   "Below"},
        ChangeCase{"a sibling moved to the top", [](Runtime&, HitScene& s) { s.below->transform().SetAsLastSibling(); },
                   "Below"},
        ChangeCase{"an object moved under a lower canvas",
                   [](Runtime&, HitScene& s) { s.above->transform().setParent(&s.side->transform()); }, "Below"},
        ChangeCase{"a canvas raised", [](Runtime&, HitScene& s) { s.side->getComponent<Canvas>()->sortingOrder = 9; },
                   "Far"},
        ChangeCase{"a graphic that stops catching the pointer",
                   [](Runtime&, HitScene& s) { s.above->getComponent<Image>()->raycastTarget = false; }, "Below"},
        ChangeCase{"everything switched off",
                   [](Runtime&, HitScene& s) {
                       s.canvas->setActive(false);
                       s.side->setActive(false);
                   },
                   ""}));

}  // namespace
