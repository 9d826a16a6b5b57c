// Kings: their side word, contacts with enemy fighters (and the extra 100 for an undead master),
// missiles recognised by the words in their names, health at its minimum, and the end of the battle
// at the check after a king's death.
#include "BattleUnits.h"
#include "battle/ArmCollisionDetector.h"
#include "battle/FightManager.h"
#include "battle/KingManager.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using battle::CharacterManager;
using battle::KingManager;
using platform::GameObject;
using platform::PlayerPrefs;

// Kings start at 1000, so several hits can be told apart on the slider without killing one. Most
// tests call the contact methods directly and read the loss at once; the bout and battle-end tests
// let time pass instead.
class KingTest : public BattleFixture {
protected:
    KingTest() {
        // The four strengths differ, so the amount lost tells which entry was used: 20 for the
        // king's own blow, 25 for magic, 10 for an arrow or bolt, 7 for a bomb.
        PlayerPrefs::SetInt("strikeStrenghtKingBarbarian", 20);
        PlayerPrefs::SetInt("strikeStrenghtHumanWizard", 25);
        PlayerPrefs::SetInt("strikeStrenghtUndeadArcher", 10);
        PlayerPrefs::SetInt("strikeStrenghtDwarfEngineer", 7);
        fm = object("FightManager", "FightManager").addComponent<battle::FightManager>();
        red = &makeKing(scene(), "RedKing", 1000.0f);
        blue = &makeKing(scene(), "BlueKing", 1000.0f);
    }
    // Sets the side and nothing else: unlike a fighter deployed in battle, this one is given no
    // target king and is not added to the card manager's lists.
    CharacterManager& fighter(const std::string& key, const std::string& side) {
        GameObject* o = scene().instantiate(fighterTemplate(key), {}, {});
        auto* f = o->getComponent<CharacterManager>();
        f->setTag(side);
        return *f;
    }
    battle::FightManager* fm = nullptr;
    KingManager* red = nullptr;
    KingManager* blue = nullptr;
};

TEST_F(KingTest, SideWordComesFromTheKingsOwnTag) {
    rt.step();
    EXPECT_EQ(red->Tagg(), "redwarriors");
    EXPECT_EQ(blue->Tagg(), "bluewarriors");
    EXPECT_EQ(red->attackdamageEnemie, 20);
    GameObject& odd = object("ThirdKing", "CastleKing");
    // This king joins after the first step, so it needs the step below before its side word is
    // read.
    odd.addComponent<KingManager>();
    rt.step();
    EXPECT_EQ(odd.getComponent<KingManager>()->Tagg(), "bluewarriors");  // anything without "red" is blue
}

TEST_F(KingTest, AnEnemyFighterTouchingTheKingIsHitBack) {
    CharacterManager& f = fighter("HumanWarrior", "BlueWarriors");
    rt.step();
    red->ACollisionDetected(f.gameObject());
    EXPECT_TRUE(red->isAttacking);
    // The blow lands within the contact call itself: 100 - 20, with no further step.
    EXPECT_EQ(f.health->currentHealth, 80);
    EXPECT_EQ(red->mainSlider->value(), 1000.0f);  // a fighter is not a missile
}

TEST_F(KingTest, AnOwnFighterIsNeitherHitNorTakenForAMissile) {
    CharacterManager& f = fighter("HumanWizard", "BlueWarriors");
    f.gameObject().setName("HumanWizard(Clone)");
    rt.step();
    blue->ACollisionDetected(f.gameObject());
    EXPECT_FALSE(blue->isAttacking);
    // A fighter of the other side would be down to 80 here.
    EXPECT_EQ(f.health->currentHealth, 100);
    EXPECT_EQ(blue->mainSlider->value(), 1000.0f);
}

TEST_F(KingTest, AnUndeadMasterTakesOneHundredMore) {
    CharacterManager& f = fighter("UndeadMaster", "RedWarriors");
    rt.step();
    // Touched through one of its parts: the topmost parent's name decides.
    blue->ACollisionDetected(f.health->gameObject());
    // 100 - 120 would be -20; health stops at 0, and that also marks the fighter dead.
    EXPECT_EQ(f.health->currentHealth, 0);  // 20 + 100 from 100 hit points
    EXPECT_EQ(f.isDead, 1);
}

TEST_F(KingTest, AFighterAlreadyGoneEndsTheFightAtOnce) {
    CharacterManager& f = fighter("HumanWarrior", "BlueWarriors");
    rt.step();
    // An inactive fighter still takes the blow, 100 - 20 = 80, but the king does not stay in the
    // attack state.
    f.gameObject().setActive(false);
    red->ACollisionDetected(f.gameObject());
    EXPECT_EQ(f.health->currentHealth, 80);
    EXPECT_FALSE(red->isAttacking);
}

// A missile name and what it costs either king; 0 stands for a name with no known word.
struct MissileCase {
    const char* name;
    float damage;
};

class MissileWordTest : public KingTest, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(MissileWordTest, TheWordInTheMissilesNameSetsTheDamage) {
    rt.step();
    // One object touches both kings in turn, so the first contact must leave it fit for the
    // second.
    GameObject& missile = object(GetParam().name);
    red->ACollisionDetected(missile);
    blue->ACollisionDetected(missile);  // missiles hurt whichever king they touch
    EXPECT_EQ(red->mainSlider->value(), 1000.0f - GetParam().damage);
    EXPECT_EQ(blue->mainSlider->value(), 1000.0f - GetParam().damage);
    EXPECT_FALSE(red->isAttacking);
}

INSTANTIATE_TEST_SUITE_P(Words, MissileWordTest,
                         ::testing::Values(MissileCase{"MagicMissile(Clone)", 25.0f},
                                           MissileCase{"FireArrow(Clone)", 10.0f},
                                           MissileCase{"CrossbowBolt(Clone)", 10.0f}, MissileCase{"bomb(Clone)", 7.0f},
                                           MissileCase{"MagicArrow", 25.0f},  // magic comes first
                                           MissileCase{"ArrowBomb", 10.0f},   // then bolt or arrow
                                           MissileCase{"Rock", 0.0f}));

TEST_F(KingTest, LimbIgnoresTheKingsOwnBarbarianPartsAndTheBodyIgnoresAxes) {
    rt.step();
    GameObject& limb = object("Leg", "Untagged", &red->transform());
    auto* detector = limb.addComponent<battle::ArmCollisionDetector>();
    // The name contains Arrow and would cost 10 if the limb did not pass over the king's own parts
    // first.
    GameObject& ownPart = object("KingBarbarianArrowQuiver");
    detector->limbTouched(ownPart);
    EXPECT_EQ(red->mainSlider->value(), 1000.0f);
    // Lower case here and a capital in FireArrow, yet both cost 10: the case of the word does not
    // matter.
    GameObject& arrow = object("arrow");
    detector->limbTouched(arrow);
    EXPECT_EQ(red->mainSlider->value(), 990.0f);
    // Again an Arrow name that would cost 10, but the body passes over it because of the axe.
    GameObject& axe = object("BattleAxeArrow");
    red->bodyTouched(axe);
    EXPECT_EQ(red->mainSlider->value(), 990.0f);
    // The arrow that already struck the limb counts again on the body, so the slider goes from 990
    // to 980.
    red->bodyTouched(arrow);
    EXPECT_EQ(red->mainSlider->value(), 980.0f);
}

TEST_F(KingTest, ContactEndStopsTheFight) {
    CharacterManager& f = fighter("HumanWarrior", "BlueWarriors");
    rt.step();
    red->bodyTouched(f.gameObject());
    EXPECT_TRUE(red->isAttacking);
    // The end of the contact clears the attack at once, without waiting for the bout's time to run
    // out.
    red->bodyReleased();
    EXPECT_FALSE(red->isAttacking);
}

TEST_F(KingTest, TheFirstBoutEndsAfterFiveSecondsOfFighting) {
    CharacterManager& f = fighter("HumanWarrior", "BlueWarriors");
    rt.step();
    red->ACollisionDetected(f.gameObject());
    // The contact is neither repeated nor released, so time alone ends the bout, between 4.9 and
    // 5.1 s after the touch.
    run(4.9);
    EXPECT_TRUE(red->isAttacking);
    run(0.2);
    EXPECT_FALSE(red->isAttacking);  // the walk step ends the bout
    EXPECT_EQ(red->timeInAttack, 15.0f);
}

TEST_F(KingTest, DamageBeyondTheHealthLeavesTheMinimumAndMarksTheKingDead) {
    rt.step();
    // 1000 - 600 leaves 400 and a living king. The second 600 overshoots by 200, which the slider
    // shows as 0.
    red->progress(600);
    EXPECT_FALSE(red->dead);
    red->progress(600);
    EXPECT_TRUE(red->dead);
    EXPECT_EQ(red->mainSlider->value(), 0.0f);
    red->progress(50);
    EXPECT_EQ(red->mainSlider->value(), 0.0f);
    EXPECT_TRUE(red->dead);
}

TEST_F(KingTest, ADeadKingEndsTheBattleAtItsNextCheck) {
    run(5.0);
    // The king dies at 5 s, but the battle is not ended by the death itself: FightOver stays false
    // until the check at 15 s finds the king dead.
    red->progress(5000);
    run(9.0);  // 14 s
    EXPECT_FALSE(fm->FightOver);
    run(1.1);  // the king's check at 15 s
    EXPECT_TRUE(fm->FightOver);
}

}  // namespace
}  // namespace battle_test
