/*
 * Builds the house adverts out of plain UI images and texts. lookOf() picks the wording and
 * colours of an advert and both builders take them from there, so its card and banner match; the
 * card adds a picture from drawVillage() or drawRunner(). The builders only create objects: hiding
 * the close control, filling in the countdown and removing the result are left to the caller.
 */
#include "platform/ads/HouseAdverts.h"

#include <string>

#include "platform/ui/UiFactory.h"

namespace platform::ads {
namespace {

using namespace platform::ui;

struct Look {
    const char* title;
    const char* tagline;
    const char* banner;
    unsigned back, accent, text;
};

// Both looks are static, so the reference stays good after the call. Every value but kVillage gets
// the runner's look, so a third advert needs a branch here as well as in buildAdvertCard().
const Look& lookOf(HouseAdvert advert) {
    static const Look kVillageLook{"BRAMBLEGUARD VILLAGE",
                                   "Build walls, train archers, raid your rival.",
                                   "Build your own village today",
                                   0x1B3826,
                                   0xE8B53A,
                                   0xF4E9D0};
    static const Look kRunnerLook{"LANE RUNNER",
                                  "Three lanes, rising speed. How far can you run?",
                                  "Lane Runner: how far can you go?",
                                  0x14304A,
                                  0x6FC3F0,
                                  0xF4E9D0};
    return advert == HouseAdvert::kVillage ? kVillageLook : kRunnerLook;
}

Placement centred(float x, float y, float w, float h) { return Placement{{0.5f, 0.5f}, {x, y}, {w, h}}; }

// A row of little houses behind their wall.
void drawVillage(GameObject& art) {
    for (int i = 0; i < 5; ++i) {
        const float x = -480.0f + 240.0f * i;
        const float h = 120.0f + 40.0f * static_cast<float>(i % 2);
        // Heights alternate between 120 and 160. A centre at -60 + h / 2 keeps each foot at -60:
        // the centre is 0 for a house of 120 and 20 for one of 160.
        makeImage(art, "AdHouse" + std::to_string(i), centred(x, -60.0f + h * 0.5f, 150, h), rgb(0xC9A46A), "", 10);
        // The roof's centre is 30 above the house's top and the roof is 70 high, so the two
        // overlap by 5 and show no gap.
        makeImage(art, "AdRoof" + std::to_string(i), centred(x, -60.0f + h + 30.0f, 190, 70), rgb(0xC8553D), "", 35);
    }
    makeImage(art, "AdWall", centred(0, -110, 1320, 60), rgb(0x8A8F93), "", 12);
}

// Three lanes running into the distance, and a coin.
void drawRunner(GameObject& art) {
    for (int i = 0; i < 3; ++i)
        makeImage(art, "AdLane" + std::to_string(i), centred(-300.0f + 300.0f * i, 0, 240, 330), rgb(0x3B4A57), "", 16);
    // At x = 300 the coin lies on the right-hand lane; the runner at 0 is on the middle one.
    makeImage(art, "AdCoin", centred(300, 40, 110, 110), rgb(0xE8B53A), "", 55);
    makeImage(art, "AdRunner", centred(0, -40, 90, 160), rgb(0xF4E9D0), "", 30);
}

}  // namespace

AdvertCard buildAdvertCard(Scene& scene, HouseAdvert advert, std::function<void()> onClose) {
    const Look& look = lookOf(advert);
    AdvertCard card;
    GameObject& root = makeCanvas(scene, "AdCard", 90);
    card.root = &root;
    // The backdrop takes every touch, so nothing under the card can be pressed.
    makeImage(root, "AdBackground", Placement{}, rgb(look.back)).getComponent<RectTransform>()->stretch();
    Image& badge = makeImage(root, "AdBadge", Placement{{0.0f, 1.0f}, {40, -40}, {200, 70}, {0.0f, 1.0f}},
                             rgb(look.accent), "", 14);
    makeText(badge.gameObject(), "AdBadgeText", Placement{{0.5f, 0.5f}, {0, 0}, {200, 70}}, "Advert", 34,
             rgb(0x14241C));
    makeText(root, "AdTitle", centred(0, 330, 1700, 140), look.title, 100, rgb(look.accent)).bold = true;
    makeText(root, "AdTagline", centred(0, 210, 1700, 80), look.tagline, 48, rgb(look.text));
    // The box spans -280 to 120 in height, between the line below it (top at -330) and the tagline
    // (bottom at 170).
    GameObject& art = makeElement(root, "AdArt", centred(0, -80, 1400, 400));
    if (advert == HouseAdvert::kVillage)
        drawVillage(art);
    else
        drawRunner(art);
    makeText(root, "AdPlayNow", centred(0, -370, 1400, 80), "Free in Brambleguard: open it from the menu", 40,
             rgb(look.text));
    // Its right edge at -300 leaves 20 units to the close control, which reaches from -40 to -280.
    card.countdown = &makeText(root, "AdCountdown", Placement{{1.0f, 1.0f}, {-300, -75}, {520, 80}, {1.0f, 0.5f}}, "",
                               38, rgb(look.text), Text::Align::MiddleRight);
    Button& close = makeButton(root, "AdCloseButton", Placement{{1.0f, 1.0f}, {-40, -40}, {240, 110}, {1.0f, 1.0f}},
                               "Close", rgb(0xF4E9D0), std::move(onClose), 40);
    // The close control is pale, so its caption needs dark text. With no child of that name the
    // colour stays as makeButton() set it.
    if (Transform* caption = close.gameObject().transform().Find("AdCloseButtonText"))
        caption->gameObject().getComponent<Text>()->color = rgb(0x14241C);
    card.closeButton = &close.gameObject();
    return card;
}

GameObject& buildAdvertBanner(Scene& scene, HouseAdvert advert) {
    const Look& look = lookOf(advert);
    GameObject& root = makeCanvas(scene, "AdBanner", 80);
    // Right under the top edge's bars of the menu and the battle, where neither shows anything.
    Image& strip = makeImage(root, "AdBannerStrip", Placement{{1.0f, 1.0f}, {-20, -150}, {500, 90}, {1.0f, 1.0f}},
                             rgb(look.back), "", 16);
    makeImage(strip.gameObject(), "AdBannerMark", Placement{{0.0f, 0.5f}, {18, 0}, {50, 50}, {0.0f, 0.5f}},
              rgb(look.accent), "", 25);
    // The mark ends at 68 (18 + 50), so text from 84 to 490 stays clear of it and inside the
    // 500-wide strip.
    makeText(strip.gameObject(), "AdBannerText", Placement{{0.0f, 0.5f}, {84, 0}, {406, 84}, {0.0f, 0.5f}}, look.banner,
             28, rgb(look.text), Text::Align::MiddleLeft);
    // A banner never stands between the player and a control.
    for (Graphic* g : root.getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
    return root;
}

}  // namespace platform::ads
