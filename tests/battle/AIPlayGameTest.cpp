// The computer opponent: its timing, its limit of 32 red entries, its even choice of fighters, and
// that it acts only in its own battle.
#include "BattleUnits.h"
#include "battle/AIPlayGame.h"
#include "battle/CardManager.h"
#include "battle/MagicSpell.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using battle::AIPlayGame;
using battle::CardManager;
using platform::GameObject;

// Runs a small battle in simulated time and reads what the computer opponent did from two places:
// the static red list, which a spawn lengthens, and the blue king's health bar, which its spells
// lower. The constructor builds the battle, and the scene-change test calls buildBattle again to
// point the raw members at new objects. The opponent outlives its scene and sits in a static
// instance, so the destructor resets that to keep it out of the next test. Each test runs at least
// one frame before it reads the list.
class AIPlayGameTest : public BattleFixture {
protected:
    AIPlayGameTest() { buildBattle(); }
    ~AIPlayGameTest() override { AIPlayGame::instance.reset(); }

    // The parts of a battle the opponent works with.
    void buildBattle() {
        platform::Scene::BuildScope build(scene());
        blueKing = &makeKing(scene(), "BlueKing", 100000.0f);
        blueKing->transform().setPosition({0.0f, 0.0f, -40.0f});
        makeKing(scene(), "RedKing");
        object("CardManager").addComponent<CardManager>();
        caster = object("MagicSpell").addComponent<battle::MagicSpell>();
        spawn = &object("spawnPointRed");
        spawn->transform().setPosition({0.0f, 0.0f, 35.0f});
        opponent = object("AIPlayGame").addComponent<AIPlayGame>();
        opponent->spawnPointRed = spawn;
        opponent->spellsCardsManager = caster;
        for (int i = 0; i < 7; ++i) opponent->enemiesPlayer1.push_back(fighterTemplate("Enemy" + std::to_string(i)));
    }
    // The red king holds one entry of the list, so it is taken off; before the battle's first
    // frame the count has no meaning.
    int spawned() { return static_cast<int>(CardManager::Redcharacters.size()) - 1; }

    battle::KingManager* blueKing = nullptr;
    battle::MagicSpell* caster = nullptr;
    GameObject* spawn = nullptr;
    AIPlayGame* opponent = nullptr;
};

TEST_F(AIPlayGameTest, FirstFighterAfterTwoSecondsFirstSpellAfterThree) {
    run(2.0);
    EXPECT_EQ(spawned(), 0);
    run(0.1);
    ASSERT_EQ(spawned(), 1);
    GameObject* first = CardManager::Redcharacters.back().get();
    EXPECT_EQ(first->tag(), "RedWarriors");
    EXPECT_EQ(first->transform().position(), spawn->transform().position());
    EXPECT_EQ(first->getComponent<battle::CharacterManager>()->KingTag, "BlueKing");
    EXPECT_EQ(blueKing->mainSlider->value(), 100000.0f);
    run(1.0);
    EXPECT_EQ(blueKing->mainSlider->value(), 100000.0f - 10.0f);  // the first spell at 3 s
}

TEST_F(AIPlayGameTest, InOneMinuteTwentySpellsAndTwelveSpawns) {
    // The extra 0.1 s lets the spell due at 60 s land. Spells at 3, 6, ... 60 s make 20, and
    // spawns at 2, 7, ... 57 s make 12.
    run(60.1);
    EXPECT_EQ(spawned(), 12);
    EXPECT_EQ(blueKing->mainSlider->value(), 100000.0f - 20 * 10.0f);
}

TEST_F(AIPlayGameTest, ThirtyTwoRedEntriesAllowOneMoreThirtyThreeNone) {
    rt.step();
    while (CardManager::Redcharacters.size() < 32) CardManager::Redcharacters.emplace_back(&object("placeholder"));
    // With 32 entries the spawn still goes through, so the list can reach 33 but not 34.
    opponent->spawnEnemies();
    EXPECT_EQ(CardManager::Redcharacters.size(), 33u);
    opponent->spawnEnemies();
    EXPECT_EQ(CardManager::Redcharacters.size(), 33u);
    // A death makes room again.
    CardManager::Redcharacters.pop_back();
    opponent->spawnEnemies();
    EXPECT_EQ(CardManager::Redcharacters.size(), 33u);
}

TEST_F(AIPlayGameTest, EachOfTheSevenFightersIsEquallyLikely) {
    rt.step();
    std::map<std::string, int> counts;
    for (int i = 0; i < 1400; ++i) {
        opponent->spawnEnemies();
        counts[CardManager::Redcharacters.back()->name()]++;
        // Taking the entry out again leaves the king alone in the list, so the limit never stops
        // the draws.
        CardManager::Redcharacters.pop_back();
    }
    ASSERT_EQ(counts.size(), 7u);
    // 1400 draws over seven fighters average 200 each with a standard deviation of about 13, so 60
    // leaves more than four of them.
    for (const auto& [name, n] : counts) EXPECT_NEAR(n, 200, 60) << name;
}

TEST_F(AIPlayGameTest, OutsideItsBattleItDoesNothingAndTheNextBattlesOpponentTakesOver) {
    platform::SceneManager::add("Battle Test Elsewhere", [](platform::Scene&) {});
    run(10.0);
    // A Ref can still be tested after its object is gone, where a raw pointer would dangle.
    platform::Ref<AIPlayGame> survivor = opponent;
    rt.loadSceneNow("Battle Test Elsewhere");
    ASSERT_TRUE(survivor);  // it survives the scene change
    EXPECT_FALSE(survivor->inBattle());
    const size_t before = platform::Object::liveCount();
    run(20.0);  // its timers keep running but find no battle
    EXPECT_EQ(platform::Object::liveCount(), before);

    buildBattle();  // a new battle with its own opponent
    rt.step();
    EXPECT_FALSE(survivor);
    EXPECT_EQ(AIPlayGame::instance.get(), opponent);
    run(2.1);
    EXPECT_EQ(spawned(), 1);
}

TEST_F(AIPlayGameTest, ASecondOpponentInTheSameBattleGoesAway) {
    GameObject& extra = object("AIPlayGame2");
    auto* second = extra.addComponent<AIPlayGame>();
    (void)second;
    // The Ref watches the whole object, so the test sees more go than the extra component.
    platform::Ref<GameObject> ref = &extra;
    rt.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(AIPlayGame::instance.get(), opponent);
    run(2.1);
    EXPECT_EQ(spawned(), 1);  // only one opponent spawns
}

}  // namespace
}  // namespace battle_test
