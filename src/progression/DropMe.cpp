/*
 * A drop passes through three places in turn: the settings entry named after the slot, the slot's
 * picture, and the deck loader, which decides whether the whole deck can be stored.
 */
#include "progression/DropMe.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/DragMe.h"
#include "progression/ImageLoader.h"

namespace progression {

// Has to run before DragMe::OnEndDrag, which removes the floating copy; after that carrying() is
// false and the result is empty.
std::string DropMe::droppedSprite(const platform::ui::PointerEventData& data) {
    platform::GameObject* dragged = data.pointerDrag.get();
    const auto* source = dragged ? dragged->getComponent<DragMe>() : nullptr;
    // A drag handed to the scroll row carries no card.
    if (!source || !source->carrying()) return {};
    const auto* image = dragged->getComponent<platform::ui::Image>();
    return image ? image->sprite : std::string();
}

void DropMe::OnDrop(platform::ui::PointerEventData& data) {
    // Comes before the early returns, so the highlight also goes out when nothing is accepted.
    if (containerImage) containerImage->color = normalColor;
    if (!receivingImage) return;
    const std::string sprite = droppedSprite(data);
    if (sprite.empty()) return;
    platform::PlayerPrefs::SetString(gameObject().name(), sprite);
    // Must precede the loader call: SaveCharacterDeck reads the pictures the slots show, not the
    // entry just written.
    receivingImage->overrideSprite = sprite;
    if (platform::GameObject* holder = scene().findWithTag(kDeckLoaderTag)) {
        if (auto* loader = holder->getComponent<ImageLoader>()) loader->SaveCharacterDeck();
    }
}

void DropMe::OnPointerEnter(platform::ui::PointerEventData& data) {
    if (containerImage && !droppedSprite(data).empty()) containerImage->color = highlightColor;
}

void DropMe::OnPointerExit(platform::ui::PointerEventData& /*data*/) {
    if (containerImage) containerImage->color = normalColor;
}

}  // namespace progression
