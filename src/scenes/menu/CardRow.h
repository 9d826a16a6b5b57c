#pragma once
// A sideways row of cards that the player scrolls with a finger, and that shows it scrolls: while
// more cards lie beyond an end, that end darkens over the last card and carries a round arrow
// that turns the row by a page. The deck builder's collection and the card showcase use it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

// Shows each end's fade and arrow only while more cards lie beyond it.
class ScrollHints final : public platform::Component {
public:
    platform::Ref<platform::ui::ScrollRect> scroll;
    // The end toward the first cards (left) and toward the last ones (right).
    platform::Ref<platform::GameObject> startHint, endHint;

    // Turns the row by one view's width toward its start (-1) or its end (+1).
    void turn(int direction);

protected:
    void LateUpdate() override;
};

// A row of cards as built: the scroll view, the content the cards go into, and its layout.
struct CardRow {
    platform::ui::ScrollRect* scroll = nullptr;
    platform::GameObject* content = nullptr;
    platform::ui::LayoutGroup* layout = nullptr;
    ScrollHints* hints = nullptr;
};

// The width of the darkened band at a row's end, and the arrow's side (a thumb's target).
inline constexpr float kRowFadeWidth = 130.0f;
inline constexpr float kRowArrowSize = 96.0f;

// Makes the row `name` at `at` for cards `cardHeight` high; the cards go into `content` (named
// name + "Content"), then `finishCardRow` lays them out. The ends are named name + "Start" and
// name + "End", their arrows name + "StartArrow" and name + "EndArrow".
CardRow makeCardRow(platform::GameObject& parent, const std::string& name, const platform::ui::Placement& at,
                    float cardHeight);
void finishCardRow(const CardRow& row);

}  // namespace scenes
