/*
 * Turns pointer, selection and keyboard events into control state and listener calls. A press on
 * an interactable control makes it the event system's selected object; an input field takes the
 * focus in OnSelect and gives it up in OnDeselect. Sliders and input fields pass user input
 * through the same setters that code calls, so limits apply to both, and listeners run only when
 * the stored value really changes.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

void Selectable::OnPointerDown(PointerEventData&) {
    if (!interactable) return;
    pressed_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

// Clears the flag whatever interactable says, so a control disabled during a press does not stay
// pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (interactable && isActiveAndEnabled()) click();
}

void Button::click() {
    // Copy: a call may change the list (or destroy the button at the end of the frame).
    auto calls = onClick;
    for (auto& fn : calls) {
        if (fn) fn();
    }
}

void Slider::setValue(float v) {
    // The ends may be given in reverse, but std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    for (auto& fn : onValueChanged) {
        if (fn) fn(value_);
    }
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Also holds for a reversed range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::setFromScreen(float x) {
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    if (r.size.x <= 0) return;
    // For a bar starting at pixel 100 and 200 wide, x = 150 gives t = 0.25, which is 2 on a range
    // of 0 to 8. Positions beyond the bar give its nearer end.
    const float t = std::clamp((x - r.min.x) / r.size.x, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (interactable) setFromScreen(e.position.x);
}

void Slider::OnDrag(PointerEventData& e) {
    if (interactable) setFromScreen(e.position.x);
}

void InputField::setText(std::string t) {
    // Only whole, valid characters are kept, and the limit counts characters, not bytes.
    t = cleanUtf8(t);
    if (characterLimit > 0) t.resize(utf8Prefix(t, static_cast<size_t>(characterLimit)).size());
    if (t == text_) {
        // Labels are refreshed even for unchanged text, so ones attached later can catch up.
        refreshLabels();
        return;
    }
    text_ = std::move(t);
    refreshLabels();
    for (auto& fn : onValueChanged) {
        if (fn) fn(text_);
    }
}

void InputField::refreshLabels() {
    if (textComponent) textComponent->setText(text_);
    if (placeholder) placeholder->setEnabled(text_.empty() && !focused_);
}

void InputField::OnSelect() {
    if (!interactable) return;
    focused_ = true;
    refreshLabels();
}

void InputField::OnDeselect() {
    // A second call does nothing, so onEndEdit runs once for each edit.
    if (!focused_) return;
    focused_ = false;
    refreshLabels();
    for (auto& fn : onEndEdit) {
        if (fn) fn(text_);
    }
}

void InputField::Update() {
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    if (!typed.empty()) setText(text_ + typed);
    if (Input::getKeyDown("backspace") && !text_.empty()) setText(std::string(utf8DropLast(text_)));
    if (Input::getKeyDown("return")) {
        if (EventSystem* es = EventSystem::current()) {
            if (es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
        }
        // Clearing the selection may already have ended the edit. This covers the cases where it
        // could not, such as no event system or another object being selected.
        if (focused_) OnDeselect();
    }
}

}  // namespace platform::ui
