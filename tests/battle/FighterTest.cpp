// Fighters: the fighter key from the object name and the damage read under it, contact damage by
// side, health reaching 0 scoring once, the return to walking after an attack, and the death of a
// fighter that stood still too long.
#include "BattleUnits.h"
#include "battle/ArmCollisionDetector.h"
#include "battle/CardManager.h"
#include "battle/CharacterManager.h"
#include "battle/FightManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using battle::CardManager;
using battle::CharacterManager;
using battle::FightManager;
using battle::Health;
using platform::GameObject;
using platform::PlayerPrefs;

// Every test here starts from the same scene: a fight manager, a card manager and two kings.
// Fighters are added with deploy, and the tests step the runtime once before they read damage,
// target or health. The three fixtures further down derive from this one, so a change to its setup
// reaches them too.
class FighterTest : public BattleFixture {
protected:
    FighterTest() {
        fm = object("FightManager", "FightManager").addComponent<FightManager>();
        cards = object("CardManager").addComponent<CardManager>();
        redKing = &makeKing(scene(), "RedKing");
        blueKing = &makeKing(scene(), "BlueKing");
        // The kings stand 40 units either side of the origin, where deploy puts a fighter by
        // default. The contact tests below rely on these positions to decide which way a fighter
        // faces.
        redKing->transform().setPosition({0.0f, 0.0f, 40.0f});
        blueKing->transform().setPosition({0.0f, 0.0f, -40.0f});
    }
    // A fighter made from a template as the player (blue) or the computer (red) makes it.
    CharacterManager& deploy(const std::string& key, bool blue, glm::vec3 at = glm::vec3(0.0f)) {
        // The side is set after the fighter is made but before the caller's next step, so tag and
        // target are in place when its first frame runs.
        GameObject* o = scene().instantiate(fighterTemplate(key), at, {});
        auto* f = o->getComponent<CharacterManager>();
        if (blue) {
            // The entry matters to the death tests: the list holds king and fighter before a
            // death, and a size of 1 afterwards proves the fighter was taken out.
            CardManager::characters.emplace_back(o);
            f->setTag("BlueWarriors");
        } else {
            // Only a red fighter is told its target. A blue one gets no such call and is expected
            // to end up with the red king by itself, as the damage test checks.
            f->setEnemieKing("BlueKing");
            f->setTag("RedWarriors");
            CardManager::Redcharacters.emplace_back(o);
        }
        return *f;
    }
    // Reads through f.health without a check, so that reference must be bound. Callers step the
    // runtime once after deploy before using it.
    static int hp(const CharacterManager& f) { return f.health->currentHealth; }

    FightManager* fm = nullptr;
    CardManager* cards = nullptr;
    battle::KingManager* redKing = nullptr;
    battle::KingManager* blueKing = nullptr;
};

TEST_F(FighterTest, FighterKeyIsTheNameUpToItsFirstParenthesis) {
    // Without this stored entry the last name below would be cut to UndeadArcher. A name that is
    // itself a stored key has to come back whole.
    PlayerPrefs::SetString("UndeadArcher(Elite)", "fighter");
    EXPECT_EQ(CharacterManager::fighterKeyOf("HumanWarrior(Clone)"), "HumanWarrior");
    // Two suffixes tell the first parenthesis from the last: cutting at the last one would leave
    // HumanWarrior(Clone).
    EXPECT_EQ(CharacterManager::fighterKeyOf("HumanWarrior(Clone)(Clone)"), "HumanWarrior");
    EXPECT_EQ(CharacterManager::fighterKeyOf("DwarfEngineer"), "DwarfEngineer");
    EXPECT_EQ(CharacterManager::fighterKeyOf("UndeadArcher(Elite)"), "UndeadArcher(Elite)");  // a stored key
}

TEST_F(FighterTest, DamageIsReadUnderTheFighterKeyBeforeTheFirstFrame) {
    PlayerPrefs::SetInt("strikeStrenghtHumanWarrior", 15);
    // A decoy: a lookup under the name with its suffix would give 99 instead of 15.
    PlayerPrefs::SetInt("strikeStrenghtHumanWarrior(Clone)", 99);
    CharacterManager& f = deploy("HumanWarrior", true);
    rt.step();
    EXPECT_EQ(f.fighterKey(), "HumanWarrior");
    EXPECT_EQ(f.CharName, "HumanWarrior");
    EXPECT_EQ(f.attackdamage, 15);
    EXPECT_EQ(f.EnnemieKing.get(), &redKing->gameObject());
    EXPECT_EQ(f.gameObject().tag(), "BlueWarriors");
    ASSERT_TRUE(f.health);
    EXPECT_EQ(hp(f), 100);
}

TEST_F(FighterTest, AnAbsentStrengthEntryGivesNoDamage) {
    // No strength is stored for this key, so the 0 below comes from a missing entry and not from a
    // stored zero.
    CharacterManager& f = deploy("NoSuchFighter", true);
    rt.step();
    EXPECT_EQ(f.attackdamage, 0);
}

TEST_F(FighterTest, ComputerFightersAimAtTheBlueKing) {
    CharacterManager& f = deploy("UndeadWarrior", false);
    rt.step();
    EXPECT_EQ(f.KingTag, "BlueKing");
    // WarriorTag holds the fighter's own side, while KingTag above names the king it attacks.
    EXPECT_EQ(f.WarriorTag, "RedWarriors");
    EXPECT_EQ(f.gameObject().tag(), "RedWarriors");
    EXPECT_EQ(f.EnnemieKing.get(), &blueKing->gameObject());
}

TEST_F(FighterTest, ContactsHurtOnlyTheOtherSide) {
    PlayerPrefs::SetInt("strikeStrenghtHumanWarrior", 15);
    PlayerPrefs::SetInt("strikeStrenghtUndeadWarrior", 30);
    CharacterManager& blue = deploy("HumanWarrior", true);
    CharacterManager& blue2 = deploy("HumanWarrior", true);
    CharacterManager& red = deploy("UndeadWarrior", false);
    rt.step();

    blue.ACollisionDetected(blue2.gameObject());  // same side: nothing
    EXPECT_EQ(hp(blue2), 100);
    EXPECT_FALSE(blue.isAttacking);

    // Only the fighter passed in loses health: red goes from 100 to 85 by blue's 15. Blue stays at
    // 100 until red's own call below takes 30 and leaves 70.
    blue.ACollisionDetected(red.gameObject());
    EXPECT_EQ(hp(red), 85);
    EXPECT_TRUE(blue.isAttacking);
    // A touch of one of the other fighter's parts counts as touching the fighter.
    red.ACollisionDetected(blue.health->gameObject());
    EXPECT_EQ(hp(blue), 70);

    // Kings: the enemy king loses the damage, the own king nothing.
    const float redHealth = redKing->mainSlider->value();
    const float blueHealth = blueKing->mainSlider->value();
    blue.ACollisionDetected(redKing->gameObject());
    blue.ACollisionDetected(blueKing->gameObject());
    red.ACollisionDetected(redKing->gameObject());
    // Two fighters have touched the red king by now. A loss of exactly 15 shows that blue's hit
    // counted and red's 30 did not.
    EXPECT_EQ(redKing->mainSlider->value(), redHealth - 15.0f);
    EXPECT_EQ(blueKing->mainSlider->value(), blueHealth);
    red.ACollisionDetected(blueKing->gameObject());
    EXPECT_EQ(blueKing->mainSlider->value(), blueHealth - 30.0f);
}

TEST_F(FighterTest, SidesCompareWithoutRegardToCase) {
    PlayerPrefs::SetInt("strikeStrenghtHumanWarrior", 15);
    CharacterManager& a = deploy("HumanWarrior", true);
    CharacterManager& b = deploy("HumanWarrior", true);
    rt.step();
    // Only the case of the tag differs from a's. An exact comparison would see two sides and take
    // 15, leaving b at 85.
    b.setTag("bluewarriors");
    a.ACollisionDetected(b.gameObject());
    EXPECT_EQ(hp(b), 100);
}

TEST_F(FighterTest, HealthAtZeroScoresOnceForTheOtherSide) {
    CharacterManager& blue = deploy("HumanWarrior", true);
    rt.step();
    Health& h = *blue.health;
    // Leaves 5 points, so the next hit of 15 overshoots and shows that health stops at 0 instead
    // of going negative.
    h.TakeDamage(95);
    EXPECT_EQ(h.currentHealth, 5);
    EXPECT_EQ(h.mainSlider->value(), 5.0f);
    h.TakeDamage(15);  // 5 -> -10
    EXPECT_EQ(h.currentHealth, 0);
    EXPECT_EQ(h.mainSlider->value(), 0.0f);  // the slider shows its minimum
    EXPECT_EQ(blue.isDead, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer2"), 1);  // a blue fighter's death scores for red
    EXPECT_EQ(CardManager::characters.size(), 1u);             // only the blue king is left
    h.TakeDamage(10);                                          // dies again, scores no more
    h.TakeDamage(10);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer1"), 0);
    // The Ref turns false once the object is destroyed. After that the plain reference blue must
    // not be used, so the checks below go through body.
    platform::Ref<GameObject> body = &blue.gameObject();
    // The two runs bracket the delay: the body must still exist at 1.9 s and be gone by 2.1 s.
    run(1.9);
    EXPECT_TRUE(body);
    run(0.2);
    EXPECT_FALSE(body);  // removed 2 s after its death
}

TEST_F(FighterTest, ARedDeathScoresForBlue) {
    CharacterManager& red = deploy("UndeadWarrior", false);
    rt.step();
    // Exactly the full 100, so reaching 0 is enough to die. The damage enters through the fighter
    // here, not through its Health as in the test above, and must score the same way.
    red.progress(100);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer1"), 1);
    EXPECT_EQ(CardManager::Redcharacters.size(), 1u);
}

TEST_F(FighterTest, HealthInitialiserReadsTheStoredHealthButTheBattleDoesNotCallIt) {
    PlayerPrefs::SetString("HumanWizard", "fighter");
    // Stored before the fighter exists, so if its setup or the first second of battle read this
    // entry, the first check would see 50 instead of 100.
    PlayerPrefs::SetInt("healthHumanWizard", 50);
    CharacterManager& f = deploy("HumanWizard", true);
    run(1.0);
    EXPECT_EQ(hp(f), 100);
    f.health->HealthAmountInitializer();
    EXPECT_EQ(hp(f), 50);
}

// A fighter kind, and whether stopAttack is expected to clear isAttacking for it.
struct StopCase {
    const char* key;
    bool backToWalking;
};

class StopAttackTest : public FighterTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopAttackTest, MeleeAndCastersGoBackToWalkingArchersDoNot) {
    CharacterManager& f = deploy(GetParam().key, true);
    rt.step();
    // Set by hand with no contact, so the fighter's kind alone decides what stopAttack does.
    f.isAttacking = true;
    f.stopAttack();
    // The expectation is inverted: HumanWarrior has backToWalking true and must end with
    // isAttacking false, while HumanArcher has it false and must keep the flag.
    EXPECT_EQ(f.isAttacking, !GetParam().backToWalking);
}

// Archers are not alone in keeping the flag: DwarfEngineer and UndeadReseructer do so as well.
INSTANTIATE_TEST_SUITE_P(Kinds, StopAttackTest,
                         ::testing::Values(StopCase{"HumanWarrior", true}, StopCase{"HumanWizard", true},
                                           StopCase{"HumanCleric", true}, StopCase{"HumanArcher", false},
                                           StopCase{"UndeadArcher", false}, StopCase{"DwarfEngineer", false},
                                           StopCase{"UndeadReseructer", false}));

// A fighter kind, and whether the twentieth unmoved comparison kills it.
struct StandStillCase {
    const char* key;
    bool diesOfStandingStill;
};

class StandStillTest : public FighterTest, public ::testing::WithParamInterface<StandStillCase> {};

TEST_P(StandStillTest, TwentyUnmovedComparisonsKillAFighter) {
    CharacterManager& f = deploy(GetParam().key, false);
    platform::Ref<GameObject> body = &f.gameObject();
    run(218.0);  // comparisons at 29, 39, ... 209 s: nineteen
    EXPECT_EQ(f.NbrTimes, 19);
    EXPECT_EQ(f.isDead, 0);
    run(2.0);  // the twentieth at 219 s
    // The count reaches 20 for the spared kinds too; what differs is whether it kills. The
    // comparison falls at 29 + 19 x 10 = 219 s, between the two runs.
    EXPECT_EQ(f.NbrTimes, 20);
    EXPECT_EQ(f.isDead, GetParam().diesOfStandingStill ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer1"), GetParam().diesOfStandingStill ? 1 : 0);
    // A fighter that died at 219 s is removed about 2 s later, so by 223 s its body is gone, while
    // a spared one still stands.
    run(3.0);
    EXPECT_EQ(static_cast<bool>(body), !GetParam().diesOfStandingStill);
}

// The grouping is not that of stopAttack: HumanWizard goes back to walking there but is spared
// here, and HumanArcher does neither.
INSTANTIATE_TEST_SUITE_P(Kinds, StandStillTest,
                         ::testing::Values(StandStillCase{"UndeadWarrior", true}, StandStillCase{"HumanArcher", true},
                                           StandStillCase{"HumanWizard", false}, StandStillCase{"DwarfEngineer", false},
                                           StandStillCase{"HumanCleric", false},
                                           StandStillCase{"UndeadReseructer", false}));

TEST_F(FighterTest, AFighterThatKeepsMovingIsNeverCountedAsStill) {
    CharacterManager& f = deploy("UndeadWarrior", false);
    // 300 s goes well past the 219 s at which an unmoved fighter of this kind dies.
    for (int i = 0; i < 300; ++i) {
        run(1.0);
        // Every seventh step is zero, so the fighter does pause. Any ten steps in a row still add
        // up to at least 0.24, which keeps comparisons 10 s apart from finding it in the same
        // place.
        f.transform().translate({0.0f, 0.0f, 0.01f * static_cast<float>(i % 7)});
    }
    EXPECT_EQ(f.isDead, 0);
    EXPECT_LT(f.NbrTimes, 20);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// Fighters with bodies: a physics contact between enemies deals damage once per touch.
class FighterContactTest : public FighterTest {
protected:
    static platform::PrefabRef bodyTemplate(const std::string& key) {
        return platform::makePrefab(key, [](GameObject& root) {
            // The inner template is only built onto this root, so its name x plays no part. The
            // prefab is named key, the name under which the tests store the damage.
            fighterTemplate("x")->build(root);
            auto* body = root.addComponent<platform::Rigidbody>();
            // Kinematic and without gravity, so physics neither pushes overlapping bodies apart
            // nor lets them fall, and a touch lasts until the test moves a body.
            body->isKinematic = true;
            body->useGravity = false;
            root.addComponent<platform::CapsuleCollider>()->center = {0.0f, 1.0f, 0.0f};
            GameObject& arm = root.scene().createObject("ArmR", &root.transform());
            arm.transform().setLocalPosition({0.0f, 1.0f, 3.0f});  // out of reach until it swings
            auto* fist = arm.addComponent<platform::SphereCollider>();
            fist->isTrigger = true;
            // With its centre 3 units ahead, the fist covers 2.7 to 3.3 units in front of the
            // fighter.
            fist->radius = 0.3f;
            arm.addComponent<battle::ArmCollisionDetector>();
        });
    }
};

TEST_F(FighterContactTest, BodiesThatMeetHurtEachOtherOncePerTouch) {
    PlayerPrefs::SetInt("strikeStrenghtHumanWarrior", 15);
    PlayerPrefs::SetInt("strikeStrenghtUndeadWarrior", 30);
    GameObject* blue = scene().instantiate(bodyTemplate("HumanWarrior"), {0.0f, 0.0f, 0.0f}, {});
    GameObject* red = scene().instantiate(bodyTemplate("UndeadWarrior"), {5.0f, 0.0f, 0.0f}, {});
    blue->getComponent<CharacterManager>()->setTag("BlueWarriors");
    // The blue king is at z -40 and the red king at z 40, so the two fighters face opposite ways
    // along z while they meet along x. Only their bodies can touch.
    red->getComponent<CharacterManager>()->setEnemieKing("BlueKing");  // it faces away: arms apart
    red->getComponent<CharacterManager>()->setTag("RedWarriors");
    auto hp = [](GameObject* f) { return f->getComponent<CharacterManager>()->health->currentHealth; };
    run(0.1);
    EXPECT_EQ(hp(blue), 100);
    red->transform().setPosition({0.6f, 0.0f, 0.0f});  // the bodies overlap
    run(0.1);
    // Each body reports the meeting, yet each fighter loses the other's damage just once: 100 - 30
    // and 100 - 15.
    EXPECT_EQ(hp(blue), 70);
    EXPECT_EQ(hp(red), 85);
    run(1.0);  // still touching: no new contact
    EXPECT_EQ(hp(blue), 70);
    // Moving apart ends the touch, so the next overlap counts as a new one and takes a second 30
    // and 15.
    red->transform().setPosition({5.0f, 0.0f, 0.0f});
    run(0.1);
    red->transform().setPosition({0.6f, 0.0f, 0.0f});
    run(0.1);
    EXPECT_EQ(hp(blue), 40);
    EXPECT_EQ(hp(red), 70);
}

TEST_F(FighterContactTest, AStrikingLimbThatReachesAnEnemyHurtsIt) {
    PlayerPrefs::SetInt("strikeStrenghtHumanWarrior", 15);
    GameObject* blue = scene().instantiate(bodyTemplate("HumanWarrior"), {0.0f, 0.0f, 0.0f}, {});
    GameObject* red = scene().instantiate(bodyTemplate("UndeadWarrior"), {0.0f, 0.0f, 4.5f}, {});
    blue->getComponent<CharacterManager>()->setTag("BlueWarriors");
    // The red fighter is given its own king, at z 40 on the side away from blue. Facing blue, its
    // fist could reach blue and muddle the result.
    red->getComponent<CharacterManager>()->setEnemieKing("RedKing");  // the red arm points away
    red->getComponent<CharacterManager>()->setTag("RedWarriors");
    run(0.1);
    // The blue arm (3 units ahead) is inside the red body only once the red moves up.
    EXPECT_EQ(red->getComponent<CharacterManager>()->health->currentHealth, 100);
    // The fighters are still 3.2 apart, too far for their bodies to meet, but blue's fist is
    // centred 3 ahead and now lies inside red's body.
    red->transform().setPosition({0.0f, 0.0f, 3.2f});
    run(0.1);
    EXPECT_EQ(red->getComponent<CharacterManager>()->health->currentHealth, 85);
    EXPECT_TRUE(blue->getComponent<CharacterManager>()->isAttacking);
}

}  // namespace
}  // namespace battle_test
