#pragma once
// A deck slot that takes a card portrait dropped on it: the slot shows the card, the slot's name
// ("spot1".."spot5") keeps the card id in the settings, and the menu's deck loader (on the object
// tagged "TextUpdater") stores the deck if all five slots now hold a card. While a portrait is
// dragged over the slot its frame lights up.
#include <glm/vec4.hpp>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace progression {

class DropMe : public platform::Component,
               public platform::ui::IDropHandler,
               public platform::ui::IPointerEnterHandler,
               public platform::ui::IPointerExitHandler {
public:
    // The slot's frame, coloured normalColor or highlightColor.
    platform::Ref<platform::ui::Image> containerImage;
    // The image that shows the dropped card.
    platform::Ref<platform::ui::Image> receivingImage;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightColor{1.0f, 1.0f, 0.0f, 1.0f};  // opaque yellow

    // The tag of the object that carries the menu's deck loader.
    static constexpr const char* kDeckLoaderTag = "TextUpdater";

    // A portrait was released over the slot.
    void OnDrop(platform::ui::PointerEventData& data) override;
    void OnPointerEnter(platform::ui::PointerEventData& data) override;
    void OnPointerExit(platform::ui::PointerEventData& data) override;

    // The picture a pointer carries: the sprite of the dragged object when it has a drag source
    // (DragMe) that has lifted it and an image; "" otherwise.
    static std::string droppedSprite(const platform::ui::PointerEventData& data);
};

}  // namespace progression
