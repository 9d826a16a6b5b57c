/*
 * Animates a panel's scale by moving progress_ towards target_. Show() and Hide() set the target,
 * Update() advances by unscaled time, and a completed hide deactivates the object.
 */
#include "platform/ui/PanelController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

void PanelController::Show() {
    if (!gameObject().activeSelf()) {
        // Only an inactive panel starts from zero; one caught while hiding grows again from its
        // current size.
        progress_ = 0.0f;
        gameObject().setActive(true);
    }
    target_ = 1.0f;
    known_ = true;
    apply();
}

void PanelController::Hide() {
    if (!gameObject().activeSelf()) {
        target_ = progress_ = 0.0f;
        return;
    }
    target_ = 0.0f;
    known_ = true;
}

void PanelController::Toggle() {
    // Until Show() or an animated Hide() has run, target_ is just its default, so the object's
    // active state decides.
    const bool shown = known_ ? isShown() && gameObject().activeSelf() : gameObject().activeSelf();
    if (shown)
        Hide();
    else
        Show();
}

void PanelController::toggleOf(GameObject& panel) {
    if (auto* pc = panel.getComponent<PanelController>())
        pc->Toggle();
    else
        panel.setActive(!panel.activeSelf());
}

void PanelController::Update() {
    if (progress_ == target_) return;
    // A duration of zero or less finishes in one update.
    const float step = duration > 0.0f ? Time::unscaledDeltaTime() / duration : 1.0f;
    progress_ = target_ > progress_ ? std::min(target_, progress_ + step) : std::max(target_, progress_ - step);
    apply();
    if (progress_ <= 0.0f && target_ <= 0.0f) gameObject().setActive(false);
}

void PanelController::apply() {
    const float s = 0.8f + 0.2f * progress_;
    transform().setLocalScale(glm::vec3(s, s, 1.0f));
}

}  // namespace platform::ui
