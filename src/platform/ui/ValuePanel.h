#pragma once
// A number with a fill bar (gold, elixir and gem stocks): the label shows the value as a whole
// number; with a maximum, the bar is filled to value / maximum. A counting change moves the shown
// number by 1 each frame toward the new value, ending exactly on it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class ValuePanel : public Component {
public:
    Ref<Text> label;
    Ref<Image> bar;

    void SetMaxEnabled(bool on) { maxEnabled_ = on; }
    void SetMax(float max) { max_ = max; }
    void SetValue(float value) {
        value_ = value;
        counting_ = false;
    }
    float value() const { return value_; }
    // Shows the current value now.
    void Refresh();
    // Counts toward a new value, one unit a frame.
    void CountTo(float target);
    bool counting() const { return counting_; }

protected:
    void Update() override;

private:
    float value_ = 0.0f;
    float max_ = 0.0f;
    bool maxEnabled_ = false;
    float target_ = 0.0f;
    bool counting_ = false;
};

}  // namespace platform::ui
