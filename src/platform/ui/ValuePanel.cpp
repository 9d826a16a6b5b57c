/*
 * Counts a shown number toward a target frame by frame, redrawing label and bar after each step;
 * SetValue and SetMax need a Refresh to show.
 */
#include "platform/ui/ValuePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::ui {

void ValuePanel::Refresh() {
    if (label) label->setText(std::to_string(static_cast<long long>(std::floor(value_))));
    if (bar) bar->setFillAmount(maxEnabled_ && max_ > 0.0f ? value_ / max_ : 1.0f);
}

void ValuePanel::CountTo(float target) {
    target_ = target;
    counting_ = true;
}

void ValuePanel::Update() {
    if (!counting_) return;
    // The last step may be shorter: from 3 to 5.5 the values are 4, 5, 5.5.
    if (std::abs(target_ - value_) <= 1.0f) {
        value_ = target_;
        counting_ = false;
    } else {
        value_ += target_ > value_ ? 1.0f : -1.0f;
    }
    Refresh();
}

}  // namespace platform::ui
