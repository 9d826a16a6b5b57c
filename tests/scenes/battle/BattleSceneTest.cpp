// The battle scene as a player meets it: what it is made of, a card tapped on the bar, a spell
// cast on the field, the computer at work, the end of the battle and the way back to the menu,
// and a second battle after the first (which walks on the arena mesh the first one baked, when
// the build's baked arena is not there to begin with).
#include <map>
#include <set>

#include "BattleSceneFixture.h"
#include "battle/AIPlayGame.h"
#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/CharacterManager.h"
#include "battle/FightManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "battle/MagicSpellsPBar.h"
#include "battle/RadialProgressBar.h"
#include "battle/WarTimer.h"
#include "battle/triggerProjectile.h"
#include "platform/files/Assets.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "progression/CardCatalogue.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"
#include "scenes/battle/ArenaUnits.h"
#include "scenes/battle/BattleScene.h"

namespace battle_test {
namespace {

using battle::CardManager;
using platform::GameObject;
using platform::Input;
using platform::PlayerPrefs;

// The constructor has already written the first-run profile when a test body starts, but no battle
// is loaded yet. A test that wants another deck or a known amount of gold therefore writes its
// preferences first and calls startBattle() afterwards.
class BattleSceneTest : public BattleSceneFixture {
protected:
    // A fighter tapped onto the field walks toward the enemy king (deck 1's Card4: angry_warrior).
    void expectADeployedFighterWalks() {
        // The tap lands at the centre of the card's rectangle on screen, so the battle scene must
        // be loaded before this helper is called.
        tapObject("Card4");
        // The blue king is in the list from the start, so one deployed fighter makes two; call
        // this helper before deploying anyone else. A failed ASSERT leaves only this helper, not
        // the test that called it, but it does keep back() from handing over the king as the
        // fighter.
        ASSERT_EQ(CardManager::characters.size(), 2u);
        GameObject* fighter = CardManager::characters.back().get();
        const float startX = fighter->transform().position().x;
        run(8.0);
        EXPECT_GT(fighter->transform().position().x, startX + 3.0f);
    }
    // Counts the instances of a template by the name they carry, the template's key followed by
    // "(Clone)". The match is exact, capitals included. Objects already asked to be destroyed may
    // still be in the scene's list, so they are left out.
    int clonesOf(const std::string& key) {
        int n = 0;
        for (const auto& o : scene().objects()) n += o->name() == key + "(Clone)" && !o->destroyRequested();
        return n;
    }
};

TEST_F(BattleSceneTest, TheSceneHoldsEverythingTheBattleLooksUpByTagAndName) {
    startBattle();
    EXPECT_EQ(rt.activeSceneName(), "Battle Arena2");
    for (const char* tag : {"FightManager", "BlueKing", "RedKing", "radialProgressBar", "SpellsProgressBar"}) {
        EXPECT_TRUE(scene().findWithTag(tag)) << tag;
    }
    EXPECT_TRUE(named("CardManager").getComponent<CardManager>());
    EXPECT_TRUE(named("timerTxt").getComponent<platform::ui::Text>());
    EXPECT_EQ(PlayerPrefs::GetInt("goldInFight"), 7000);
    // Each side's list starts with its king alone. These two must hold before the first red entry
    // is read below.
    ASSERT_EQ(CardManager::characters.size(), 1u);
    ASSERT_EQ(CardManager::Redcharacters.size(), 1u);
    // Kings are recognised as kings by their names, and know their sides.
    EXPECT_NE(battle::toLower(CardManager::Redcharacters[0]->name()).find("king"), std::string::npos);
    EXPECT_EQ(scene().findWithTag("RedKing")->getComponent<battle::KingManager>()->Tagg(), "redwarriors");
    // activeSelf() reads the panel's own flag, so the panel itself has to be switched off at the
    // start, whatever its parents are.
    EXPECT_FALSE(named("BattleCanvas").transform().FindDeep("FightResult")->gameObject().activeSelf());
}

TEST_F(BattleSceneTest, FourteenFighterTemplatesNamedByTheirKeysAndShootersCarryTheirWord) {
    const auto templates = scenes::battle::fighterCardTemplates();
    ASSERT_EQ(templates.size(), 14u);
    // The set drops repeated names, so fourteen templates giving fourteen names means that no two
    // share one.
    std::set<std::string> names;
    for (const auto& t : templates) names.insert(t->name);
    EXPECT_EQ(names.size(), 14u);
    for (const auto& f : progression::kFighterCatalogue) {
        // The catalogue lists this fighter, but no card template has its key, so looking for it
        // would fail.
        if (f.key == "KingBarbarian") continue;
        EXPECT_TRUE(names.count(std::string(f.key))) << f.key;
    }
    EXPECT_EQ(scenes::battle::missileWord("HumanArcher"), "arrow");
    EXPECT_EQ(scenes::battle::missileWord("UndeadArcher"), "bolt");
    EXPECT_EQ(scenes::battle::missileWord("HumanWizard"), "magic");
    EXPECT_EQ(scenes::battle::missileWord("DwarfEngineer"), "bomb");
    EXPECT_EQ(scenes::battle::computerFighterTemplates().size(), 7u);
}

// The arena's templates come in the orders the card manager and the computer index them by, and
// each shooter's missile carries the word a king reads (typed out from what the game does).
TEST_F(BattleSceneTest, TemplatesComeInTheOrdersTheirIndicesMeanAndShootersThrowTheirMissiles) {
    // Keeps the templates' order, so the comparisons below fail when two entries change places,
    // which a set of names would not notice.
    auto namesOf = [](const std::vector<platform::PrefabRef>& templates) {
        std::vector<std::string> names;
        for (const auto& t : templates) names.push_back(t->name);
        return names;
    };
    // Other code relies on these places: BattleWorldCuesTest takes index 4 as HumanWarrior, and
    // index 0 of the computer's list as SkeletonWarrior. A new template put in the middle shifts
    // every index after it.
    EXPECT_EQ(namesOf(scenes::battle::fighterCardTemplates()),
              (std::vector<std::string>{"DwarfWarrior", "HumanArcher", "DwarfEngineer", "HumanWizard", "HumanWarrior",
                                        "HumanMaster", "HumanCleric", "DwarfArcher", "UndeadReseructer", "UndeadMaster",
                                        "UndeadWarrior", "UndeadArcher", "SkeletonWarrior", "zombie Minion"}));
    EXPECT_EQ(namesOf(scenes::battle::computerFighterTemplates()),
              (std::vector<std::string>{"SkeletonWarrior", "UndeadWarrior", "UndeadArcher", "UndeadReseructer",
                                        "UndeadMaster", "zombie Minion", "DwarfWarrior"}));
    // Holds the shooters only. A template missing from this map is expected to have no launcher at
    // all.
    const std::map<std::string, std::string> missiles = {
        {"HumanArcher", "HumanArcherArrow"},        {"DwarfArcher", "DwarfArcherBolt"},
        {"UndeadArcher", "UndeadArcherBolt"},       {"HumanWizard", "HumanWizardMagicMissile"},
        {"HumanCleric", "HumanClericMagicMissile"}, {"UndeadReseructer", "UndeadReseructerMagicMissile"},
        {"DwarfEngineer", "DwarfEngineerBomb"},
    };
    for (const auto& t : scenes::battle::fighterCardTemplates()) {
        SCOPED_TRACE(t->name);
        GameObject* fighter = scene().instantiate(t, {}, {});
        auto* launcher = fighter->getComponent<battle::triggerProjectile>();
        const auto expected = missiles.find(t->name);
        // Compares two yes-or-no answers, so it catches a shooter without a launcher as well as a
        // melee fighter with one. It also makes expected->second valid below: once a launcher is
        // there, the map is known to have an entry.
        ASSERT_EQ(launcher != nullptr, expected != missiles.end());
        if (!launcher) continue;
        EXPECT_EQ(launcher->projectile->name, expected->second);
        EXPECT_EQ(launcher->hitEffect->name, t->name + "Hit");
    }
}

TEST_F(BattleSceneTest, TheCardBarShowsTheChosenDeckAndATapDeploysItsFighter) {
    // Written before the scene loads, so that the bar is filled from deck 2 and not from the
    // first-run choice.
    PlayerPrefs::SetInt("chosenDeck", 2);
    startBattle();
    const char* deck2[] = {"human_wizard", "dead_archer", "human_warrior", "skeleton_warrior", "undead_warrior"};
    const char* levels[] = {"11", "11", "7", "4", "5"};
    for (int i = 0; i < 5; ++i) {
        GameObject& card = named("Card" + std::to_string(i + 1));
        EXPECT_EQ(card.getComponent<platform::ui::Image>()->sprite, deck2[i]);
        // The level label is looked up below its own card, by the card's name plus "Level": Card3
        // holds Card3Level, which must read "7" for human_warrior.
        EXPECT_EQ(card.transform()
                      .FindDeep("Card" + std::to_string(i + 1) + "Level")
                      ->gameObject()
                      .getComponent<platform::ui::Text>()
                      ->text(),
                  levels[i]);
    }
    tapObject("Card3");  // human_warrior, 3 units: the dial's start
    EXPECT_EQ(clonesOf("HumanWarrior"), 1);
    EXPECT_EQ(CardManager::characters.size(), 2u);
    EXPECT_EQ(CardManager::characters.back()->tag(), "BlueWarriors");
    tapObject("Card4");  // the dial is empty now
    // A tap that can't be paid for must leave no fighter in the scene.
    EXPECT_EQ(clonesOf("SkeletonWarrior"), 0);
}

// A deck may hold a card more than once: each slot shows its own card and deploys it.
TEST_F(BattleSceneTest, ACardHeldTwiceShowsInBothSlotsAndEachSlotDeploysIt) {
    const std::vector<std::pair<const char*, const char*>> deck = {{"skeleton_warrior", "SkeletonWarrior"},
                                                                   {"human_warrior", "HumanWarrior"},
                                                                   {"skeleton_warrior", "SkeletonWarrior"},
                                                                   {"human_warrior", "HumanWarrior"},
                                                                   {"skeleton_warrior", "SkeletonWarrior"}};
    // Slots count from 1 and the list from 0, so slot 1 takes deck[0] and slot 5 takes deck[4].
    // All five spots of deck 1 are overwritten before the battle loads.
    for (int slot = 1; slot <= 5; ++slot)
        PlayerPrefs::SetString(progression::deckSpotKey(1, slot), deck[static_cast<size_t>(slot - 1)].first);
    PlayerPrefs::SetInt("chosenDeck", 1);
    startBattle();
    auto* dial = scene().findWithTag("radialProgressBar")->getComponent<battle::RadialProgressBar>();
    for (int slot = 1; slot <= 5; ++slot) {
        const auto& [cardId, fighter] = deck[static_cast<size_t>(slot - 1)];
        const std::string card = "Card" + std::to_string(slot);
        SCOPED_TRACE(card);
        EXPECT_EQ(named(card).getComponent<platform::ui::Image>()->activeSprite(), cardId);
        // Repeated cards add to the same count, so each tap is judged by its growth: slots 1, 3
        // and 5 take SkeletonWarrior from 0 to 1, 2 and 3.
        const int before = clonesOf(fighter);
        // Set again for each slot, because the tap before it spent the dial and the next card
        // would be refused.
        dial->level = 3.0f;  // one fighter's price
        tapObject(card);
        EXPECT_EQ(clonesOf(fighter), before + 1);
    }
    // Three and two add up to the five taps, so no slot deployed the other card's fighter and no
    // earlier clone has gone.
    EXPECT_EQ(clonesOf("SkeletonWarrior"), 3);
    EXPECT_EQ(clonesOf("HumanWarrior"), 2);
}

TEST_F(BattleSceneTest, ASpellTappedOnItsCardIsCastWithTheNextTapOnTheField) {
    startBattle();
    auto* bar = scene().findWithTag("SpellsProgressBar")->getComponent<battle::MagicSpellsPBar>();
    // Filled by hand so that the spell can be paid for at once, without waiting for the bar.
    bar->currentAmount = 100.0f;
    auto* redKing = scene().findWithTag("RedKing")->getComponent<battle::KingManager>();
    // Read before the card is tapped, so the difference below covers both the arming tap and the
    // cast.
    const float before = redKing->mainSlider->value();
    tapObject("LightningExplosion");
    // The price is taken when the card is tapped, not when the spell lands.
    EXPECT_LT(bar->currentAmount, 1.0f);
    // Tap the field just above the card bar, in the middle of the arena.
    tapAt({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.55f});
    // The hit has to land within the two frames that tapAt() runs, and to take exactly 10.
    EXPECT_EQ(redKing->mainSlider->value(), before - 10.0f);
}

TEST_F(BattleSceneTest, FightersWalkTowardTheEnemyKingAndTheComputerPlays) {
    startBattle();
    tapObject("Card4");  // deck 1: angry_warrior
    ASSERT_EQ(CardManager::characters.size(), 2u);
    GameObject* fighter = CardManager::characters.back().get();
    const float startX = fighter->transform().position().x;
    run(8.0);
    EXPECT_GT(fighter->transform().position().x, startX + 3.0f);  // toward the red king at +x
    // One of the two is the red king, so at least one fighter has been sent.
    EXPECT_GE(CardManager::Redcharacters.size(), 2u);             // the computer sent fighters
    // Its spells at the blue king fall on the blue fighter nearest to him: ours.
    EXPECT_LE(fighter->getComponentInChildren<battle::Health>()->currentHealth, 80);
}

TEST_F(BattleSceneTest, TheGameOverShowsTheResultAndItsButtonLeadsToTheMenu) {
    // A known starting amount lets the reward be worked out as a difference: if the gold ends at
    // 620, the label must read "+120".
    PlayerPrefs::SetInt("gold", 500);
    startBattle();
    // Shortens the battle so that the 16 seconds below run well past its end, with time left for
    // the result to appear.
    named("WarTimer").getComponent<battle::WarTimer>()->time = 3.0f;
    run(16.0);
    // named() finds inactive objects too, so finding the panel proves nothing; the activeSelf()
    // check does.
    GameObject& panel = named("FightResult");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_GT(PlayerPrefs::GetInt("gold"), 500);
    EXPECT_EQ(named("rewardAmount").getComponent<platform::ui::Text>()->text(),
              "+" + std::to_string(PlayerPrefs::GetInt("gold") - 500));
    tapObject("BackToMenu");
    // One more frame, after the two of the tap, before the active scene is read.
    rt.step();
    EXPECT_EQ(rt.activeSceneName(), "Main Menu");
}

// The fighter lists and AIPlayGame::instance are static and outlive a scene, so this test looks
// for anything the first battle could carry into the second.
TEST_F(BattleSceneTest, ASecondBattleStartsAfreshWithItsOwnComputerOpponent) {
    startBattle();
    run(20.0);
    // The first battle must really have added red fighters, or finding the king alone later would
    // not show that the list was reset.
    ASSERT_GT(CardManager::Redcharacters.size(), 1u);
    rt.loadSceneNow("Main Menu");
    rt.step();
    run(5.0);  // the surviving opponent does nothing outside its battle
    startBattle();
    EXPECT_EQ(CardManager::Redcharacters.size(), 1u);
    EXPECT_EQ(CardManager::characters.size(), 1u);
    run(2.2);
    // The king and exactly one fighter: an exact count, so that an opponent left over from the
    // first battle and playing beside the new one would show up as extra fighters.
    EXPECT_EQ(CardManager::Redcharacters.size(), 2u);
    ASSERT_TRUE(battle::AIPlayGame::instance);
    EXPECT_TRUE(battle::AIPlayGame::instance->inBattle());
}

TEST_F(BattleSceneTest, TheFirstBattleWalksOnTheArenaMeshTheBuildBaked) {
    // Empties the cache of meshes baked by earlier tests in the same process, so that only the
    // built asset loaded below can serve this battle.
    platform::nav::NavMeshCache::clear();
    const auto built = platform::assets::path(platform::nav::NavMeshCache::kBuiltAsset);
    ASSERT_TRUE(built);
    ASSERT_EQ(platform::nav::NavMeshCache::load(*built), 1u);
    // The counter keeps running across tests, so only its change since this point means anything.
    // If the loaded mesh did not match the arena, starting the battle would bake another and raise
    // it by one.
    const size_t bakes = platform::nav::NavMeshCache::bakeCount();
    startBattle();
    EXPECT_EQ(platform::nav::NavMeshCache::bakeCount(), bakes) << "the build bakes the arena the battle has";
    expectADeployedFighterWalks();
}

TEST_F(BattleSceneTest, ASecondBattleWalksOnTheArenaMeshTheFirstOneBaked) {
    // With nothing cached, the first battle has to bake the arena itself, which the count shows by
    // going up by one.
    platform::nav::NavMeshCache::clear();
    const size_t bakes = platform::nav::NavMeshCache::bakeCount();
    startBattle();
    EXPECT_EQ(platform::nav::NavMeshCache::bakeCount(), bakes + 1);
    // Leaving for the menu tears the arena down, so the second battle builds it anew and must find
    // the mesh again in the cache.
    rt.loadSceneNow("Main Menu");
    rt.step();
    startBattle();
    EXPECT_EQ(platform::nav::NavMeshCache::bakeCount(), bakes + 1) << "the same arena is not baked again";
    // An unchanged count shows only that nothing was baked; the walk shows that the reused mesh
    // still carries a fighter. The helper's count of two holds here because the second battle
    // starts with its king alone.
    expectADeployedFighterWalks();
}

}  // namespace
}  // namespace battle_test
