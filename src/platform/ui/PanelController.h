#pragma once
// Shows and hides a panel with a short pop: showing grows it from 80% to full size while it
// fades in, hiding the reverse, then switches the object off. Toggle shows a hidden panel and
// hides a shown one.
#include "platform/core/Component.h"

namespace platform::ui {

class PanelController : public Component {
public:
    // Seconds the pop takes.
    float duration = 0.2f;

    void Show();
    void Hide();
    void Toggle();
    // Toggles `panel` with its panel controller, or switches it on or off when it has none.
    static void toggleOf(GameObject& panel);
    // Whether the panel is shown (or on its way to being shown).
    bool isShown() const { return target_ > 0.5f; }
    // 0 hidden .. 1 fully shown.
    float progress() const { return progress_; }

protected:
    void Update() override;

private:
    void apply();
    float progress_ = 1.0f;
    float target_ = 1.0f;
    bool known_ = false;
};

}  // namespace platform::ui
