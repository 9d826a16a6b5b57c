/*
 * Builds a sideways card row whose ends darken and offer an arrow while there is more to see.
 * `makeCardRow` sets up the view, an empty content object and both ends; the caller fills the
 * content, and `finishCardRow` then sizes it and hands it to the scroll. Until that last step the
 * scroll has no content from this code, and ScrollHints does nothing without it. Afterwards
 * LateUpdate compares the content with the view each frame, and the arrows call `turn`.
 */
#include "scenes/menu/CardRow.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

namespace {

// How close to an end (0 the start, 1 the end) the row counts as standing at it.
constexpr float kAtEnd = 0.001f;
constexpr int kFadeSteps = 5;

// One end of the row: a band that darkens toward the edge in steps (it takes no taps), and the
// arrow in its middle.
GameObject& makeEnd(GameObject& view, const std::string& name, bool atStart, const Ref<ScrollHints>& hints) {
    const float side = atStart ? 0.0f : 1.0f;
    GameObject& end = makeElement(view, name, Placement{{side, 0.5f}, {0, 0}, {kRowFadeWidth, 0}, {side, 0.5f}});
    auto* rt = end.getComponent<RectTransform>();
    // Anchored to one side over the parent's full height; with a zero height in `sizeDelta` the
    // band is as tall as the row.
    rt->anchorMin = {side, 0.0f};
    rt->anchorMax = {side, 1.0f};
    rt->sizeDelta = {kRowFadeWidth, 0.0f};
    // 130 / 5 gives strips 26 wide, with alphas 0.78, 0.624, 0.468, 0.312 and 0.156 from the edge
    // inward.
    const float step = kRowFadeWidth / kFadeSteps;
    for (int i = 0; i < kFadeSteps; ++i) {
        // From the edge inward: the darkest strip at the edge.
        const float alpha = 0.78f * (1.0f - static_cast<float>(i) / kFadeSteps);
        glm::vec4 dark = st::night();
        dark.a = alpha;
        // Inward is to the right at the start and to the left at the end, hence the change of sign
        // in the placement.
        const float inward = step * static_cast<float>(i);
        Image& strip =
            makeImage(end, name + "Fade" + std::to_string(i),
                      Placement{{side, 0.5f}, {atStart ? inward : -inward, 0}, {step, 0}, {side, 0.5f}}, dark);
        // The strips lie over the cards, so they must let drags and taps through.
        strip.raycastTarget = false;
        auto* s = strip.getComponent<RectTransform>();
        s->anchorMin = {side, 0.0f};
        s->anchorMax = {side, 1.0f};
        s->sizeDelta = {step, 0.0f};
    }
    // (130 - 96) / 2 = 17 on each side centres the arrow in the band.
    const float inset = (kRowFadeWidth - kRowArrowSize) * 0.5f;
    makeButton(
        end, name + "Arrow",
        Placement{{side, 0.5f}, {atStart ? inset : -inset, 0}, {kRowArrowSize, kRowArrowSize}, {side, 0.5f}},
        atStart ? "<" : ">", st::stone(),
        [hints, atStart] {
            if (hints) hints->turn(atStart ? -1 : 1);
        },
        52)
        .getComponent<Image>()
        ->cornerRadius = kRowArrowSize * 0.5f;
    return end;
}

}  // namespace

void ScrollHints::turn(int direction) {
    if (!scroll || !scroll->content) return;
    const RectTransform* view = scroll->gameObject().getComponent<RectTransform>();
    // The normalized position runs from 0 to 1 over this distance, not over the content's width.
    // When the cards fit there is nothing to turn, and the return also avoids dividing by zero.
    const float travel = scroll->content->rect().size.x - view->rect().size.x;
    if (travel <= 0.0f) return;
    // A page is the view less the darkened ends, so the card half under an end comes into full view.
    const float page = view->rect().size.x - 2.0f * kRowFadeWidth;
    // A view 1480 wide has a page of 1220; with content 3920 wide the travel is 2440, so one tap
    // moves the position by 0.5.
    scroll->setHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() +
                                            static_cast<float>(direction) * page / travel);
}

void ScrollHints::LateUpdate() {
    if (!scroll || !scroll->content) return;
    const RectTransform* view = scroll->gameObject().getComponent<RectTransform>();
    // The half unit of slack keeps rounding in the layout from showing hints on a row that just
    // fits.
    const bool scrolls = scroll->content->rect().size.x > view->rect().size.x + 0.5f;
    const float at = scroll->horizontalNormalizedPosition();
    const bool moreBefore = scrolls && at > kAtEnd;
    const bool moreAfter = scrolls && at < 1.0f - kAtEnd;
    // Switched on a change, not each frame, so a hint that is already right is left alone.
    if (startHint && startHint->activeSelf() != moreBefore) startHint->setActive(moreBefore);
    if (endHint && endHint->activeSelf() != moreAfter) endHint->setActive(moreAfter);
}

CardRow makeCardRow(GameObject& parent, const std::string& name, const Placement& at, float cardHeight) {
    CardRow row;
    const float rowHeight = at.size.y;
    Image& view = makeImage(parent, name, at, rgba(0x00000055), "", 22.0f);
    row.scroll = view.gameObject().addComponent<ScrollRect>();
    // The content hangs from the view's top-left corner with no width yet; `fitContent` lets the
    // layout size it to the cards.
    row.content = &makeElement(view.gameObject(), name + "Content", Placement{{0, 1}, {0, 0}, {0, rowHeight}, {0, 1}});
    row.layout = row.content->addComponent<LayoutGroup>();
    row.layout->spacing = 18;
    row.layout->paddingLeft = row.layout->paddingRight = 16;
    // Centres the cards in height: a row of 236 with cards of 200 gets 18 above them.
    row.layout->paddingTop = std::round((rowHeight - cardHeight) * 0.5f);
    row.layout->fitContent = true;
    row.hints = view.gameObject().addComponent<ScrollHints>();
    row.hints->scroll = row.scroll;
    // The arrows' handlers capture this, so the ScrollHints must exist before the ends are made.
    const Ref<ScrollHints> hints(row.hints);
    row.hints->startHint = &makeEnd(view.gameObject(), name + "Start", true, hints);
    row.hints->endHint = &makeEnd(view.gameObject(), name + "End", false, hints);
    return row;
}

// Call it once the last card is in the content, since the layout here measures the cards present.
void finishCardRow(const CardRow& row) {
    // Laid out before the scroll gets the content, so the scroll starts with its real width.
    row.layout->layout();
    row.scroll->content = row.content->getComponent<RectTransform>();
    // The ends draw over the cards.
    row.hints->startHint->transform().SetAsLastSibling();
    row.hints->endHint->transform().SetAsLastSibling();
    // The row opens at its start, with nothing before it; LateUpdate decides from then on.
    row.hints->startHint->setActive(false);
}

}  // namespace scenes
