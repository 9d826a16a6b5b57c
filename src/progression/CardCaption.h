#pragma once
// The caption of a card picture: a label that always names the card its image shows
// ("Human Engineer" for human_engineer) and is empty for the empty-slot picture or a placeholder.
// Objects listed in showWithCard (a level badge) show only while the image shows a card.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace progression {

// The name a card goes by on screen, or "" for a name that is not a deck card.
std::string_view cardDisplayName(std::string_view cardId);

class CardCaption : public platform::Component {
public:
    // The card picture the caption belongs to.
    platform::Ref<platform::ui::Image> source;
    // Shown only while the picture is a card.
    std::vector<platform::Ref<platform::GameObject>> showWithCard;

    // Brings the label and the badges up to date with the picture now.
    void refresh();

protected:
    void Start() override { refresh(); }
    void LateUpdate() override { refresh(); }
};

}  // namespace progression
