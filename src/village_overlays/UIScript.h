#pragma once
// The overlays of one village item: it makes each of the four (selection, build progress, health
// bar, collect bubble) from its template under the item's UIRoot when asked to show it, and takes
// it away when asked to hide it. A second show while one is shown leaves the first as it is (the
// bubble keeps its icon); a hide with none shown does nothing.
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Prefab.h"
#include "village/ItemCompanions.h"
#include "village_overlays/BaseItemCollectNotificationUIScript.h"
#include "village_overlays/BaseItemEnergyBarUIScript.h"
#include "village_overlays/BaseItemProgressUIScript.h"
#include "village_overlays/BaseItemSelectionUIScript.h"

class UIScript final : public ItemOverlaysLink {
public:
    // --- set in the item template ------------------------------------------------------------------
    platform::PrefabRef BaseItemSelectionUI;
    platform::PrefabRef BaseItemProgressUI;
    platform::PrefabRef BaseItemEnergyBarUI;
    platform::PrefabRef BaseItemCollectNotificationUI;

    // --- the overlays shown ------------------------------------------------------------------------
    platform::Ref<BaseItemSelectionUIScript> selectionUIInstance;
    platform::Ref<BaseItemProgressUIScript> progressUIInstance;
    platform::Ref<BaseItemEnergyBarUIScript> energyBarUIInstance;
    platform::Ref<BaseItemCollectNotificationUIScript> collectNotificationUIInstance;
    platform::Ref<BaseItemScript> _baseItem;

    void SetData(BaseItemScript& item) override;
    void ShowSelectionUI(bool isTrue) override;
    void ShowProgressUI(bool isTrue) override;
    void ShowEnergyBarUI(bool isTrue) override;
    void ShowCollectNotificationUI(bool isTrue, const std::string& type) override;
    // The selection overlay's grid and its colour.
    void ShowSelectionGrid(bool isTrue) override;
    void SetSelectionGridColor(glm::vec4 color) override;
    void SetEnergyBarProgress(float progress) override;

    // An active copy of the template under the item's UIRoot at its origin; nullptr without a
    // template.
    platform::GameObject* ShowUI(const platform::PrefabRef& overlay);

private:
    template <class T>
    T* Show(platform::Ref<T>& instance, const platform::PrefabRef& overlay);
    template <class T>
    void Hide(platform::Ref<T>& instance);
};
