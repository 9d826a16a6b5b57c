#include "scenes/battle/BattleHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleNames.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/PanelController.h"
#include "platform/ui/UiFactory.h"
#include "progression/CardCaption.h"
#include "progression/ProfileKeys.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::battle {

using namespace platform::ui;
using platform::GameObject;
namespace st = scenes::style;

namespace {

Placement at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return Placement{anchor, position, size}; }

void buildTopBar(GameObject& canvas, BattleHud& hud) {
    makeImage(canvas, "TopBar", at({0.5f, 1.0f}, {0, -60}, {1920, 120}), st::panel());
    hud.kingPicture = &makeImage(canvas, "profileimg", at({0.0f, 1.0f}, {80, -60}, {100, 100}), st::gold(), "", 50.0f);
    hud.playerName = &makeText(canvas, "playerUserName", at({0.0f, 1.0f}, {330, -40}, {360, 50}), "", 36,
                               st::parchment(), Text::Align::MiddleLeft);
    // The battle purse, as the battle starts.
    hud.moneyBlue = &makeText(canvas, "moneyBlue", at({0.0f, 1.0f}, {330, -88}, {360, 44}),
                              std::to_string(progression::kBattlePurse), 32, st::gold(), Text::Align::MiddleLeft);
    makeText(canvas, "BlueScoreCaption", at({0.5f, 1.0f}, {-420, -38}, {220, 40}), "BLUE", 30, st::sky());
    hud.blueScore = &makeText(canvas, "BlueScore", at({0.5f, 1.0f}, {-420, -85}, {220, 56}), "0", 48, st::parchment());
    hud.clock = &makeText(canvas, ::battle::kTimerLabelName, at({0.5f, 1.0f}, {0, -60}, {420, 90}), "07 : 30", 64,
                          st::parchment());
    makeText(canvas, "RedScoreCaption", at({0.5f, 1.0f}, {420, -38}, {220, 40}), "RED", 30, st::ember());
    hud.redScore = &makeText(canvas, "RedScore", at({0.5f, 1.0f}, {420, -85}, {220, 56}), "0", 48, st::parchment());
    hud.moneyRed = &makeText(canvas, "moneyRed", at({1.0f, 1.0f}, {-180, -60}, {300, 56}), "7000", 36, st::ember());
}

void buildCardBar(GameObject& canvas, BattleHud& hud) {
    makeImage(canvas, "CardBar", at({0.5f, 0.0f}, {0, 130}, {1010, 250}), st::panel(), "", 28.0f);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Card" + std::to_string(i + 1);
        // The card shows its portrait untinted, with the card's name in the band at its foot.
        Button& card = makeButton(canvas, name, at({0.5f, 0.0f}, {-400.0f + 200.0f * i, 130}, {180, 230}), "",
                                  platform::ui::rgb(0xFFFFFF), {}, 30);
        hud.cardButtons.push_back(&card);
        hud.cardImages.push_back(card.getComponent<Image>());
        Text& caption =
            makeText(card.gameObject(), name + "Name", at({0.5f, 0.0f}, {0, 34}, {160, 44}), "", 21, st::parchment());
        caption.bold = true;
        caption.gameObject().addComponent<progression::CardCaption>()->source = card.getComponent<Image>();
        makeImage(card.gameObject(), name + "Badge", at({0.0f, 1.0f}, {30, -30}, {56, 56}), st::gold(), "", 28.0f)
            .raycastTarget = false;
        hud.cardLevels.push_back(
            &makeText(card.gameObject(), name + "Level", at({0.0f, 1.0f}, {30, -30}, {56, 56}), "", 30, st::ink()));
    }
}

// A white disc with a smooth edge: the dial's fill takes its shape.
void registerDisc() {
    if (platform::SpriteLibrary::has("disc")) return;
    const int size = 256;
    platform::gfx::Image img(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            img.set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(r - d, 0.0f, 1.0f)));
        }
    }
    platform::SpriteLibrary::add("disc", platform::gfx::Texture::fromImage("disc", std::move(img)));
}

void buildDial(GameObject& canvas, BattleHud& hud) {
    registerDisc();
    Image& ring =
        makeImage(canvas, "radialProgressBar", at({0.0f, 0.0f}, {170, 170}, {240, 240}), st::panel(), "", 120.0f);
    ring.gameObject().setTag(::battle::kRadialProgressBarTag);
    hud.dial = &ring.gameObject();
    Image& fill = makeImage(ring.gameObject(), "LoadingBar", at({0.5f, 0.5f}, {0, 0}, {220, 220}), st::gold(), "disc");
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    hud.dialFill = &fill;
    makeImage(ring.gameObject(), "DialFace", at({0.5f, 0.5f}, {0, 0}, {160, 160}), st::night(), "", 80.0f)
        .raycastTarget = false;
    hud.dialUnits =
        &makeText(ring.gameObject(), "TextIndicator", at({0.5f, 0.5f}, {0, 0}, {150, 100}), "3", 72, st::gold());
}

void buildSpellBar(GameObject& canvas, BattleHud& hud) {
    Image& bar =
        makeImage(canvas, "SpellsProgressBar", at({1.0f, 0.0f}, {-250, 300}, {440, 36}), st::panel(), "", 18.0f);
    bar.gameObject().setTag(::battle::kSpellsProgressBarTag);
    hud.spellBar = &bar.gameObject();
    Image& fill =
        makeImage(bar.gameObject(), "SpellsLoadingBar", at({0.5f, 0.5f}, {0, 0}, {432, 28}), st::sky(), "", 14.0f);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    hud.spellFill = &fill;
    hud.refillButton = &makeButton(canvas, "SpeedUpMagicBar", at({1.0f, 0.0f}, {-250, 370}, {300, 80}), "FILL  -200",
                                   st::gold(), {}, 32);
    // The spell cards, each with a short caption of what it does.
    const char* captions[] = {"Bolt", "Bomb", "Storm", "Big\nbomb", "Skull"};
    int i = 0;
    for (std::string_view spell : ::battle::kSpellNames) {
        const float x = -426.0f + 88.0f * static_cast<float>(i);
        const char* caption = i < 5 ? captions[i] : "";
        ++i;
        hud.spellButtons.push_back(
            &makeButton(canvas, std::string(spell), at({1.0f, 0.0f}, {x, 180}, {80, 200}), caption, st::sky(), {}, 20));
    }
}

void buildResultPanel(GameObject& canvas, BattleHud& hud) {
    Image& panel = makeImage(canvas, "FightResult", at({0.5f, 0.5f}, {0, 40}, {1000, 640}), st::panel(), "", 36.0f);
    hud.resultPanel = &panel.gameObject();
    panel.gameObject().addComponent<platform::ui::PanelController>();
    GameObject& p = panel.gameObject();
    makeText(p, "FightResultTitle", at({0.5f, 1.0f}, {0, -80}, {800, 100}), "BATTLE OVER", 72, st::gold());
    makeText(p, "RedLossesCaption", at({0.5f, 0.5f}, {-160, 120}, {560, 70}), "Red fighters defeated", 40,
             st::parchment(), Text::Align::MiddleLeft);
    hud.killedOfPlayer2 =
        &makeText(p, "EnemieKilledPlayer2", at({0.5f, 0.5f}, {300, 120}, {200, 70}), "0", 52, st::gold());
    makeText(p, "BlueLossesCaption", at({0.5f, 0.5f}, {-160, 30}, {560, 70}), "Blue fighters lost", 40, st::parchment(),
             Text::Align::MiddleLeft);
    hud.killedOfPlayer1 =
        &makeText(p, "EnemieKilledPlayer1", at({0.5f, 0.5f}, {300, 30}, {200, 70}), "0", 52, st::ember());
    makeText(p, "RewardCaption", at({0.5f, 0.5f}, {-160, -70}, {560, 70}), "Gold", 40, st::parchment(),
             Text::Align::MiddleLeft);
    hud.reward = &makeText(p, "rewardAmount", at({0.5f, 0.5f}, {300, -70}, {200, 70}), "", 52, st::gold());
    hud.menuButton = &makeButton(p, "BackToMenu", at({0.5f, 0.0f}, {0, 100}, {460, st::kButtonHeight}), "MAIN MENU",
                                 st::gold(), {}, 44);
    p.setActive(false);
}

}  // namespace

BattleHud buildBattleHud(platform::Scene& scene) {
    BattleHud hud;
    GameObject& canvas = makeCanvas(scene, "BattleCanvas");
    buildTopBar(canvas, hud);
    buildCardBar(canvas, hud);
    buildDial(canvas, hud);
    buildSpellBar(canvas, hud);
    buildResultPanel(canvas, hud);
    return hud;
}

}  // namespace scenes::battle
