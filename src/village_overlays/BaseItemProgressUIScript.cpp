#include "village_overlays/BaseItemProgressUIScript.h"

#include <cmath>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "village/BaseItemScript.h"
#include "village_overlays/OverlayParts.h"

// Sized to the item as it appears, the bar empty rather than full in that frame; the clock
// starts with the overlay's first frame.
void BaseItemProgressUIScript::Awake() {
    BaseItemScript* item = village_overlays::OwningItem(*this);
    _baseItem = item;
    if (item) village_overlays::DivideScale(ProgressContainer.get(), village_overlays::ItemScale(*item));
    if (!ProgressFiller) return;
    _fillerFullLength = ProgressFiller->size.x;
    ProgressFiller->SetSize({0.0f, ProgressFiller->size.y});
}

void BaseItemProgressUIScript::Start() {
    const BaseItemScript* item = _baseItem.get();
    _buildTime = item && item->itemData ? item->itemData->configuration.buildTime : 0.0f;
    _buildStartTime = platform::Time::time();
}

// The countdown shows the whole seconds left, truncated: a 10-second build shows 10 in its first
// frame, 9 once any time has passed and 0 during its last second.
void BaseItemProgressUIScript::Update() {
    if (_buildTime <= 0.0f) {
        Finish();
        return;
    }
    const float elapsed = platform::Time::time() - _buildStartTime;
    const float fraction = elapsed / _buildTime;
    if (ProgressFiller) {
        _tempSize = ProgressFiller->size;
        _tempSize.x = fraction * _fillerFullLength;
        ProgressFiller->SetSize(_tempSize);
    }
    const std::string left = std::to_string(static_cast<long long>(std::trunc(_buildTime - elapsed)));
    if (TimerLabel) TimerLabel->SetText(left);
    if (TimerLabelShadow) TimerLabelShadow->SetText(left);
    if (fraction >= 1.0f) Finish();
}

// The item's overlays forget this one and it goes; without an item it goes by itself.
void BaseItemProgressUIScript::Finish() {
    if (BaseItemScript* item = _baseItem.get(); item && item->UI) {
        item->UI->ShowProgressUI(false);
    } else {
        scene().destroy(gameObject());
    }
    setEnabled(false);
}
