#include "scenes/battle/BattleHud.h"

#include <set>
#include <string>

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "platform/ui/PanelController.h"
#include "platform/ui/UiFactory.h"
#include "progression/CardCaption.h"
#include "progression/ProfileKeys.h"
#include "scenes/art/CardArt.h"
#include "scenes/battle/BattleHudView.h"
#include "scenes/battle/HudArt.h"
#include "scenes/battle/ResultCelebration.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::battle {

using namespace platform::ui;
using platform::GameObject;
using platform::Ref;
namespace st = scenes::style;

namespace {

// Colours of the battle screen beyond the menu's: the sides' words in tints light enough to read
// on the dark panels, and the veil over what cannot be paid yet.
glm::vec4 blueText() { return rgb(0x8CC4FF); }
glm::vec4 redText() { return rgb(0xFF8A70); }
glm::vec4 veil() { return rgba(0x0A0F0CC8); }

// The least a label's font may be: 28 pixels on a screen 1080 pixels high.
constexpr int kSmallFont = 28;

// The two bands leave three quarters of the screen's 1080 units of height to the battlefield.
constexpr float kTopBarHeight = 120.0f;
constexpr float kFootHeight = 146.0f;
// The foot, left to right: the dial, the five cards; at the right edge the refill and, left of
// it, the spells under their bar. The narrowest screen (16:9) is 1920 units wide.
constexpr float kMargin = 12.0f;
constexpr float kDialSize = 130.0f;
constexpr glm::vec2 kCardSize{168.0f, 138.0f};  // the longest word of a name, "Resurrecter", fits the width
constexpr float kCardGap = 6.0f;
constexpr float kSpellSize = 126.0f;
constexpr float kSpellGap = 24.0f;
constexpr glm::vec2 kRefillSize{100.0f, kSpellSize};
constexpr float kSpellBottom = 4.0f;
// How far the frame that flashes (and the armed ring) reaches past a button.
constexpr float kFrameReach = 4.0f;
constexpr float kSpellBarHeight = 12.0f;

// The anchor is a fraction of the parent, with (0, 0) at the bottom left and (1, 1) at the top
// right, and the position is an offset from it. Things hung from the top therefore have a negative
// y.
Placement at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return Placement{anchor, position, size}; }

// A picture that does not catch taps (badges, icons, veils over a button).
Image& decoration(GameObject& parent, const std::string& name, const Placement& where, glm::vec4 color,
                  const std::string& sprite = "", float corner = 0.0f) {
    Image& img = makeImage(parent, name, where, color, sprite, corner);
    img.raycastTarget = false;
    return img;
}

// A bar that fills from the left over a dark track.
Image& fillBar(GameObject& parent, const std::string& name, const Placement& where, glm::vec4 color) {
    Image& track = decoration(parent, name, where, rgb(0x0B120E), "", where.size.y * 0.5f);
    // The fill is 6 pixels smaller than the track both ways, which leaves a rim of 3: a track of
    // 240 by 26 holds a fill of 234 by 20 with corners of 10.
    Image& fill = decoration(track.gameObject(), name + "Fill", at({0.5f, 0.5f}, {0, 0}, where.size - glm::vec2(6.0f)),
                             color, "", (where.size.y - 6.0f) * 0.5f);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    // The fill is returned and not the track, since it is the part whose amount and colour vary.
    return fill;
}

// The veil, lock and flashing frame every card and spell button wears.
BattleHudView::Face face(Button& button, const Placement& veilAt, const Placement& lockAt, glm::vec2 frameSize) {
    GameObject& b = button.gameObject();
    const std::string& name = b.name();
    BattleHudView::Face f;
    f.button = &button;
    // The resting place is read from the button as it stands, so the button must be in its final
    // position before this is called.
    f.home = button.getComponent<RectTransform>()->anchoredPosition;
    f.veil = &decoration(b, name + "Veil", veilAt, veil(), "", 10.0f).gameObject();
    f.lock = &decoration(b, name + "Lock", lockAt, glm::vec4(1.0f), kLockSprite).gameObject();
    Image& glow = decoration(b, name + "Glow", at({0.5f, 0.5f}, {0, 0}, frameSize), st::gold(), kSlotFrameSprite);
    // The glow stays active but fully transparent and is shown by raising its alpha, whereas the
    // veil and lock are switched on and off as objects.
    glow.color.a = 0.0f;
    f.glow = &glow;
    f.veil->setActive(false);
    f.lock->setActive(false);
    return f;
}

// The purse of a side: a coin and the amount.
Text& purse(GameObject& canvas, const std::string& name, glm::vec2 anchor, glm::vec2 coinAt, const std::string& amount,
            glm::vec4 color) {
    decoration(canvas, name + "Coin", at(anchor, coinAt, {44, 44}), glm::vec4(1.0f), kCoinSprite);
    // The label is centred 109 to the right of the coin and is 160 wide, so its left edge is at
    // 29, 7 pixels past the coin's edge at 22.
    return makeText(canvas, name, at(anchor, coinAt + glm::vec2(109, 0), {160, 48}), amount, 34, color,
                    Text::Align::MiddleLeft);
}

// One side's score with its caption and its king's health bar under them.
Image& sideGroup(GameObject& canvas, BattleHud& hud, bool red) {
    // Mirrors the group about the middle of the screen: the blue caption lies at x -360 and the
    // red one at 360, with scores and bars placed likewise.
    const float s = red ? 1.0f : -1.0f;
    const char* side = red ? "Red" : "Blue";
    makeText(canvas, std::string(side) + "ScoreCaption", at({0.5f, 1.0f}, {s * 360.0f, -42}, {140, 50}),
             red ? "RED" : "BLUE", 32, red ? redText() : blueText());
    Text& score = makeText(canvas, std::string(side) + "Score", at({0.5f, 1.0f}, {s * 240.0f, -42}, {100, 60}), "0", 48,
                           st::parchment());
    (red ? hud.redScore : hud.blueScore) = &score;
    // The score went into the hud above; the health bar is returned because the caller keeps it in
    // the view.
    return fillBar(canvas, std::string(side) + "KingHealth", at({0.5f, 1.0f}, {s * 310.0f, -98}, {240, 26}),
                   BattleHudView::healthColour(1.0f));
}

// A panel across the whole width of the screen at its top or its foot.
void band(GameObject& canvas, const std::string& name, bool top, float height) {
    Image& bar = makeImage(canvas, name, at({0.5f, top ? 1.0f : 0.0f}, {0, 0}, {0, height}), st::panel());
    bar.raycastTarget = false;
    auto* rt = bar.getComponent<RectTransform>();
    // With the anchors at both sides of the screen, the width of 0 given above means no difference
    // from the full width. The pivot on the outer edge makes the height grow inwards from there.
    rt->anchorMin = {0.0f, top ? 1.0f : 0.0f};
    rt->anchorMax = {1.0f, top ? 1.0f : 0.0f};
    rt->pivot = {0.5f, top ? 1.0f : 0.0f};
}

void buildTopBar(GameObject& canvas, BattleHud& hud, BattleHudView& view) {
    band(canvas, "TopBar", true, kTopBarHeight);
    hud.kingPicture = &makeImage(canvas, "profileimg", at({0.0f, 1.0f}, {75, -65}, {100, 100}), st::gold(), "", 50.0f);
    hud.playerName = &makeText(canvas, "playerUserName", at({0.0f, 1.0f}, {330, -38}, {360, 48}), "", 36,
                               st::parchment(), Text::Align::MiddleLeft);
    // The battle purse, as the battle starts.
    hud.moneyBlue =
        &purse(canvas, "moneyBlue", {0.0f, 1.0f}, {172, -92}, std::to_string(progression::kBattlePurse), st::gold());
    view.blueKingBar = &sideGroup(canvas, hud, false);
    hud.clock = &makeText(canvas, ::battle::kTimerLabelName, at({0.5f, 1.0f}, {0, -64}, {360, 90}), "07 : 30", 56,
                          st::parchment());
    hud.clock->wrap = false;
    view.redKingBar = &sideGroup(canvas, hud, true);
    // (Left of the pause button, which keeps the top right corner under the right thumb.)
    makeText(canvas, "RedPurseCaption", at({1.0f, 1.0f}, {-300, -38}, {220, 44}), "RED PURSE", kSmallFont, redText(),
             Text::Align::MiddleLeft);
    hud.moneyRed = &purse(canvas, "moneyRed", {1.0f, 1.0f}, {-388, -92}, "7000", st::gold());
}

void buildCardBar(GameObject& canvas, BattleHud& hud, BattleHudView& view) {
    band(canvas, "BottomBar", false, kFootHeight);
    // The cards keep the middle of the room between the dial and the spells, on every width.
    const float dialRight = kMargin + kDialSize + kMargin;
    const float spellsLeft = kMargin + kRefillSize.x + kSpellGap + 5.0f * kSpellSize + 4.0f * kSpellGap + kSpellGap;
    const float cardsMiddle = (dialRight - spellsLeft) * 0.5f;
    const float cardsWidth = 5.0f * kCardSize.x + 4.0f * kCardGap;
    makeImage(canvas, "CardBar",
              at({0.5f, 0.0f}, {cardsMiddle, kFootHeight * 0.5f}, {cardsWidth + 2.0f * kCardGap, kFootHeight - 2.0f}),
              st::panel(), "", 18.0f);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Card" + std::to_string(i + 1);
        const float x =
            cardsMiddle - cardsWidth * 0.5f + kCardSize.x * 0.5f + (kCardSize.x + kCardGap) * static_cast<float>(i);
        // The card shows its portrait untinted, with the card's name on a dark band at its foot.
        Button& card = makeButton(canvas, name, at({0.5f, 0.0f}, {x, kFootHeight * 0.5f}, kCardSize), "", rgb(0xFFFFFF),
                                  {}, kSmallFont);
        GameObject& c = card.gameObject();
        hud.cardButtons.push_back(&card);
        hud.cardImages.push_back(card.getComponent<Image>());
        // (A name of two words takes two lines.)
        decoration(c, name + "Band", at({0.5f, 0.0f}, {0, 34}, {kCardSize.x - 6.0f, 64}), rgba(0x0E0A07E6), "", 8.0f);
        Text& caption =
            makeText(c, name + "Name", at({0.5f, 0.0f}, {0, 34}, {kCardSize.x, 64}), "", kSmallFont, st::parchment());
        caption.gameObject().addComponent<progression::CardCaption>()->source = card.getComponent<Image>();
        BattleHudView::Face f = face(card, at({0.5f, 1.0f}, {0, -39}, {kCardSize.x, 78}),
                                     at({0.5f, 1.0f}, {0, -40}, {48, 48}), kCardSize + 2.0f * kFrameReach);
        // The price in dial units on a coin, and the level as a tag ("Lv" beside the level label).
        f.badge = &decoration(c, name + "Badge", at({0.0f, 1.0f}, {27, -27}, {52, 52}), glm::vec4(1.0f), kCoinSprite);
        f.price = &makeText(c, name + "Price", at({0.0f, 1.0f}, {27, -27}, {52, 52}), "", kSmallFont, st::ink());
        f.price->bold = true;
        decoration(c, name + "LevelTag", at({1.0f, 1.0f}, {-45, -19}, {84, 34}), rgba(0x0E1A14EE), "", 17.0f);
        makeText(c, name + "LevelPrefix", at({1.0f, 1.0f}, {-66, -19}, {40, 34}), "Lv", kSmallFont, st::parchment(),
                 Text::Align::MiddleRight);
        hud.cardLevels.push_back(&makeText(c, name + "Level", at({1.0f, 1.0f}, {-24, -19}, {40, 34}), "", kSmallFont,
                                           st::gold(), Text::Align::MiddleLeft));
        view.cards.push_back(f);
        const size_t slot = static_cast<size_t>(i);
        const Ref<BattleHudView> ref(&view);
        card.addListener([ref, slot] {
            if (ref) ref->cardTapped(slot);
        });
    }
}

void buildDial(GameObject& canvas, BattleHud& hud) {
    const float r = kDialSize * 0.5f;
    Image& ring =
        makeImage(canvas, "radialProgressBar",
                  at({0.0f, 0.0f}, {kMargin + r, kFootHeight * 0.5f}, {kDialSize, kDialSize}), st::panel(), "", r);
    ring.gameObject().setTag(::battle::kRadialProgressBarTag);
    hud.dial = &ring.gameObject();
    Image& fill = decoration(ring.gameObject(), "LoadingBar", at({0.5f, 0.5f}, {0, 0}, glm::vec2(kDialSize - 10.0f)),
                             st::gold(), kDiscSprite);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    hud.dialFill = &fill;
    decoration(ring.gameObject(), "DialFace", at({0.5f, 0.5f}, {0, 0}, glm::vec2(kDialSize - 32.0f)), st::night(), "",
               r - 16.0f);
    hud.dialUnits =
        &makeText(ring.gameObject(), "TextIndicator", at({0.5f, 0.5f}, {14, 12}, {64, 56}), "3", 48, st::gold());
    hud.dialUnits->bold = true;
    hud.dialUnits->wrap = false;
    // What the dial counts: the battle gold the cards' coins are priced in.
    decoration(ring.gameObject(), "DialCoin", at({0.5f, 0.5f}, {-32, 12}, {26, 26}), glm::vec4(1.0f), kCoinSprite);
    makeText(ring.gameObject(), "DialCaption", at({0.5f, 0.5f}, {0, -24}, {84, 32}), "GOLD", kSmallFont,
             st::parchment())
        .wrap = false;
}

void buildSpellBar(GameObject& canvas, BattleHud& hud, BattleHudView& view) {
    // Distances from the right edge of the screen.
    const float refillRight = kMargin;
    const float spellsRight = refillRight + kRefillSize.x + kSpellGap;
    const float spellsWidth = 5.0f * kSpellSize + 4.0f * kSpellGap;
    const float spellsMiddle = kSpellBottom + kSpellSize * 0.5f;
    const float barMiddle = kSpellBottom + kSpellSize + 3.0f + kSpellBarHeight * 0.5f;
    Image& bar =
        makeImage(canvas, "SpellsProgressBar",
                  at({1.0f, 0.0f}, {-(spellsRight + spellsWidth * 0.5f), barMiddle}, {spellsWidth, kSpellBarHeight}),
                  rgb(0x0B120E), "", kSpellBarHeight * 0.5f);
    bar.gameObject().setTag(::battle::kSpellsProgressBarTag);
    hud.spellBar = &bar.gameObject();
    Image& fill = decoration(bar.gameObject(), "SpellsLoadingBar",
                             at({0.5f, 0.5f}, {0, 0}, {spellsWidth - 4.0f, kSpellBarHeight - 4.0f}), st::sky(), "",
                             kSpellBarHeight * 0.5f - 2.0f);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    hud.spellFill = &fill;
    // A tick where each price of a spell lies on the bar (one for spells of the same price).
    std::set<int> prices;
    for (const ::battle::SpellCard& spell : ::battle::CardManager::kSpellCards) prices.insert(spell.requiredFill);
    for (int price : prices) {
        decoration(bar.gameObject(), "SpellTick" + std::to_string(price),
                   at({static_cast<float>(price) / 100.0f, 0.5f}, {0, 0}, {4, kSpellBarHeight + 2.0f}),
                   st::parchment());
    }
    // The refill: its word over its price in gold.
    Button& refill = makeButton(canvas, "SpeedUpMagicBar",
                                at({1.0f, 0.0f}, {-(refillRight + kRefillSize.x * 0.5f), spellsMiddle}, kRefillSize),
                                "FILL", st::gold(), {}, kSmallFont);
    refill.getComponent<Image>()->cornerRadius = 14.0f;
    decoration(refill.gameObject(), "SpeedUpMagicBarCoin", at({0.5f, 0.5f}, {-26, -24}, {32, 32}), glm::vec4(1.0f),
               kCoinSprite);
    makeText(refill.gameObject(), "SpeedUpMagicBarPrice", at({0.5f, 0.5f}, {16, -24}, {60, 36}), "200", kSmallFont,
             st::ink(), Text::Align::MiddleLeft)
        .bold = true;
    // Dark words on the gold (white ones would not stand out from it).
    if (GameObject* caption = refill.gameObject().scene().find("SpeedUpMagicBarText")) {
        caption->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 24}, {90, 40});
        caption->getComponent<Text>()->color = st::ink();
        caption->getComponent<Text>()->bold = true;
    }
    hud.refillButton = &refill;
    // The spell cards: an icon of their own and the fill each needs.
    size_t index = 0;
    for (const ::battle::SpellCard& spell : ::battle::CardManager::kSpellCards) {
        const std::string name(spell.button);
        const float x =
            -(spellsRight + spellsWidth) + kSpellSize * 0.5f + (kSpellSize + kSpellGap) * static_cast<float>(index);
        const glm::vec2 size(kSpellSize);
        Button& b =
            makeButton(canvas, name, at({1.0f, 0.0f}, {x, spellsMiddle}, size), "", rgb(0x1F3A5A), {}, kSmallFont);
        b.getComponent<Image>()->cornerRadius = 16.0f;
        decoration(b.gameObject(), name + "Icon", at({0.5f, 1.0f}, {0, -44}, {76, 76}), glm::vec4(1.0f),
                   spellIconSprite(spell.button));
        makeText(b.gameObject(), name + "Cost", at({0.5f, 0.0f}, {0, 20}, {kSpellSize, 36}),
                 std::to_string(spell.requiredFill), kSmallFont, st::parchment())
            .bold = true;
        BattleHudView::Face f = face(b, at({0.5f, 1.0f}, {0, -44}, {kSpellSize - 8.0f, 84}),
                                     at({1.0f, 1.0f}, {-20, -20}, {36, 36}), size + 2.0f * kFrameReach);
        f.requiredFill = spell.requiredFill;
        Image& ring = decoration(b.gameObject(), name + "Armed", at({0.5f, 0.5f}, {0, 0}, size + 2.0f * kFrameReach),
                                 st::gold(), kSlotFrameSprite);
        ring.gameObject().setActive(false);
        f.armed = &ring.gameObject();
        view.spells.push_back(f);
        hud.spellButtons.push_back(&b);
        const Ref<BattleHudView> ref(&view);
        b.addListener([ref, index] {
            if (ref) ref->spellTapped(index);
        });
        ++index;
    }
    // Shown while a spell is armed, above the card bar.
    Image& hint =
        makeImage(canvas, "SpellHint", at({0.5f, 0.0f}, {0, kFootHeight + 60.0f}, {520, 70}), st::panel(), "", 35.0f);
    hint.raycastTarget = false;
    makeText(hint.gameObject(), "SpellHintText", at({0.5f, 0.5f}, {0, 0}, {500, 60}), "Tap the battlefield", 36,
             st::gold());
    hint.gameObject().setActive(false);
    view.spellHint = &hint.gameObject();
}

// `value` is a reference to one of the hud's pointers, so the row stores its number label straight
// into the hud.
void resultRow(GameObject& p, const std::string& caption, const std::string& name, float y, glm::vec4 captionColor,
               platform::ui::Text*& value) {
    makeText(p, name + "Caption", at({0.5f, 0.5f}, {-150, y}, {560, 64}), caption, 40, captionColor,
             Text::Align::MiddleLeft);
    value = &makeText(p, name, at({0.5f, 0.5f}, {300, y}, {200, 64}), "0", 52, st::parchment());
}

// The three stars over the title, the middle one raised and larger.
void resultStars(GameObject& card, ResultCelebration& celebration) {
    for (int i = 0; i < ResultCelebration::kMostStars; ++i) {
        const bool middle = i == 1;
        const float size = middle ? 132.0f : 104.0f;
        Image& star =
            decoration(card, "ResultStar" + std::to_string(i + 1),
                       at({0.5f, 1.0f}, {150.0f * static_cast<float>(i - 1), middle ? -88.0f : -104.0f}, {size, size}),
                       ResultCelebration::unlitColour(), kStarSprite);
        celebration.stars.emplace_back(&star);
    }
}

void buildResultPanel(GameObject& canvas, BattleHud& hud, BattleHudView& view) {
    // The panel's object dims the whole battlefield; the card in its middle holds the result.
    Image& dim = makeImage(canvas, "FightResult", at({0.5f, 0.5f}, {0, 0}, {0, 0}), rgba(0x000000A8));
    dim.getComponent<RectTransform>()->stretch();
    hud.resultPanel = &dim.gameObject();
    dim.gameObject().addComponent<platform::ui::PanelController>();
    GameObject& p =
        makeImage(dim.gameObject(), "ResultCard", at({0.5f, 0.5f}, {0, 0}, {1000, 800}), st::night(), "", 36.0f)
            .gameObject();
    auto* celebration = p.addComponent<ResultCelebration>();
    view.celebration = celebration;
    resultStars(p, *celebration);
    view.resultTitle = &makeText(p, "ResultTitle", at({0.5f, 1.0f}, {0, -220}, {900, 110}), "", 88, st::gold());
    view.resultTitle->bold = true;
    view.resultReason = &makeText(p, "ResultReason", at({0.5f, 1.0f}, {0, -300}, {900, 56}), "", 40, st::parchment());
    // The counts as the top bar shows them: the blue side's kills, then the red side's.
    resultRow(p, "Red fighters defeated", "EnemieKilledPlayer2", 20, blueText(), hud.killedOfPlayer2);
    resultRow(p, "Blue fighters lost", "EnemieKilledPlayer1", -60, redText(), hud.killedOfPlayer1);
    makeText(p, "RewardCaption", at({0.5f, 0.5f}, {-150, -140}, {560, 64}), "Gold", 40, st::parchment(),
             Text::Align::MiddleLeft);
    decoration(p, "RewardCoin", at({0.5f, 0.5f}, {175, -140}, {48, 48}), glm::vec4(1.0f), kCoinSprite);
    hud.reward = &makeText(p, "rewardAmount", at({0.5f, 0.5f}, {300, -140}, {200, 64}), "", 52, st::gold());
    celebration->reward = hud.reward;
    celebration->counter = &makeText(p, "RewardCounter", at({0.5f, 0.5f}, {300, -140}, {200, 64}), "", 52, st::gold());
    celebration->counter->gameObject().setActive(false);
    hud.menuButton = &makeButton(p, "BackToMenu", at({0.5f, 0.0f}, {0, 110}, {460, st::kButtonHeight}), "MAIN MENU",
                                 st::gold(), {}, 44);
    if (GameObject* caption = p.scene().find("BackToMenuText")) caption->getComponent<Text>()->color = st::ink();
    dim.gameObject().setActive(false);
}

}  // namespace

BattleHud buildBattleHud(platform::Scene& scene) {
    // The art is registered before any widget is made, because the builders below refer to sprites
    // by name.
    registerHudArt();
    scenes::registerCardArt();  // the cards' frames
    BattleHud hud;
    GameObject& canvas = makeCanvas(scene, "BattleCanvas");
    // The view must exist before the bars are built, since they store faces in it and their
    // listeners refer to it.
    auto* view = canvas.addComponent<BattleHudView>();
    hud.view = view;
    // An element without size, there to carry the sound source.
    auto* refused =
        makeElement(canvas, "refusedTapSound", at({0.5f, 0.5f}, {0, 0}, {0, 0})).addComponent<platform::SoundSource>();
    refused->clip = platform::audio::AudioClip::loadAsset("refused");
    view->refusedSound = refused;
    buildTopBar(canvas, hud, *view);
    buildCardBar(canvas, hud, *view);
    buildDial(canvas, hud);
    buildSpellBar(canvas, hud, *view);
    // Built last so that its dimming layer lies over the bars, the dial and the cards.
    buildResultPanel(canvas, hud, *view);
    return hud;
}

}  // namespace scenes::battle
