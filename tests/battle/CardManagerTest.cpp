// Card deployment and the two meters: the dial's refill, cap and reset; fighter cards by picture
// name; spell cards by button name and the spell bar's thresholds; the refill purse; the living
// lists and the choice of a spell's target.
#include "BattleUnits.h"
#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/MagicSpell.h"
#include "battle/MagicSpellsPBar.h"
#include "battle/RadialProgressBar.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using battle::CardManager;
using battle::MagicSpell;
using battle::MagicSpellsPBar;
using battle::RadialProgressBar;
using platform::GameObject;
using platform::PlayerPrefs;

// Checks how cards are paid for from the meters and what they put into the battle. DialTest starts
// from a lone unit dial; CardManagerTest builds an event system, a dial, a spell bar, a caster and
// a CardManager, and its tap helpers select a made-up card and call the manager. The manager takes
// the card from the event system's selection, charges a meter, and either adds a fighter to the
// static living list or hands the spell's name to the caster. The living lists and the stored
// profile entries are shared by whole battles, so tests set what they depend on.
class DialTest : public BattleFixture {
protected:
    RadialProgressBar& makeDial(float speed) {
        auto* dial = object("dial", "radialProgressBar").addComponent<RadialProgressBar>();
        dial->speed = speed;
        dial->LoadingBar = object("fill").addComponent<platform::ui::Image>();
        dial->TextIndicator = &label("units");
        return *dial;
    }
};

TEST_F(DialTest, GainsOneUnitEachTimeTheFillPassesOneHundred) {
    RadialProgressBar& dial = makeDial(25.0f);  // 4 s a unit
    // The dial starts with 3 units, and speed is fill per second: 3.9 s at 25 give 97.5, just
    // short of the next unit.
    run(3.9);
    EXPECT_EQ(dial.level, 3.0f);
    EXPECT_NEAR(dial.LoadingBar->fillAmount, 0.975f, 0.01f);
    run(0.2);
    EXPECT_EQ(dial.level, 4.0f);
    EXPECT_EQ(dial.TextIndicator->text(), "4");
    // This brings the total to 12.1 s, enough for units at about 4, 8 and 12 s: 3 + 3 = 6.
    run(8.0);
    EXPECT_EQ(dial.level, 6.0f);
}

TEST_F(DialTest, StopsAtThirteenUnitsWithTheFillHeldAboveOneHundred) {
    RadialProgressBar& dial = makeDial(100.0f);
    // At one unit a second the dial goes from 3 to 13 in about 10 s. The rest of the time shows
    // that a full dial neither gains units nor restarts its fill.
    run(30.0);
    EXPECT_EQ(dial.level, 13.0f);
    EXPECT_GE(dial.currentAmount, 100.0f);
    dial.progress(13);  // a card is bought: the fill starts over
    EXPECT_EQ(dial.level, 0.0f);
    EXPECT_EQ(dial.currentAmount, 0.0f);
    EXPECT_EQ(dial.TextIndicator->text(), "0");
}

TEST_F(DialTest, PayingResetsThePartialFillAndARefusedPaymentToo) {
    RadialProgressBar& dial = makeDial(25.0f);
    run(2.0);
    dial.progress(3);
    EXPECT_EQ(dial.level, 0.0f);
    EXPECT_EQ(dial.currentAmount, 0.0f);
    run(2.0);
    // The fill is lost even though no unit is paid, so a caller that wants to keep it must compare
    // the level with the cost before calling progress.
    dial.progress(5);  // not enough units: nothing is taken, but the fill starts over
    EXPECT_EQ(dial.level, 0.0f);
    EXPECT_EQ(dial.currentAmount, 0.0f);
}

TEST_F(DialTest, AFillLandingExactlyOnOneHundredDoesNotStall) {
    rt.setFrameRate(50.0);
    RadialProgressBar& dial = makeDial(50.0f);  // exactly 1 per frame
    // Fifty frames of exactly 1 land on 100 itself. If the gain asked for more than 100 while the
    // filling stopped at 100, the dial would stay there for good.
    dial.currentAmount = 50.0f;
    run(1.5);
    EXPECT_EQ(dial.level, 4.0f);
}

// --- cards ----------------------------------------------------------------------------------------

class CardManagerTest : public BattleFixture {
protected:
    CardManagerTest() {
        events = object("EventSystem").addComponent<platform::ui::EventSystem>();
        dial = object("dial", "radialProgressBar").addComponent<RadialProgressBar>();
        // With no speed the dial stands still, so a test's level and fill change only through what
        // the cards take; the spell bar below is stopped for the same reason.
        dial->speed = 0.0f;
        spellBar = object("spells", "SpellsProgressBar").addComponent<MagicSpellsPBar>();
        spellBar->speed = 0.0f;
        caster = object("MagicSpell").addComponent<MagicSpell>();
        GameObject& cmObject = object("CardManager");
        cards = cmObject.addComponent<CardManager>();
        cards->spellsCardsManager = caster;
        cards->moneyBlue = &label("moneyBlue");
        cards->moneyRed = &label("moneyRed");
        spawn = &object("spawnPoint");
        spawn->transform().setPosition({2.0f, 0.0f, -30.0f});
        cards->spawnPoint = spawn;
        // The index is part of the template's name, so a test can read from a spawned fighter
        // which template the manager picked.
        for (int i = 0; i < 14; ++i) cards->characterCards.push_back(fighterTemplate("Fighter" + std::to_string(i)));
    }
    // Taps a card whose picture has this name.
    void tapFighterCard(const std::string& picture) {
        // The manager gets no argument: it finds the card through the event system's selection, so
        // the selection must be set before placeTower is called.
        GameObject& card = object("card");
        card.addComponent<platform::ui::Image>()->sprite = picture;
        events->SetSelectedGameObject(&card);
        cards->placeTower();
    }
    // Here the object's own name carries the spell and the picture stays unset, the reverse of a
    // fighter card.
    void tapSpellCard(const std::string& name) {
        GameObject& card = object(name);
        card.addComponent<platform::ui::Image>();
        events->SetSelectedGameObject(&card);
        cards->placeMagic();
    }
    int fightersMade() {
        int n = 0;
        // Finding the prefix at position 0 is a starts-with test, and the comparison adds 1 or 0.
        // Templates are not scene objects, so only spawned fighters count.
        for (const auto& o : scene().objects()) n += o->name().rfind("Fighter", 0) == 0;
        return n;
    }
    platform::ui::EventSystem* events = nullptr;
    RadialProgressBar* dial = nullptr;
    MagicSpellsPBar* spellBar = nullptr;
    MagicSpell* caster = nullptr;
    CardManager* cards = nullptr;
    GameObject* spawn = nullptr;
};

TEST_F(CardManagerTest, EveryFighterCardIsRecognisedByItsPictureAndCostsItsUnits) {
    rt.step();
    // The loop runs over the manager's own table, so a card added there is tested without a change
    // here. Earlier fighters stay in the list, hence the size is taken afresh each time.
    for (const battle::FighterCard& card : CardManager::kFighterCards) {
        SCOPED_TRACE(std::string(card.picture));
        const size_t living = CardManager::characters.size();
        dial->level = static_cast<float>(card.cost - 1);
        tapFighterCard(std::string(card.picture));
        EXPECT_EQ(CardManager::characters.size(), living);  // one unit short: refused
        dial->level = static_cast<float>(card.cost);
        // A partial fill is put in so that its return to 0 after the payment can be seen.
        dial->currentAmount = 40.0f;
        tapFighterCard(std::string(card.picture));
        ASSERT_EQ(CardManager::characters.size(), living + 1);
        GameObject* fighter = CardManager::characters.back().get();
        EXPECT_EQ(fighter->name(), "Fighter" + std::to_string(card.templateIndex) + "(Clone)");
        EXPECT_EQ(fighter->tag(), "BlueWarriors");
        EXPECT_EQ(fighter->transform().position(), spawn->transform().position());
        EXPECT_EQ(dial->level, 0.0f);
        EXPECT_EQ(dial->currentAmount, 0.0f);
    }
}

TEST_F(CardManagerTest, DefaultDialPaysOneCheapCardAtOnce) {
    dial->level = 3.0f;
    rt.step();
    // The refused card must leave the 3 units alone, or the next one could not be paid. That one
    // then takes them all, which leaves 0 for the third.
    tapFighterCard("human_engineer");  // 13 units
    tapFighterCard("human_warrior");   // 3 units
    tapFighterCard("undead_warrior");  // nothing left
    EXPECT_EQ(fightersMade(), 1);
    EXPECT_EQ(dial->level, 0.0f);
}

TEST_F(CardManagerTest, UnknownPictureOrNoSelectionDoesNothing) {
    // Thirteen is the most the dial can hold, so a refusal here is due to the name or the missing
    // selection and not to the price.
    dial->level = 13.0f;
    rt.step();
    tapFighterCard("btn@2x");
    tapFighterCard("Human_Warrior");  // names are case-sensitive
    events->SetSelectedGameObject(nullptr);
    cards->placeTower();
    EXPECT_EQ(fightersMade(), 0);
    EXPECT_EQ(dial->level, 13.0f);
}

struct SpellCase {
    float fill;
    int accepted;  // how many of the five spells this fill pays for
};

// Each case tries the five spells at one fill and counts how many are cast. The counts place the
// prices: one spell needs more than 74 and at most 75, two more are reached at 80, and the last
// two by 85.
class SpellThresholdTest : public CardManagerTest, public ::testing::WithParamInterface<SpellCase> {};

TEST_P(SpellThresholdTest, EachSpellNeedsItsFill) {
    rt.step();
    int accepted = 0;
    for (std::string_view spell : battle::kSpellNames) {
        // An accepted spell empties the bar, so the fill is put back for each spell. The caster's
        // last name is cleared too, or an earlier cast could pass for this one.
        spellBar->currentAmount = GetParam().fill;
        caster->spellCardClicked.clear();
        tapSpellCard(std::string(spell));
        if (caster->spellCardClicked == spell) {
            ++accepted;
            EXPECT_EQ(spellBar->currentAmount, 0.0f);  // the whole bar is taken
        } else {
            EXPECT_EQ(spellBar->currentAmount, GetParam().fill);
        }
    }
    EXPECT_EQ(accepted, GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Fills, SpellThresholdTest,
                         ::testing::Values(SpellCase{74.0f, 0}, SpellCase{75.0f, 1}, SpellCase{79.9f, 1},
                                           SpellCase{80.0f, 3}, SpellCase{85.0f, 5}, SpellCase{100.0f, 5}));

TEST_F(CardManagerTest, ASpellCardIsKnownByItsButtonNameNotItsPicture) {
    rt.step();
    // A full bar pays for any of the spells, so nothing but the unknown button name can stop this
    // cast.
    spellBar->currentAmount = 100.0f;
    GameObject& card = object("SpellSlot3");
    card.addComponent<platform::ui::Image>()->sprite = "LightningStrike";
    events->SetSelectedGameObject(&card);
    cards->placeMagic();
    EXPECT_TRUE(caster->spellCardClicked.empty());
    EXPECT_EQ(spellBar->currentAmount, 100.0f);
}

struct PurseCase {
    int purse;
    float fill;
    int purseAfter;
    float fillAfter;
};

// The cases sit on both edges of the two conditions. A purse of 200 pays and ends at 0 while 199
// is refused, and a fill of exactly 100 is still charged while 100.5 is not.
class RefillTest : public CardManagerTest, public ::testing::WithParamInterface<PurseCase> {};

TEST_P(RefillTest, TheRefillCosts200OfThePurse) {
    rt.step();
    PlayerPrefs::SetInt("goldInFight", GetParam().purse);
    spellBar->currentAmount = GetParam().fill;
    cards->speedUpLoadingMagicBar();
    EXPECT_EQ(PlayerPrefs::GetInt("goldInFight"), GetParam().purseAfter);
    EXPECT_EQ(spellBar->currentAmount, GetParam().fillAfter);
    // The purse changes only when the refill was paid, and just then must the label show the new
    // amount.
    if (GetParam().purseAfter != GetParam().purse) {
        EXPECT_EQ(cards->moneyBlue->text(), std::to_string(GetParam().purseAfter));
    }
}

INSTANTIATE_TEST_SUITE_P(Purses, RefillTest,
                         ::testing::Values(PurseCase{7000, 20.0f, 6800, 100.0f}, PurseCase{200, 0.0f, 0, 100.0f},
                                           PurseCase{199, 0.0f, 199, 0.0f},
                                           PurseCase{500, 100.0f, 300, 100.0f},    // full: still paid
                                           PurseCase{500, 100.5f, 500, 100.5f}));  // above full: refused

TEST_F(CardManagerTest, AnAbsentPurseReadsAsTheBattleStartAmount) {
    // No purse entry is stored here, so it reads as 7000, and 7000 - 200 leaves 6800.
    rt.step();
    spellBar->currentAmount = 0.0f;
    cards->speedUpLoadingMagicBar();
    EXPECT_EQ(PlayerPrefs::GetInt("goldInFight"), 6800);
}

TEST_F(CardManagerTest, SpellBarFillsToOneHundredWithoutACap) {
    spellBar->speed = 30.0f;
    // At 30 a second a frame adds 0.5, so 99.9 becomes 100.4 and then filling stops. The bar may
    // therefore rest above 100 by up to one frame's step.
    spellBar->currentAmount = 99.9f;
    run(1.0);
    EXPECT_GE(spellBar->currentAmount, 100.0f);
    EXPECT_LT(spellBar->currentAmount, 100.5f + 0.1f);
    // The argument is not an amount to subtract: even 0 empties the bar. The turbo meter in the
    // next test has a method of the same name that does subtract, 60 - 25 = 35.
    spellBar->TakeOutprogress(0);
    EXPECT_EQ(spellBar->getprogress(), 0.0f);
    spellBar->moneyJumpProgress();
    EXPECT_EQ(spellBar->getprogress(), 100.0f);
}

TEST_F(CardManagerTest, TheTurboMeterSubtracts) {
    auto* turbo = object("turbo").addComponent<battle::MagicPBar>();
    turbo->currentAmount = 60.0f;
    turbo->TakeOutprogress(25);
    EXPECT_EQ(turbo->getprogress(), 35.0f);
}

TEST_F(CardManagerTest, RedMoneyDropsBy200) {
    cards->setRedMoney();
    cards->setRedMoney();
    // The red purse is a plain field that starts at 7000, so two payments leave 6600.
    EXPECT_EQ(cards->redMoney, 6600);
    EXPECT_EQ(cards->moneyRed->text(), "6600");
}

// --- living lists and spell targets -------------------------------------------------------------

TEST_F(DialTest, ABattleStartsWithOnlyItsTwoKingsInTheLivingLists) {
    // Leftovers of an earlier battle: objects that no longer exist.
    CardManager::Redcharacters.assign(40, platform::Ref<GameObject>());
    // The lists are static and outlive a scene. If the forty dead red entries were kept, they
    // would already exceed the opponent's limit of 32.
    CardManager::characters.assign(3, platform::Ref<GameObject>());
    makeKing(scene(), "RedKing");
    makeKing(scene(), "BlueKing");
    object("CardManager").addComponent<CardManager>();
    rt.step();
    ASSERT_EQ(CardManager::Redcharacters.size(), 1u);
    ASSERT_EQ(CardManager::characters.size(), 1u);
    EXPECT_EQ(CardManager::Redcharacters[0]->tag(), "RedKing");
    EXPECT_EQ(CardManager::characters[0]->tag(), "BlueKing");
}

TEST_F(CardManagerTest, SpellTargetIsTheNearestRedFighterWithinBoundElseTheKing) {
    battle::KingManager& king = makeKing(scene(), "RedKing");
    king.transform().setPosition({0.0f, 0.0f, 100.0f});
    rt.step();
    ASSERT_EQ(CardManager::Redcharacters.size(), 1u);
    EXPECT_EQ(cards->GetClosestEnemy({0.0f, 0.0f, 0.0f}), &king.gameObject());  // only the king

    GameObject* near = scene().instantiate(fighterTemplate("UndeadWarrior"), {10.0f, 0.0f, 0.0f}, {});
    GameObject* far = scene().instantiate(fighterTemplate("UndeadArcher"), {300.0f, 0.0f, 0.0f}, {});
    // The far fighter goes in first, so taking the first entry instead of the nearest would fail
    // the next check.
    CardManager::Redcharacters.emplace_back(far);
    CardManager::Redcharacters.emplace_back(near);
    // At 10 units the near fighter wins. From x = 290 the far one is 10 away and the near one 280,
    // so the answer turns round.
    EXPECT_EQ(cards->GetClosestEnemy({0.0f, 0.0f, 0.0f}), near);
    EXPECT_EQ(cards->GetClosestEnemy({290.0f, 0.0f, 0.0f}), far);
    // Beyond about 316 units from every fighter the spell falls on the king.
    EXPECT_EQ(cards->GetClosestEnemy({-400.0f, 0.0f, 0.0f}), &king.gameObject());
    // Fighters leave the list by object id, and once both are gone the king is the target again.
    cards->deleteFromLiving(near->id());
    cards->deleteFromLiving(far->id());
    EXPECT_EQ(cards->GetClosestEnemy({0.0f, 0.0f, 0.0f}), &king.gameObject());
}

TEST_F(CardManagerTest, SpellDamageIsTheStoredBombEntryOrTen) {
    battle::KingManager& king = makeKing(scene(), "RedKing", 100.0f);
    rt.step();
    // With no entry stored the damage is 10, so 100 falls to 90; the stored 25 then brings it to
    // 65. Absent and unreadable entries differ: the first gives 10, the second 0.
    cards->ApplyDamageToEnemy({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(king.mainSlider->value(), 90.0f);
    PlayerPrefs::SetInt("ExplosionBomb5", 25);
    cards->ApplyDamageToEnemy({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(king.mainSlider->value(), 65.0f);
    PlayerPrefs::SetString("ExplosionBomb5", "strong");  // present but not a number: 0
    cards->ApplyDamageToEnemy({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(king.mainSlider->value(), 65.0f);

    // A living red fighter one unit away takes the hit instead of the king: 100 - 30 = 70, while
    // the king keeps 65.
    GameObject* fighter = scene().instantiate(fighterTemplate("UndeadWarrior"), {1.0f, 0.0f, 0.0f}, {});
    CardManager::Redcharacters.emplace_back(fighter);
    PlayerPrefs::SetInt("ExplosionBomb5", 30);
    cards->ApplyDamageToEnemy({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(fighter->getComponentInChildren<battle::Health>()->currentHealth, 70);
    EXPECT_EQ(king.mainSlider->value(), 65.0f);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

TEST_F(DialTest, TheSelfFillingSliderStopsAboveOneHundred) {
    GameObject& o = object("bar");
    auto* slider = o.addComponent<platform::ui::Slider>();
    // The slider's range reaches well past 100, so its own limit is not what stops the bar.
    slider->maxValue = 200.0f;
    auto* bar = o.addComponent<battle::ProgressBar>();
    rt.runFrames(10);
    EXPECT_FLOAT_EQ(bar->getprogress(), 2.5f);  // 0.25 a frame
    rt.runFrames(500);
    // The bar still adds a step when it stands at exactly 100, so it ends at 100.25 and not at
    // 100.
    EXPECT_FLOAT_EQ(bar->getprogress(), 100.25f);
    bar->progress(12);
    // The bar goes to 5, not to 100.25 - 12, and its fill does not start again.
    EXPECT_FLOAT_EQ(bar->getprogress(), 5.0f);
    rt.runFrames(10);
    EXPECT_FLOAT_EQ(bar->getprogress(), 5.0f);  // stopped for good
}

}  // namespace
}  // namespace battle_test
