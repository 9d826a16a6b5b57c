/*
 * Builds one card from nested UI elements, with sizes taken from the card's own width and height
 * so that the same code serves small and large cards. The name starts empty and is tied to the
 * picture through a CardCaption, which also receives the badge so that both follow what the
 * picture shows. The caller gets pointers to the picture and the level text; the latter stays null
 * without a badge.
 */
#include "scenes/menu/CardView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "progression/CardCaption.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

CardView makeCard(platform::GameObject& parent, const std::string& name, const Placement& place,
                  const std::string& sprite, bool withLevel) {
    CardView view;
    view.image = &makeImage(parent, name, place, glm::vec4(1.0f), sprite);
    GameObject& card = view.image->gameObject();
    const float w = place.size.x, h = place.size.y;
    // A card too small to hold its name at a readable size shows the portrait alone; the screen
    // names the fighter beside it.
    progression::CardCaption* caption = nullptr;
    if (w >= kSmallestNamedCard) {
        // A card 216 wide gets size 25; one 150 wide would get 18 and is raised to 20.
        const int size = std::max(kLeastCaptionSize, static_cast<int>(std::lround(w * 0.118f)));
        Text& label = makeText(card, name + "Name", Placement{{0.5f, 0.0f}, {0, h * 0.148f}, {w * 0.86f, h * 0.2f}}, "",
                               size, st::parchment());
        label.bold = true;
        caption = label.gameObject().addComponent<progression::CardCaption>();
        caption->source = view.image;
    }
    if (withLevel) {
        const float d = std::round(w * 0.3f);
        // On a card 216 wide the badge is 65 across and set 23.4 in from both edges at the corner.
        // A corner radius of half the side makes it a circle.
        Image& badge = makeImage(card, name + "Badge", Placement{{0.0f, 1.0f}, {d * 0.36f, -d * 0.36f}, {d, d}},
                                 st::gold(), "", d * 0.5f);
        badge.raycastTarget = false;
        // Eight units smaller than the badge, so a ring 4 wide of the badge's colour shows around
        // it.
        Image& rim = makeImage(badge.gameObject(), name + "BadgeFace", Placement{{0.5f, 0.5f}, {0, 0}, {d - 8, d - 8}},
                               platform::ui::rgb(0xF6D27A), "", (d - 8) * 0.5f);
        rim.raycastTarget = false;
        view.level = &makeText(badge.gameObject(), name + "Level", Placement{{0.5f, 0.5f}, {0, 0}, {d, d}}, "",
                               static_cast<int>(std::lround(d * 0.52f)), st::ink());
        view.level->bold = true;
        // A card too narrow for a name has no caption, so its badge is not tied to the picture.
        if (caption) caption->showWithCard.push_back(&badge.gameObject());
    }
    return view;
}

}  // namespace scenes
