/*
 * Finds a graphic's RectTransform on its own object at each call, and clamps fill amounts set
 * through setFillAmount().
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

void Image::setFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace platform::ui
