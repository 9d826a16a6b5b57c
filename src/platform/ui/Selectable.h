#pragma once
// Controls the player presses: the base of buttons, sliders and input fields. A control that is
// pressed becomes the selected one of the event system (the game reads it by object name).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    // The graphic that shows the control's state (tinted when pressed or disabled).
    Ref<Graphic> targetGraphic;

    bool pressed() const { return pressed_; }
    bool highlighted() const { return hovered_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

// A button: a press and a release on it runs its onClick calls, in the order they were added.
class Button : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::function<void()>> onClick;
    void addListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    void OnPointerClick(PointerEventData& e) override;
    // What a click does, also when the driver presses the button.
    void click();
};

// A slider over a range; the value is kept inside it.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    // Where the value stands in the range, 0 to 1.
    float normalizedValue() const;
    // The bar that grows with the value (its right edge follows the value).
    Ref<RectTransform> fillRect;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void setFromScreen(float x);
    float value_ = 0.0f;
};

// A one-line text field. Pressing it gives it the focus; typing goes into the focused field;
// Return (or pressing elsewhere) ends the edit.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    // The most characters (code points, not bytes) the field keeps; 0: no limit.
    int characterLimit = 0;
    // The label that shows the text, and the one shown while it is empty.
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    // The text, always valid UTF-8.
    const std::string& text() const { return text_; }
    // Sets the text: broken byte sequences are dropped, then it is cut to the character limit.
    void setText(std::string t);
    bool isFocused() const { return focused_; }
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Update() override;

private:
    void refreshLabels();
    std::string text_;
    bool focused_ = false;
};

}  // namespace platform::ui
