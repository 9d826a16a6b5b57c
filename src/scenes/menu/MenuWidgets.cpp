/*
 * Builds small composite widgets from the UI factory's texts, images and buttons, and keeps one
 * kind of them moving. The make functions create their objects under the given parent and hand
 * back the part a screen goes on to use. CountingNumber then follows its store entry by itself,
 * frame by frame, while a StatRow changes when a screen calls show or showBar. Those two rely on
 * the widgets and the full width that makeStatRow recorded.
 */
#include "scenes/menu/MenuWidgets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes {

platform::ui::Button& makeGoldButton(platform::GameObject& parent, const std::string& name,
                                     const platform::ui::Placement& at, const std::string& caption,
                                     std::function<void()> onClick, int fontSize) {
    platform::ui::Button& b =
        platform::ui::makeButton(parent, name, at, caption, style::gold(), std::move(onClick), fontSize);
    // Relies on makeButton naming its caption child after the button: "Play" gives "PlayText". The
    // result of Find is used unchecked, so a change to that naming breaks this line.
    b.gameObject().transform().Find(name + "Text")->gameObject().getComponent<platform::ui::Text>()->color =
        style::ink();
    return b;
}

using namespace platform;
using namespace platform::ui;
namespace st = style;

void CountingNumber::Start() {
    // The first value appears at once; counting starts with later changes.
    target_ = shown_ = PlayerPrefs::GetInt(key);
    shownExact_ = static_cast<float>(shown_);
    if (label) label->setText(std::to_string(shown_));
}

void CountingNumber::Update() {
    const int stored = PlayerPrefs::GetInt(key);
    if (stored != target_) {
        target_ = stored;
        // Set once per change from the distance still to go: 100 to 200 gives 100 / 0.35, about
        // 286 a second. The floor of 1 takes over when less than 0.35 is left.
        speed_ = std::max(1.0f, std::abs(static_cast<float>(target_) - shownExact_) / 0.35f);
    }
    if (shown_ == target_) return;
    const float step = speed_ * Time::unscaledDeltaTime();
    const float goal = static_cast<float>(target_);
    // The exact value is kept apart from the whole number shown, so steps smaller than one still
    // add up. min and max stop it at the goal from either side.
    shownExact_ = shownExact_ < goal ? std::min(goal, shownExact_ + step) : std::max(goal, shownExact_ - step);
    shown_ = static_cast<int>(std::lround(shownExact_));
    if (std::abs(shownExact_ - goal) < 0.5f) shown_ = target_;
    if (label) label->setText(std::to_string(shown_));
}

SoundSource* makeSound(GameObject& parent, const std::string& name, const std::string& clip) {
    auto* source = parent.scene().createObject(name, &parent.transform()).addComponent<SoundSource>();
    source->clip = audio::AudioClip::loadAsset(clip);
    return source;
}

// Each circle is the child of the one around it, so moving or hiding the returned rim carries the
// whole coin. Corner radii are half the width, so `at` must be square to give a circle: a width of
// 60 makes a face of 46.8 and a shine of 13.2.
GameObject& makeCoin(GameObject& parent, const std::string& name, const Placement& at) {
    const float d = at.size.x;
    Image& rim = makeImage(parent, name, at, rgb(0xB07A1E), "", d * 0.5f);
    rim.raycastTarget = false;
    Image& face = makeImage(rim.gameObject(), name + "Face", Placement{{0.5f, 0.5f}, {0, 0}, {d * 0.78f, d * 0.78f}},
                            st::gold(), "", d * 0.39f);
    face.raycastTarget = false;
    Image& shine =
        makeImage(face.gameObject(), name + "Shine",
                  Placement{{0.5f, 0.5f}, {-d * 0.1f, d * 0.1f}, {d * 0.22f, d * 0.22f}}, rgb(0xFFE9A8), "", d * 0.11f);
    shine.raycastTarget = false;
    return rim.gameObject();
}

StatRow makeStatRow(GameObject& parent, const std::string& name, const Placement& at, std::string_view caption,
                    glm::vec4 colour) {
    GameObject& row = makeElement(parent, name, at);
    // The row is shared out by width: caption to 36%, bar from 37% to 81%, number in the last 17%.
    // At 640 wide the bar is 281.6.
    const float w = at.size.x, h = at.size.y;
    makeText(row, name + "Caption", Placement{{0.0f, 0.5f}, {0, 0}, {w * 0.36f, h}, {0.0f, 0.5f}}, std::string(caption),
             32, st::parchment(), Text::Align::MiddleLeft);
    const float barW = w * 0.44f, barH = h * 0.42f;
    Image& back = makeImage(row, name + "Bar", Placement{{0.0f, 0.5f}, {w * 0.37f, 0}, {barW, barH}, {0.0f, 0.5f}},
                            rgba(0x00000088), "", barH * 0.5f);
    back.raycastTarget = false;
    StatRow out;
    out.fullWidth = barW;
    // Pinned by its left edge, so a change of width in showBar moves the right end alone.
    out.fill = &makeImage(back.gameObject(), name + "Fill", Placement{{0.0f, 0.5f}, {0, 0}, {barW, barH}, {0.0f, 0.5f}},
                          colour, "", barH * 0.5f);
    out.fill->raycastTarget = false;
    out.number = &makeText(row, name + "Value", Placement{{1.0f, 0.5f}, {0, 0}, {w * 0.17f, h}, {1.0f, 0.5f}}, "", 36,
                           st::gold(), Text::Align::MiddleRight);
    out.number->bold = true;
    return out;
}

void StatRow::show(int value, int top) const {
    if (number) number->setText(std::to_string(value));
    showBar(value, top);
}

void StatRow::showBar(int value, int top) const {
    if (!fill) return;
    // Nothing is an empty bar; anything above it shows at least a sliver.
    const bool some = top > 0 && value > 0;
    // With a top of 200, a value of 50 fills 0.25, 5 is raised from 0.025 to 0.04, and 250 stops
    // at 1. Testing `top` first also avoids a division by zero.
    const float share = some ? std::clamp(static_cast<float>(value) / static_cast<float>(top), 0.04f, 1.0f) : 0.0f;
    if (auto* rt = fill->getComponent<RectTransform>()) rt->sizeDelta.x = fullWidth * share;
    fill->setEnabled(some);
}

}  // namespace scenes
