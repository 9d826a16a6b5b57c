#include "village_overlays/BaseItemEnergyBarUIScript.h"

#include <algorithm>

#include "village/BaseItemScript.h"
#include "village_overlays/OverlayParts.h"

void BaseItemEnergyBarUIScript::Awake() {
    BaseItemScript* item = village_overlays::OwningItem(*this);
    _baseItem = item;
    if (!item) return;
    if (ProgressFiller) _fillerFullLength = ProgressFiller->size.x;
    village_overlays::DivideScale(ProgressContainer.get(), village_overlays::ItemScale(*item));
}

// The last hit may take the health below nothing; the fill then has no width rather than a
// mirrored one.
void BaseItemEnergyBarUIScript::SetProgress(float progress) {
    if (!ProgressFiller) return;
    _tempSize = ProgressFiller->size;
    _tempSize.x = _fillerFullLength * std::clamp(progress, 0.0f, 1.0f);
    ProgressFiller->SetSize(_tempSize);
    ProgressFiller->SetColor(progress >= 0.8f ? kGreen : progress >= 0.5f ? kYellow : kRed);
}
