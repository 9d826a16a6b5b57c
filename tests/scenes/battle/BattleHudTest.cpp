// The battle screen as the player reads it: which cards and spells can be paid at each dial and
// bar value (and that a card brightens in the very frame it can be paid), a refused tap, the armed
// spell, both kings' health bars, the verdict at the game over, and the screen's layout at the
// phone sizes: nothing overlaps or is cut at the edge, the bars hold what they should and leave
// the battlefield three quarters of the height, text and controls big enough, words that stand
// out.
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/CardManager.h"
#include "battle/FightManager.h"
#include "battle/KingManager.h"
#include "battle/MagicSpellsPBar.h"
#include "battle/RadialProgressBar.h"
#include "battle/WarTimer.h"
#include "platform/audio/AudioClip.h"
#include "platform/gfx/Mesh.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFactory.h"
#include "scenes/battle/BattleHudView.h"
#include "scenes/battle/BattleVerdict.h"
#include "scenes/battle/HudArt.h"
#include "support/Contrast.h"

namespace battle_test {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using platform::ui::Rect;
using platform::ui::RectTransform;
using scenes::battle::BattleHudView;

// Deck 1 of a fresh profile, slot by slot: human_engineer, human_cleric, human_archer,
// angry_warrior, reseructer.
constexpr int kDeckOnePrices[5] = {13, 7, 11, 3, 9};
const char* const kSpells[5] = {"LightningStrike", "ExplosionBomb2", "LightningExplosion", "ExplosionBomb5",
                                "DeathSkullSmoke"};
constexpr int kSpellFills[5] = {85, 85, 75, 80, 80};

class BattleHudTest : public BattleSceneFixture {
protected:
    void SetUp() override {
        startBattle();
        dial = scene().findWithTag("radialProgressBar")->getComponent<battle::RadialProgressBar>();
        bar = scene().findWithTag("SpellsProgressBar")->getComponent<battle::MagicSpellsPBar>();
        view = named("BattleCanvas").getComponent<BattleHudView>();
        ASSERT_TRUE(view);
        // The meters stand still unless a test moves them.
        dial->speed = 0.0f;
        bar->speed = 0.0f;
    }
    bool active(const std::string& name) { return named(name).activeInHierarchy(); }
    std::string text(const std::string& name) { return named(name).getComponent<platform::ui::Text>()->text(); }
    Rect rectOf(const std::string& name) { return named(name).getComponent<RectTransform>()->screenRect(); }

    battle::RadialProgressBar* dial = nullptr;
    battle::MagicSpellsPBar* bar = nullptr;
    BattleHudView* view = nullptr;
};

TEST_F(BattleHudTest, EachCardShowsItsPriceAndIsLockedWhileTheDialCannotPayIt) {
    for (int level : {0, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13}) {
        dial->level = static_cast<float>(level);
        dial->currentAmount = 0.0f;
        rt.step();
        for (int slot = 0; slot < 5; ++slot) {
            const std::string card = "Card" + std::to_string(slot + 1);
            const bool payable = level >= kDeckOnePrices[slot];
            EXPECT_EQ(view->cardPayable(static_cast<size_t>(slot)), payable) << card << " at " << level;
            EXPECT_EQ(active(card + "Lock"), !payable) << card << " at " << level;
            EXPECT_EQ(active(card + "Veil"), !payable) << card << " at " << level;
            EXPECT_EQ(text(card + "Price"), std::to_string(kDeckOnePrices[slot])) << card;
        }
    }
    // The level tag keeps the level label's own text beside its "Lv".
    EXPECT_EQ(text("Card1LevelPrefix"), "Lv");
    EXPECT_EQ(text("Card1Level"), std::to_string(PlayerPrefs::GetInt("levelhuman_engineer")));
}

TEST_F(BattleHudTest, ACardBrightensInTheFrameTheDialGainsTheUnitThatPaysForIt) {
    dial->level = 6.0f;  // Card2, human_cleric, costs 7
    dial->currentAmount = 0.0f;
    rt.step();
    ASSERT_TRUE(active("Card2Lock"));
    auto* glow = named("Card2Glow").getComponent<platform::ui::Image>();
    EXPECT_EQ(glow->color.a, 0.0f);
    dial->currentAmount = 100.0f;  // the dial gains its seventh unit in the next frame
    rt.step();
    EXPECT_EQ(dial->level, 7.0f);
    EXPECT_FALSE(active("Card2Lock"));
    EXPECT_EQ(glow->color.a, 1.0f);
    run(1.0);
    EXPECT_EQ(glow->color.a, 0.0f) << "the flash fades";
    EXPECT_EQ(named("Card1Glow").getComponent<platform::ui::Image>()->color.a, 0.0f) << "13 is still out of reach";
}

TEST_F(BattleHudTest, EachSpellIsLockedWhileTheBarIsBelowItsFill) {
    for (float fill : {0.0f, 74.0f, 74.99f, 75.0f, 79.0f, 80.0f, 84.9f, 85.0f, 100.0f}) {
        bar->currentAmount = fill;
        rt.step();
        for (size_t i = 0; i < 5; ++i) {
            const bool payable = fill >= static_cast<float>(kSpellFills[i]);
            EXPECT_EQ(view->spellPayable(i), payable) << kSpells[i] << " at " << fill;
            EXPECT_EQ(active(std::string(kSpells[i]) + "Lock"), !payable) << kSpells[i] << " at " << fill;
        }
    }
    // A tick on the bar at each price.
    for (int price : {75, 80, 85}) {
        const Rect tick = rectOf("SpellTick" + std::to_string(price));
        const Rect track = rectOf("SpellsProgressBar");
        EXPECT_NEAR(tick.center().x, track.min.x + track.size.x * static_cast<float>(price) / 100.0f, 1.0f) << price;
    }
}

TEST_F(BattleHudTest, ARefusedTapShakesTheCardAndPlaysTheSoftRefusalWhileAPaidOneDoesNot) {
    dial->level = 2.0f;
    rt.step();
    auto* card = named("Card4").getComponent<RectTransform>();  // angry_warrior, 3
    const glm::vec2 home = card->anchoredPosition;
    const size_t units = battle::CardManager::characters.size();
    tapObject("Card4");
    EXPECT_EQ(battle::CardManager::characters.size(), units) << "the battle refused it";
    ASSERT_TRUE(view->refusedSound);
    EXPECT_TRUE(view->refusedSound->isPlaying());
    EXPECT_EQ(view->refusedSound->clip->name(), "refused");
    rt.step();
    EXPECT_NE(card->anchoredPosition.x, home.x) << "it shakes";
    run(0.5);
    EXPECT_EQ(card->anchoredPosition, home) << "and comes to rest";

    dial->level = 3.0f;
    view->refusedSound->Stop();
    tapObject("Card4");
    EXPECT_EQ(battle::CardManager::characters.size(), units + 1);
    EXPECT_FALSE(view->refusedSound->isPlaying());
    EXPECT_EQ(card->anchoredPosition, home);
}

TEST_F(BattleHudTest, TheArmedSpellIsRingedAndTheHintAsksForTheBattlefieldUntilTheCast) {
    EXPECT_FALSE(active("SpellHint"));
    bar->currentAmount = 100.0f;
    tapObject("LightningExplosion");
    EXPECT_TRUE(active("SpellHint"));
    EXPECT_EQ(text("SpellHintText"), "Tap the battlefield");
    for (size_t i = 0; i < 5; ++i) {
        const bool armed = std::string(kSpells[i]) == "LightningExplosion";
        EXPECT_EQ(active(std::string(kSpells[i]) + "Armed"), armed) << kSpells[i];
        EXPECT_EQ(view->spellArmed(i), armed) << kSpells[i];
    }
    EXPECT_FALSE(active("LightningExplosionLock")) << "the armed spell is paid already";
    EXPECT_TRUE(active("LightningStrikeLock")) << "the emptied bar pays for no other";
    tapAt({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.55f});
    EXPECT_FALSE(active("SpellHint"));
    EXPECT_FALSE(active("LightningExplosionArmed"));
}

TEST(BattleHudColours, HealthGoesFromGreenThroughYellowToRed) {
    struct Case {
        float share;
        unsigned rgb;
    };
    for (const Case c : {Case{1.0f, 0x4CC24C}, Case{0.5f, 0xF2D23A}, Case{0.0f, 0xE0463A}, Case{-0.5f, 0xE0463A},
                         Case{1.5f, 0x4CC24C}}) {
        const glm::vec4 want = platform::ui::rgb(c.rgb);
        const glm::vec4 got = BattleHudView::healthColour(c.share);
        EXPECT_NEAR(got.r, want.r, 1e-4f) << c.share;
        EXPECT_NEAR(got.g, want.g, 1e-4f) << c.share;
        EXPECT_NEAR(got.b, want.b, 1e-4f) << c.share;
    }
    // In between, the colour moves steadily: less green as health falls.
    EXPECT_GT(BattleHudView::healthColour(0.9f).g, BattleHudView::healthColour(0.2f).g);
    EXPECT_LT(BattleHudView::healthColour(0.9f).r, BattleHudView::healthColour(0.6f).r);
}

TEST_F(BattleHudTest, EachKingsHealthBarInTheTopBarFollowsItsKing) {
    auto* red = scene().findWithTag("RedKing")->getComponent<battle::KingManager>();
    const float full = red->mainSlider->maxValue;
    red->progress(static_cast<int>(full * 0.75f));
    rt.step();
    auto* redBar = named("RedKingHealthFill").getComponent<platform::ui::Image>();
    auto* blueBar = named("BlueKingHealthFill").getComponent<platform::ui::Image>();
    EXPECT_NEAR(redBar->fillAmount, red->mainSlider->normalizedValue(), 1e-3f);
    EXPECT_LT(redBar->fillAmount, 0.3f);
    EXPECT_GT(redBar->color.r, redBar->color.g) << "a king at a quarter of his health is shown in red-orange";
    EXPECT_NEAR(blueBar->fillAmount, 1.0f, 1e-3f);
    EXPECT_GT(blueBar->color.g, blueBar->color.r);
    // Each bar sits beside its side's score.
    EXPECT_LT(rectOf("BlueKingHealth").max().x, rectOf("timerTxt").min.x);
    EXPECT_GT(rectOf("RedKingHealth").min.x, rectOf("timerTxt").max().x);
}

// --- the verdict ----------------------------------------------------------------------------------

TEST(BattleVerdict, TitleClipAndReasonFollowTheResultAndTheKingsThatFell) {
    struct Case {
        bool won, redFell, blueFell;
        const char *title, *reason, *clip;
    };
    // (the player's kills 83, the computer's 24, or the other way round when the player lost)
    for (const Case& c :
         {Case{true, false, false, "VICTORY", "Time ran out", "victory"},
          Case{false, false, false, "DEFEAT", "Time ran out", "defeat"},
          Case{true, true, false, "VICTORY", "The red king fell", "victory"},
          Case{false, true, false, "DEFEAT", "The red king fell, but you lost on kills: 24 to 83", "defeat"},
          Case{false, false, true, "DEFEAT", "The blue king fell", "defeat"},
          Case{true, false, true, "VICTORY", "Your king fell, but you won on kills: 83 to 24", "victory"},
          Case{true, true, true, "VICTORY", "Both kings fell", "victory"}}) {
        const scenes::battle::Verdict v =
            scenes::battle::verdictFor(c.won, c.redFell, c.blueFell, c.won ? 83 : 24, c.won ? 24 : 83);
        EXPECT_EQ(v.title, c.title);
        EXPECT_EQ(v.reason, c.reason);
        EXPECT_EQ(v.clip, c.clip);
    }
}

struct GameOverCase {
    int blueKills, redKills;
    bool redKingFalls, blueKingFalls;
    const char *title, *reason, *clip;
};

class BattleVerdictOnScreen : public BattleHudTest, public ::testing::WithParamInterface<GameOverCase> {};

// The battle plays to its game over; the panel leads with the verdict, its counts are the ones the
// top bar shows, the stinger matches and the battlefield is dimmed behind it.
TEST_P(BattleVerdictOnScreen, ThePanelLeadsWithTheVerdictAndTheCountsOfTheTopBar) {
    const GameOverCase& c = GetParam();
    auto* fight = scene().findWithTag("FightManager")->getComponent<battle::FightManager>();
    for (int i = 0; i < c.blueKills; ++i) fight->setScore("RedWarriors");
    for (int i = 0; i < c.redKills; ++i) fight->setScore("BlueWarriors");
    for (auto [tag, falls] : {std::pair{"RedKing", c.redKingFalls}, std::pair{"BlueKing", c.blueKingFalls}}) {
        if (falls) scene().findWithTag(tag)->getComponent<battle::KingManager>()->progress(1000000);
    }
    if (!c.redKingFalls && !c.blueKingFalls) named("WarTimer").getComponent<battle::WarTimer>()->time = 3.0f;
    // The computer stays out of it, so that the kills are the ones made here.
    battle::AIPlayGame::instance->gameObject().setActive(false);
    for (int frame = 0; frame < 60 * 35 && !active("FightResult"); ++frame) rt.step();
    ASSERT_TRUE(active("FightResult"));
    const std::string blueShown = text("BlueScore"), redShown = text("RedScore");
    run(0.5);  // the panel's pop
    ASSERT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer1"), c.blueKills);
    ASSERT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer2"), c.redKills);
    EXPECT_EQ(text("EnemieKilledPlayer2"), blueShown) << "the blue side's kills, as the top bar shows them";
    EXPECT_EQ(text("EnemieKilledPlayer1"), redShown);
    EXPECT_EQ(text("ResultTitle"), c.title);
    EXPECT_EQ(text("ResultReason"), c.reason);
    EXPECT_EQ(fight->gameOverSound->clip->name(), c.clip);
    // The dimming covers the whole screen, behind the panel's card.
    auto* dim = named("FightResult").getComponent<RectTransform>();
    EXPECT_EQ(dim->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(dim->anchorMax, glm::vec2(1.0f));
    EXPECT_EQ(dim->sizeDelta, glm::vec2(0.0f));
    EXPECT_GT(named("FightResult").getComponent<platform::ui::Image>()->color.a, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Endings, BattleVerdictOnScreen,
                         ::testing::Values(GameOverCase{2, 1, false, false, "VICTORY", "Time ran out", "victory"},
                                           GameOverCase{1, 1, false, false, "DEFEAT", "Time ran out", "defeat"},
                                           GameOverCase{0, 0, false, false, "DEFEAT", "Time ran out", "defeat"},
                                           GameOverCase{3, 0, true, false, "VICTORY", "The red king fell", "victory"},
                                           GameOverCase{0, 2, false, true, "DEFEAT", "The blue king fell", "defeat"}));

// Words on the cards, the spells, the dial and the refill read at 4.5 : 1 or better against what
// they are drawn on (a price against its coin's face, the cards payable).
TEST_F(BattleHudTest, TheWordsOfTheControlsStandOutFromTheirBackdrops) {
    dial->level = 20.0f;
    rt.step();
    const platform::gfx::Image coin = scenes::battle::paintHudArt(scenes::battle::kCoinSprite);
    const glm::vec3 coinFace = glm::vec3(coin.at(coin.width / 2 + coin.width * 45 / 128, coin.height / 2));
    const auto colourOf = [this](const std::string& name) -> glm::vec3 {
        if (auto* t = named(name).getComponent<platform::ui::Text>()) return glm::vec3(t->color);
        return glm::vec3(named(name).getComponent<platform::ui::Image>()->color);
    };
    struct Case {
        const char *words, *backdrop;
    };
    for (const Case c : {Case{"Card1Name", "Card1Band"}, Case{"Card3Level", "Card3LevelTag"},
                         Case{"Card5LevelPrefix", "Card5LevelTag"}, Case{"Card2Price", "Card2Badge"},
                         Case{"LightningStrikeCost", "LightningStrike"}, Case{"SpeedUpMagicBarText", "SpeedUpMagicBar"},
                         Case{"SpeedUpMagicBarPrice", "SpeedUpMagicBar"}, Case{"TextIndicator", "DialFace"},
                         Case{"DialCaption", "DialFace"}, Case{"ResultTitle", "ResultCard"},
                         Case{"ResultReason", "ResultCard"}, Case{"rewardAmount", "ResultCard"}}) {
        glm::vec3 backdrop = colourOf(c.backdrop);
        if (named(c.backdrop).getComponent<platform::ui::Image>()->sprite == scenes::battle::kCoinSprite)
            backdrop *= coinFace;
        EXPECT_GE(testing_support::contrast(colourOf(c.words), backdrop), 4.5f) << c.words << " on " << c.backdrop;
    }
}

// --- the layout at the phone's sizes ------------------------------------------------------------

bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

bool inside(const Rect& inner, const Rect& outer) {
    const float e = 0.5f;
    return inner.min.x >= outer.min.x - e && inner.min.y >= outer.min.y - e && inner.max().x <= outer.max().x + e &&
           inner.max().y <= outer.max().y + e;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") size (" + std::to_string(r.size.x) +
           ", " + std::to_string(r.size.y) + ")";
}

class BattleHudLayout : public BattleHudTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        platform::Screen::setSize(GetParam().x, GetParam().y);
        BattleHudTest::SetUp();
        rt.step();
    }
    void TearDown() override { platform::Screen::setSize(1200, 540); }
    // Screen pixels as many as they would be on a screen 1080 pixels high.
    float atFullHeight(float pixels) const { return pixels * 1080.0f / static_cast<float>(GetParam().y); }
    void expectApart(const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i) {
            for (size_t j = i + 1; j < names.size(); ++j) {
                EXPECT_FALSE(overlap(rectOf(names[i]), rectOf(names[j])))
                    << names[i] << " " << describe(rectOf(names[i])) << " overlaps " << names[j] << " "
                    << describe(rectOf(names[j]));
            }
        }
    }
    void expectWithin(const std::vector<std::string>& names, const std::string& panel) {
        for (const std::string& name : names)
            EXPECT_TRUE(inside(rectOf(name), rectOf(panel)))
                << name << " " << describe(rectOf(name)) << " is not on " << panel << " " << describe(rectOf(panel));
    }
};

const std::vector<std::string> kTopBar = {"profileimg",       "playerUserName", "moneyBlueCoin",   "moneyBlue",
                                          "BlueScoreCaption", "BlueScore",      "BlueKingHealth",  "timerTxt",
                                          "RedKingHealth",    "RedScore",       "RedScoreCaption", "RedPurseCaption",
                                          "moneyRedCoin",     "moneyRed",       "PauseButton"};
const std::vector<std::string> kFoot = {"radialProgressBar",  "CardBar",         "SpellsProgressBar",
                                        "SpeedUpMagicBar",    "LightningStrike", "ExplosionBomb2",
                                        "LightningExplosion", "ExplosionBomb5",  "DeathSkullSmoke"};

TEST_P(BattleHudLayout, TheBarsSpanTheWidthAndNothingOverlapsOrFloatsOnTheSky) {
    const Rect screen{{0.0f, 0.0f}, glm::vec2(GetParam())};
    for (const char* band : {"TopBar", "BottomBar"}) {
        EXPECT_EQ(rectOf(band).min.x, 0.0f) << band;
        EXPECT_EQ(rectOf(band).size.x, screen.size.x) << band;
    }
    EXPECT_EQ(rectOf("TopBar").max().y, screen.size.y);
    EXPECT_EQ(rectOf("BottomBar").min.y, 0.0f);
    expectApart(kTopBar);
    expectWithin(kTopBar, "TopBar");
    expectApart(kFoot);
    expectWithin(kFoot, "BottomBar");
    std::vector<std::string> cards;
    for (int i = 1; i <= 5; ++i) cards.push_back("Card" + std::to_string(i));
    expectApart(cards);
    expectWithin(cards, "CardBar");
    // The hint shows above the foot of the screen, over the field, on its own panel.
    EXPECT_GE(rectOf("SpellHint").min.y, rectOf("BottomBar").max().y);
    EXPECT_LT(rectOf("SpellHint").max().y, rectOf("TopBar").min.y);
    // The result card fits the screen.
    EXPECT_TRUE(inside(rectOf("ResultCard"), screen)) << describe(rectOf("ResultCard"));
}

TEST_P(BattleHudLayout, TextIsAtLeast28PixelsAndControlsAtLeast96PixelsHighAtFullHeight) {
    int texts = 0, controls = 0;
    // Every label and control of the battle's canvas, shown now or later (the result panel).
    for (const auto& obj : scene().objects()) {
        auto* rect = obj->getComponent<RectTransform>();
        if (!rect || !rect->canvas()) continue;
        if (auto* t = obj->getComponent<platform::ui::Text>()) {
            EXPECT_GE(atFullHeight(static_cast<float>(t->fontSize) * rect->canvas()->scaleFactor()), 28.0f - 1e-3f)
                << obj->name();
            ++texts;
        }
        if (obj->getComponent<platform::ui::Selectable>()) {
            EXPECT_GE(atFullHeight(rect->screenRect().size.y), 96.0f - 1e-3f) << obj->name();
            ++controls;
        }
    }
    EXPECT_GT(texts, 40);
    EXPECT_GE(controls, 12);  // five cards, five spells, the refill and the way back to the menu
}

// The two bars together leave three quarters of the height to the battlefield (every control of
// the screen sits on one of them, as the test above holds), and the pause button is big enough
// and in the top right corner, under the right thumb.
TEST_P(BattleHudLayout, TheBarsTakeAtMostAQuarterOfTheHeightAndThePauseIsInTheThumbsCorner) {
    const float height = static_cast<float>(GetParam().y);
    EXPECT_LE((rectOf("TopBar").size.y + rectOf("BottomBar").size.y) / height, 0.25f + 1e-4f)
        << "top " << rectOf("TopBar").size.y << ", foot " << rectOf("BottomBar").size.y << " of " << height;
    const Rect pause = rectOf("PauseButton");
    EXPECT_GE(atFullHeight(pause.size.x), 120.0f - 1e-3f);
    EXPECT_GE(atFullHeight(pause.size.y), 120.0f - 1e-3f);
    EXPECT_LE(atFullHeight(static_cast<float>(GetParam().x) - pause.max().x), 40.0f) << describe(pause);
    EXPECT_LE(atFullHeight(height - pause.max().y), 40.0f) << describe(pause);
}

// Spells are tapped in a hurry: each button at least 126 pixels square at full height, and at
// least 24 pixels from its neighbours and from the refill.
TEST_P(BattleHudLayout, SpellButtonsAreBigAndApart) {
    std::vector<std::string> row(std::begin(kSpells), std::end(kSpells));
    row.push_back("SpeedUpMagicBar");
    for (size_t i = 0; i < row.size(); ++i) {
        const Rect r = rectOf(row[i]);
        if (i < 5) {
            EXPECT_GE(atFullHeight(r.size.x), 126.0f - 1e-3f) << row[i];
            EXPECT_GE(atFullHeight(r.size.y), 126.0f - 1e-3f) << row[i];
        }
        if (i + 1 < row.size()) {
            EXPECT_GE(atFullHeight(rectOf(row[i + 1]).min.x - r.max().x), 24.0f - 1e-3f)
                << row[i] << " | " << row[i + 1];
        }
    }
    // The bar spans the spells it pays for.
    EXPECT_NEAR(rectOf("SpellsProgressBar").min.x, rectOf(kSpells[0]).min.x, 1.0f);
    EXPECT_NEAR(rectOf("SpellsProgressBar").max().x, rectOf(kSpells[4]).max().x, 1.0f);
}

// Everything the battle's screen draws, the result panel and the hint included, lies whole on the
// screen.
TEST_P(BattleHudLayout, NothingIsCutAtTheScreenEdge) {
    named("FightResult").setActive(true);
    named("SpellHint").setActive(true);
    const Rect screen{{0.0f, 0.0f}, glm::vec2(GetParam())};
    int drawn = 0;
    for (const auto& obj : scene().objects()) {
        auto* rect = obj->getComponent<RectTransform>();
        if (!rect || !rect->canvas() || !obj->activeInHierarchy() || !obj->getComponent<platform::ui::Graphic>())
            continue;
        EXPECT_TRUE(inside(rect->screenRect(), screen)) << obj->name() << " " << describe(rect->screenRect());
        ++drawn;
    }
    EXPECT_GT(drawn, 100);
}

// The screen box of everything an object and its children draw (their meshes' corners as the
// main camera shows them).
Rect drawnBox(platform::GameObject& root) {
    const platform::Camera& camera = *platform::Camera::main();
    glm::vec2 lo(1e9f), hi(-1e9f);
    const auto add = [&](const auto& self, const platform::GameObject& o) -> void {
        for (const auto* r : o.getComponents<platform::MeshRenderer>()) {
            if (!r->enabled() || !r->mesh) continue;
            const glm::mat4 world = o.transform().localToWorldMatrix();
            for (const auto& v : r->mesh->data().vertices) {
                const glm::vec3 p = camera.WorldToScreenPoint(glm::vec3(world * glm::vec4(v.position, 1.0f)));
                lo = glm::min(lo, glm::vec2(p));
                hi = glm::max(hi, glm::vec2(p));
            }
        }
        for (const platform::Transform* child : o.transform().children()) self(self, child->gameObject());
    };
    add(add, root);
    return {lo, hi - lo};
}

// Each castle stands whole on the field, between the bars and inside the screen's sides, behind
// its king, with some room left over at the sides: the follow camera frames the kings, whatever
// the phone's shape.
TEST_P(BattleHudLayout, BothCastlesStandWholeOnTheFieldBesideTheirKings) {
    const Rect field{{0.0f, rectOf("BottomBar").max().y},
                     {static_cast<float>(GetParam().x), rectOf("TopBar").min.y - rectOf("BottomBar").max().y}};
    const Rect blue = drawnBox(named("CastleBlue")), red = drawnBox(named("CastleRed"));
    for (const auto& [name, box] : {std::pair{"CastleBlue", blue}, std::pair{"CastleRed", red}}) {
        EXPECT_TRUE(inside(box, field)) << name << " " << describe(box) << " is not on the field " << describe(field);
        // Big enough to read as a castle: at least a sixth of the field's height.
        EXPECT_GE(box.size.y, field.size.y / 6.0f) << name << " " << describe(box);
    }
    EXPECT_GT(blue.min.x, 0.01f * field.size.x) << describe(blue);
    EXPECT_LT(red.max().x, 0.99f * field.size.x) << describe(red);
    // The blue castle on the left, the red on the right, each behind its king.
    const platform::Camera& camera = *platform::Camera::main();
    const auto kingX = [&](const char* tag) {
        return camera.WorldToScreenPoint(scene().findWithTag(tag)->transform().position()).x;
    };
    EXPECT_LT(blue.min.x, kingX("BlueKing"));
    EXPECT_GT(red.max().x, kingX("RedKing"));
    EXPECT_LT(blue.max().x, red.min.x);
}

// 20:9 at two sizes, 2:1 and 16:9: every phone from the widest to the narrowest.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, BattleHudLayout,
                         ::testing::Values(glm::ivec2(2400, 1080), glm::ivec2(2160, 1080), glm::ivec2(1920, 1080),
                                           glm::ivec2(1200, 540)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
}  // namespace battle_test
