// Spells: a tap on a spell card pays and arms it, one tap on the battlefield casts it there; the
// computer's cast at the blue king; their shared selection; the effects from the pools.
#include "BattleUnits.h"
#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/MagicSpell.h"
#include "battle/MagicSpellsPBar.h"
#include "platform/camera/CameraShaker.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFactory.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using battle::CardManager;
using battle::MagicSpell;
using platform::GameObject;
using platform::Input;
using platform::PlayerPrefs;

// A small battlefield with camera, ground, two kings, spell bar and one button for each spell. The
// player's casts go through injected pointer events, the computer's through a direct call, and
// both work on the same MagicSpell fields.
class SpellTest : public BattleFixture {
protected:
    SpellTest() {
        object("EventSystem").addComponent<platform::ui::EventSystem>();
        GameObject& cameraObject = object("Main Camera", "MainCamera");
        cameraObject.addComponent<platform::Camera>();
        cameraObject.addComponent<platform::CameraShaker>();
        cameraObject.transform().setPosition({0.0f, 10.0f, -30.0f});  // the top of the screen sees the sky
        // Looking at the origin makes the ray through the centre of the screen meet the ground
        // there, which is where battlefield() aims.
        cameraObject.transform().lookAt({0.0f, 0.0f, 0.0f});
        GameObject& ground = object("Ground");
        auto* box = ground.addComponent<platform::BoxCollider>();
        box->size = {400.0f, 1.0f, 400.0f};
        // A box one unit high centred at -0.5 has its top face at y = 0, the ground height the
        // tests expect for a hit point.
        box->center = {0.0f, -0.5f, 0.0f};

        redKing = &makeKing(scene(), "RedKing", 1000.0f);
        blueKing = &makeKing(scene(), "BlueKing", 1000.0f);
        blueKing->transform().setPosition({0.0f, 0.0f, -50.0f});

        spellBar = object("SpellBar", "SpellsProgressBar").addComponent<battle::MagicSpellsPBar>();
        // With no speed the bar does not fill by itself, so currentAmount keeps exactly what a
        // test puts in and the comparison with 0 after paying holds.
        spellBar->speed = 0.0f;
        caster = object("MagicSpell").addComponent<MagicSpell>();
        cards = object("CardManager").addComponent<CardManager>();
        // The two components point at each other: the card side hands the selection to the caster,
        // and the caster reaches the cards and the money through cardManager. Both links have to
        // be set.
        cards->spellsCardsManager = caster;
        cards->moneyRed = &label("moneyRed");
        caster->cardManager = cards;
        // Each pool has three copies and may not grow, so shown() can never exceed 3. The map lets
        // the tests reach a pool by the spell's name.
        for (std::string_view spell : battle::kSpellNames) {
            auto pool = platform::ObjectPool::Create(scene(), {.prefab = effectTemplate(std::string(spell)),
                                                               .name = std::string(spell) + "Pool",
                                                               .size = 3,
                                                               .willGrow = false});
            pools[std::string(spell)] = pool;
        }
        // The keys have to match kSpellNames letter for letter, since operator[] on a missing key
        // would add an empty pointer and hand that to the caster.
        caster->LightningStrike1Pool = pools["LightningStrike"];
        caster->ExplosionBomb2Pool = pools["ExplosionBomb2"];
        caster->ExplosionBomb5Pool = pools["ExplosionBomb5"];
        caster->LightningExplosionPool = pools["LightningExplosion"];
        caster->DeathSkullSmokePool = pools["DeathSkullSmoke"];

        GameObject& canvas = platform::ui::makeCanvas(scene(), "Canvas");
        for (std::string_view spell : battle::kSpellNames) {
            // The row grows with spellButtons: centres at 150, 350, 550 and so on. Steps of 200
            // with buttons 180 wide leave a gap of 20, so a tap on one centre cannot touch its
            // neighbour.
            const float x = 150.0f + 200.0f * static_cast<float>(spellButtons.size());
            auto& b =
                platform::ui::makeButton(canvas, std::string(spell), {{0.0f, 0.0f}, {x, 120.0f}, {180.0f, 180.0f}}, "",
                                         platform::ui::rgb(0x335577));
            // The listener is the same for each button and passes no argument, so the spell has to
            // come from the tapped button itself; that is why the buttons carry the spell names.
            b.addListener([this] { cards->placeMagic(); });
            spellButtons.push_back(&b);
        }
        rt.step();
    }
    static platform::PrefabRef effectTemplate(const std::string& name) {
        return platform::makePrefab(name + "Effect", [](GameObject&) {});
    }
    // Looks the button up by object name; a name without a button gives the zero point instead of
    // an error.
    glm::vec2 centreOf(const std::string& button) {
        for (auto* b : spellButtons) {
            if (b->gameObject().name() == button)
                return b->getComponent<platform::ui::RectTransform>()->screenRect().center();
        }
        return {};
    }
    // A finger down in one frame and up in the next.
    void tap(glm::vec2 at) {
        Input::injectPointer(0, Input::PointerEvent::Down, at);
        rt.step();
        // The release is what counts for the caster: the one that ends a card's tap arms the
        // spell, and the next one casts it.
        Input::injectPointer(0, Input::PointerEvent::Up, at);
        rt.step();
    }
    glm::vec2 battlefield() const { return {platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f}; }
    // Copies in use are those made minus those idle: with three copies and one idle the result is
    // 2.
    int shown(const std::string& spell) { return static_cast<int>(pools[spell]->count() - pools[spell]->idleCount()); }

    battle::KingManager* redKing = nullptr;
    battle::KingManager* blueKing = nullptr;
    battle::MagicSpellsPBar* spellBar = nullptr;
    MagicSpell* caster = nullptr;
    CardManager* cards = nullptr;
    std::map<std::string, std::shared_ptr<platform::ObjectPool>> pools;
    std::vector<platform::ui::Button*> spellButtons;
};

TEST_F(SpellTest, TapOnTheCardArmsTheSpellAndOneTapOnTheBattlefieldCastsIt) {
    spellBar->currentAmount = 100.0f;
    tap(centreOf("LightningStrike"));
    EXPECT_EQ(caster->spellCardClicked, "LightningStrike");
    EXPECT_EQ(caster->screenHit, 1);  // the release of the card's tap armed it
    // Paying empties the bar completely: 100 goes to 0, not to the 15 that a price of 85 would
    // leave.
    EXPECT_EQ(spellBar->currentAmount, 0.0f);
    // Arming must not do damage yet; the king loses his 10 points at the second tap.
    EXPECT_EQ(redKing->mainSlider->value(), 1000.0f);

    tap(battlefield());
    EXPECT_EQ(redKing->mainSlider->value(), 990.0f);
    EXPECT_TRUE(caster->spellCardClicked.empty());
    EXPECT_EQ(caster->screenHit, 0);
    EXPECT_NEAR(caster->targetPosition3.y, 0.0f, 1e-3f);  // on the ground
    EXPECT_GE(shown("LightningStrike"), 1);
    EXPECT_EQ(platform::CameraShaker::instance()->activeShakeCount(), 1u);
    run(2.1);
    EXPECT_LE(shown("LightningStrike"), 1);  // the first two copies are hidden 2 s later

    tap(battlefield());  // nothing selected: nothing happens
    EXPECT_EQ(redKing->mainSlider->value(), 990.0f);
}

TEST_F(SpellTest, ACardTapWithTooLittleFillSelectsNothing) {
    spellBar->currentAmount = 80.0f;
    tap(centreOf("LightningStrike"));  // needs 85
    EXPECT_TRUE(caster->spellCardClicked.empty());
    // The refused tap took nothing, so the bar is still at 80, and a fill exactly equal to the
    // price is enough.
    tap(centreOf("ExplosionBomb5"));  // needs 80
    EXPECT_EQ(caster->spellCardClicked, "ExplosionBomb5");
}

TEST_F(SpellTest, WhenThePointerRayHitsNothingTheLastHitPointCounts) {
    GameObject* near = scene().instantiate(fighterTemplate("UndeadWarrior"), {2.0f, 0.0f, 0.0f}, {});
    // Listed by hand so that the cast has a red unit to find besides the king.
    CardManager::Redcharacters.emplace_back(near);
    rt.step();  // the pointer (at the screen's corner) rests; its ray finds the ground somewhere
    spellBar->currentAmount = 100.0f;
    tap(centreOf("DeathSkullSmoke"));
    // Pressed but not released: the ray has found a point on the ground, while the spell waits for
    // the release.
    Input::injectPointer(0, Input::PointerEvent::Down, battlefield());
    rt.step();
    const glm::vec3 aimed = caster->targetPosition3;
    // Released where the ray goes over the horizon: the damage is measured from the last hit.
    Input::injectPointer(0, Input::PointerEvent::Move,
                         {battlefield().x, static_cast<float>(platform::Screen::height()) - 1.0f});
    Input::injectPointer(0, Input::PointerEvent::Up,
                         {battlefield().x, static_cast<float>(platform::Screen::height()) - 1.0f});
    rt.step();
    rt.step();
    // Compared exactly, because the point has to be left alone when the ray misses, not worked out
    // again. The damage then goes to the fighter near it, from 100 to 90, and the king keeps his
    // full health.
    EXPECT_EQ(caster->targetPosition3, aimed);
    EXPECT_EQ(near->getComponentInChildren<battle::Health>()->currentHealth, 90);
    EXPECT_EQ(redKing->mainSlider->value(), 1000.0f);
}

TEST_F(SpellTest, TheComputersCastHitsTheBlueUnitNearestItsKing) {
    caster->spellCardClicked = "ExplosionBomb2";
    caster->aiMagic = true;
    caster->castAiMagic();
    // No blue unit is listed yet, so the king himself is the target and drops from 1000 to 990.
    EXPECT_EQ(blueKing->mainSlider->value(), 990.0f);
    EXPECT_TRUE(caster->spellCardClicked.empty());
    EXPECT_TRUE(caster->aiMagic);           // stays until the player's next cast
    EXPECT_EQ(shown("ExplosionBomb2"), 2);  // its first copy and the next free one, both at the king
    EXPECT_EQ(pools["ExplosionBomb2"]->at(0)->transform().position(), blueKing->transform().position());
    EXPECT_EQ(pools["ExplosionBomb2"]->at(1)->transform().position(), blueKing->transform().position());

    // Five units from the king, who stands at z = -50. Once listed, the guard takes the hit in his
    // place.
    GameObject* guard = scene().instantiate(fighterTemplate("HumanWarrior"), {0.0f, 0.0f, -45.0f}, {});
    CardManager::characters.emplace_back(guard);
    // The computer's damage is read from this stored value even though LightningStrike is selected
    // below: the guard goes from 100 to 60.
    PlayerPrefs::SetInt("ExplosionBomb5", 40);
    // The first cast cleared the selection, so it has to be set again; aiMagic is still true from
    // before.
    caster->spellCardClicked = "LightningStrike";
    caster->castAiMagic();
    EXPECT_EQ(guard->getComponentInChildren<battle::Health>()->currentHealth, 60);
    EXPECT_EQ(blueKing->mainSlider->value(), 990.0f);
}

TEST_F(SpellTest, AComputersCastReplacesAnArmedSpellOfThePlayer) {
    spellBar->currentAmount = 100.0f;
    tap(centreOf("LightningStrike"));
    ASSERT_EQ(caster->screenHit, 1);
    // The selection is one shared field, so the computer's choice overwrites the player's. The
    // cast then clears it and puts screenHit back to 0, which leaves the player's next tap nothing
    // to cast.
    caster->spellCardClicked = "DeathSkullSmoke";
    caster->aiMagic = true;
    caster->castAiMagic();
    EXPECT_EQ(caster->screenHit, 0);
    tap(battlefield());  // the player's spell is lost
    EXPECT_EQ(redKing->mainSlider->value(), 1000.0f);
}

TEST_F(SpellTest, ThePlayersFirstCastAfterTheComputersUsesTheSecondEffectAndCostsTheComputer) {
    // Stands for an earlier cast by the computer. The player's next cast finds the flag, takes the
    // price from redMoney and clears it, so the second cast below is not charged again.
    caster->aiMagic = true;
    spellBar->currentAmount = 100.0f;
    tap(centreOf("ExplosionBomb5"));
    tap(battlefield());
    EXPECT_FALSE(caster->aiMagic);
    EXPECT_EQ(cards->redMoney, 6800);
    EXPECT_EQ(cards->moneyRed->text(), "6800");
    EXPECT_TRUE(pools["ExplosionBomb5"]->at(1)->activeSelf());
    // The first cast emptied the bar, so it needs filling again before the card can be bought.
    spellBar->currentAmount = 100.0f;
    tap(centreOf("ExplosionBomb5"));
    tap(battlefield());
    EXPECT_EQ(cards->redMoney, 6800);  // only once
}

TEST_F(SpellTest, AnUnknownSelectionIsClearedAtTheNextRelease) {
    // None of the cards or pools has this name. The release has to drop it, or it would stay
    // selected, and the king's untouched health shows that nothing was cast.
    caster->spellCardClicked = "Fireball";
    tap(battlefield());
    EXPECT_TRUE(caster->spellCardClicked.empty());
    EXPECT_EQ(redKing->mainSlider->value(), 1000.0f);
}

}  // namespace
}  // namespace battle_test
