/*
 * Makes overlay copies from templates and keeps one reference per kind, which alone decides
 * whether that overlay counts as shown. The on-off calls go through Show and Hide; the grid,
 * colour and energy bar setters act on the copy now shown and do nothing without one, so they must
 * follow the show call.
 */
#include "village_overlays/UIScript.h"

#include "platform/core/Scene.h"
#include "village/BaseItemScript.h"

void UIScript::SetData(BaseItemScript& item) { _baseItem = &item; }

platform::GameObject* UIScript::ShowUI(const platform::PrefabRef& overlay) {
    if (!overlay) return nullptr;
    // Without SetData the item is looked for on this object, and without an item or a UIRoot the
    // copy hangs under this object itself.
    BaseItemScript* item = _baseItem ? _baseItem.get() : gameObject().getComponent<BaseItemScript>();
    platform::GameObject* root = item && item->UIRoot ? item->UIRoot.get() : &gameObject();
    platform::GameObject* copy = scene().instantiate(overlay, &root->transform());
    if (!copy) return nullptr;
    copy->transform().setLocalPosition(glm::vec3(0.0f));
    copy->setActive(true);
    return copy;
}

// Returns nullptr also when the overlay is already shown, so a caller sets up new copies only.
template <class T>
T* UIScript::Show(platform::Ref<T>& instance, const platform::PrefabRef& overlay) {
    if (instance) return nullptr;
    platform::GameObject* copy = ShowUI(overlay);
    instance = copy ? copy->getComponent<T>() : nullptr;
    return instance.get();
}

template <class T>
void UIScript::Hide(platform::Ref<T>& instance) {
    if (!instance) return;
    scene().destroy(instance->gameObject());
    // Emptied at once, so a show later in the same frame makes a new copy.
    instance.reset();
}

void UIScript::ShowSelectionUI(bool isTrue) {
    if (isTrue)
        Show(selectionUIInstance, BaseItemSelectionUI);
    else
        Hide(selectionUIInstance);
}

void UIScript::ShowProgressUI(bool isTrue) {
    if (isTrue)
        Show(progressUIInstance, BaseItemProgressUI);
    else
        Hide(progressUIInstance);
}

void UIScript::ShowEnergyBarUI(bool isTrue) {
    if (isTrue)
        Show(energyBarUIInstance, BaseItemEnergyBarUI);
    else
        Hide(energyBarUIInstance);
}

void UIScript::ShowCollectNotificationUI(bool isTrue, const std::string& type) {
    if (!isTrue) {
        Hide(collectNotificationUIInstance);
    } else if (BaseItemCollectNotificationUIScript* bubble =
                   Show(collectNotificationUIInstance, BaseItemCollectNotificationUI)) {
        bubble->SetIcon(type);
    }
}

void UIScript::ShowSelectionGrid(bool isTrue) {
    if (selectionUIInstance) selectionUIInstance->ShowGrid(isTrue);
}

void UIScript::SetSelectionGridColor(glm::vec4 color) {
    if (selectionUIInstance) selectionUIInstance->SetGridColor(color);
}

void UIScript::SetEnergyBarProgress(float progress) {
    if (energyBarUIInstance) energyBarUIInstance->SetProgress(progress);
}
