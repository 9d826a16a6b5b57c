#pragma once
// The pictures the local advertising service shows: full-screen cards and the banner, each an
// advert for one of this game's own modes (the village, the lane runner), drawn with the UI.
#include <functional>

#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

namespace platform::ads {

// The house adverts, in the order they take turns.
enum class HouseAdvert { kVillage, kRunner };
inline constexpr int kHouseAdverts = 2;

// A card's parts that change while it shows.
struct AdvertCard {
    GameObject* root = nullptr;         // "AdCard", a canvas over everything
    GameObject* closeButton = nullptr;  // "AdCloseButton", hidden until the card may close
    ui::Text* countdown = nullptr;      // "AdCountdown"
};

// Builds a full-screen card for `advert` in `scene`; the close control runs `onClose`.
AdvertCard buildAdvertCard(Scene& scene, HouseAdvert advert, std::function<void()> onClose);
// Builds the banner "AdBanner" for `advert`: a strip near the upper-right corner that takes no touches.
GameObject& buildAdvertBanner(Scene& scene, HouseAdvert advert);

}  // namespace platform::ads
