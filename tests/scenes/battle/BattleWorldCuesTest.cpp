// What the battle shows about its units in the world: the health bars' fill and colour by health,
// the side marks every fighter and king wears on each side, the armed spell the aim ring follows,
// and the sounds that the fight's events play.
#include <cmath>
#include <tuple>

#include "battle/AIPlayGame.h"
#include "battle/CardManager.h"
#include "battle/CharacterManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "battle/MagicSpell.h"
#include "battle/MagicSpellsPBar.h"
#include "platform/camera/CameraControl.h"
#include "platform/gfx/Material.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"
#include "scenes/battle/ArenaUnits.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/BattleSounds.h"
#include "scenes/battle/CastleFigure.h"
#include "scenes/battle/FighterFigures.h"
#include "scenes/battle/FigureOutline.h"
#include "scenes/battle/HealthBars.h"
#include "scenes/battle/ImpactEffects.h"
#include "scenes/battle/SideMarks.h"
#include "scenes/battle/SpellAim.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using platform::GameObject;
using scenes::battle::healthColour;
using scenes::battle::healthFill;

bool near(const glm::vec4& a, const glm::vec4& b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

const glm::vec4 kGreen{0.22f, 0.85f, 0.25f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.84f, 0.1f, 1.0f};
const glm::vec4 kRed{0.92f, 0.16f, 0.1f, 1.0f};

TEST(HealthBar, FillFollowsTheSliderWithinItsRange) {
    // value, min, max, fill
    const std::tuple<float, float, float, float> cases[] = {
        {100, 0, 100, 1.0f},     {50, 0, 100, 0.5f},     {25, 0, 100, 0.25f},
        {0, 0, 100, 0.0f},       {-10, 0, 100, 0.0f},     // a hit past the end shows an empty bar
        {130, 0, 100, 1.0f},     {5000, 0, 10000, 0.5f},  // a king's bar
        {7500, 0, 10000, 0.75f}, {60, 20, 100, 0.5f},    {5, 5, 5, 1.0f},
    };
    for (const auto& [value, lo, hi, fill] : cases) {
        EXPECT_FLOAT_EQ(healthFill(value, lo, hi), fill) << value << " in " << lo << ".." << hi;
    }
    platform::ui::Slider slider;
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    slider.setValue(40.0f);
    EXPECT_FLOAT_EQ(healthFill(slider), 0.4f);
}

TEST(HealthBar, GreenWhenWholeThroughYellowToRed) {
    const std::pair<float, glm::vec4> cases[] = {
        {1.0f, kGreen},  {0.75f, (kGreen + kYellow) * 0.5f},
        {0.5f, kYellow}, {0.25f, (kYellow + kRed) * 0.5f},
        {0.0f, kRed},    {-1.0f, kRed},
        {2.0f, kGreen},
    };
    for (const auto& [fill, colour] : cases) {
        const glm::vec4 c = healthColour(fill);
        EXPECT_TRUE(near(c, colour)) << fill << ": " << c.r << " " << c.g << " " << c.b;
    }
    // Falling health never turns the bar greener.
    for (float f = 0.05f; f <= 1.0f; f += 0.05f) EXPECT_LE(healthColour(f - 0.05f).g, healthColour(f).g + 1e-5f) << f;
}

TEST(ArmedSpell, OnlyAPaidSpellWaitingForItsTapIsArmed) {
    platform::Runtime rt;
    GameObject& holder = rt.scene().createObject("MagicSpell");
    auto* caster = holder.addComponent<battle::MagicSpell>();
    caster->LightningStrike1Pool = platform::ObjectPool::Create(
        rt.scene(), {.prefab = scenes::battle::spellEffectTemplate("LightningStrike", 3.0f),
                     .name = "LightningStrikePool",
                     .size = 2,
                     .willGrow = false});
    // selected spell, releases since, armed spell
    const std::tuple<std::string, int, std::string> cases[] = {
        {"", 0, ""},
        {"LightningStrike", 0, ""},  // selected, its card's tap not yet released
        {"LightningStrike", 1, "LightningStrike"},
        {"Fireworks", 1, ""},  // no such spell
    };
    for (const auto& [selected, releases, armed] : cases) {
        caster->spellCardClicked = selected;
        caster->screenHit = releases;
        EXPECT_EQ(scenes::battle::armedSpell(*caster), armed) << selected << " " << releases;
    }
}

// Every triangle of a figure, of every limb and layer.
std::size_t trianglesOf(const scenes::battle::FigureKit& figure) {
    std::size_t n = 0;
    for (std::size_t limb = 0; limb < scenes::battle::kLimbCount; ++limb) {
        for (std::size_t layer = 0; layer < scenes::battle::kLayerCount; ++layer)
            n += figure.mesh(static_cast<scenes::battle::Limb>(limb), static_cast<scenes::battle::Layer>(layer))
                     .triangleCount();
    }
    return n;
}

TEST(FighterFigures, BattleFiguresAreLightEnoughForTheFighterLimitAndCloseViewsFiner) {
    // Every layer counted, both sides' marks included (a fighter shows one side's): 64 fighters
    // at the limit fit in some 45,000 triangles beside the kings, castles and screen. Built as
    // finely as a close view, they took three times as many.
    constexpr std::size_t kBattleBudget = 1000;
    std::vector<const progression::Fighter*> fighters(progression::kCardFighters.begin(),
                                                      progression::kCardFighters.end());
    fighters.insert(fighters.end(), progression::kComputerFighters.begin(), progression::kComputerFighters.end());
    for (const progression::Fighter* f : fighters) {
        const std::size_t battle = trianglesOf(scenes::battle::fighterFigure(f->look));
        const std::size_t close =
            trianglesOf(scenes::battle::fighterFigure(f->look, scenes::battle::FigureDetail::CloseUp));
        EXPECT_LE(battle, kBattleBudget) << f->key;
        EXPECT_GT(close, battle * 3 / 2) << f->key << ": a close view shows rounder shapes";
    }
}

class BattleWorldCuesTest : public BattleFixture {
protected:
    BattleWorldCuesTest() {
        scenes::registerAll();
        registerBattleScene();
        progression::ProfileDefaults::RunFirstRunPass();
        rt.loadSceneNow("Battle Arena2");
        rt.step();
    }
    ~BattleWorldCuesTest() override {
        battle::AIPlayGame::instance.reset();
        platform::Physics::ResetSettings();
    }
    // A copy of a template deployed for a side, after its first frame.
    GameObject& deploy(const platform::PrefabRef& prefab, bool red) {
        GameObject* fighter = scene().instantiate(prefab, {red ? 20.0f : -20.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        auto* manager = fighter->getComponent<battle::CharacterManager>();
        if (red) manager->setEnemieKing("BlueKing");
        manager->setTag(red ? "RedWarriors" : "BlueWarriors");
        (red ? battle::CardManager::Redcharacters : battle::CardManager::characters).emplace_back(fighter);
        rt.step();
        return *fighter;
    }
    // Whether some corner of a mesh is painted exactly this colour.
    static bool paints(const platform::gfx::Mesh& mesh, const glm::vec4& colour) {
        for (const auto& v : mesh.data().vertices) {
            if (v.color == colour) return true;
        }
        return false;
    }
    static void expectDressedFor(GameObject& unit, bool red) {
        auto* marks = unit.getComponent<scenes::battle::SideMarks>();
        ASSERT_TRUE(marks) << unit.name();
        EXPECT_TRUE(marks->dressed());
        EXPECT_EQ(marks->red(), red);
        // The figure is drawn in its side's look.
        ASSERT_TRUE(marks->figure && marks->looks[0] && marks->looks[1]);
        EXPECT_EQ(marks->figure->mesh, marks->looks[red ? 1 : 0]);
        // The player's mark is there to be shown, and shows only on the player's side.
        ASSERT_FALSE(marks->blueMarks.empty());
        for (auto& mark : marks->blueMarks) {
            ASSERT_TRUE(mark && mark->mesh);
            EXPECT_EQ(mark->enabled(), !red);
        }
        // The dark outline is the side's look's, and the look stands on the side's base (its
        // ground colour, never the other side's).
        ASSERT_TRUE(marks->outline);
        EXPECT_EQ(marks->outline->mesh, marks->outlines[red ? 1 : 0]);
        EXPECT_NE(marks->outlines[0], marks->outlines[1]);
        const auto groundOf = [](bool side) { return scenes::battle::sideBase(side, 1.25f).vertices.front().color; };
        EXPECT_TRUE(paints(*marks->looks[red ? 1 : 0], groundOf(red)));
        EXPECT_FALSE(paints(*marks->looks[red ? 1 : 0], groundOf(!red)));
        // The computer's look wears its marks besides everything the player's look has.
        EXPECT_GT(marks->looks[1]->vertexCount(), marks->looks[0]->vertexCount());
        // The cloth wears the side's colour as well, and never the other side's.
        const auto& own = *marks->looks[red ? 1 : 0];
        EXPECT_TRUE(paints(own, scenes::battle::SideMarks::clothColour(red)));
        EXPECT_FALSE(paints(own, scenes::battle::SideMarks::clothColour(!red)));
        // Every limb's shapes follow that limb: each corner names one of the figure's parts.
        for (const auto& v : own.data().vertices) {
            ASSERT_GE(v.part, 0.0f);
            ASSERT_LT(v.part, static_cast<float>(marks->figure->parts.size()));
        }
    }
};

TEST_F(BattleWorldCuesTest, TheFirstFrameIsDrawnWithTheCameraOnItsFramingOfTheKings) {
    // (the fixture ran the battle's first frame)
    auto* control = scene().findObjectOfType<platform::CameraControl>();
    ASSERT_TRUE(control);
    EXPECT_FLOAT_EQ(control->size(), control->requiredSize());
    const glm::vec3 at = control->transform().position(), framing = control->desiredPosition();
    EXPECT_NEAR(glm::length(at - framing), 0.0f, 1e-4f);
    // Both kings in view.
    const platform::Camera& camera = *platform::Camera::main();
    for (const char* tag : {"BlueKing", "RedKing"}) {
        const glm::vec3 p = camera.WorldToScreenPoint(scene().findWithTag(tag)->transform().position());
        EXPECT_GT(p.x, 0.0f) << tag;
        EXPECT_LT(p.x, static_cast<float>(platform::Screen::width())) << tag;
    }
}

TEST_F(BattleWorldCuesTest, EveryFighterTemplateWearsItsSidesMarkOnBothSides) {
    std::vector<platform::PrefabRef> templates = scenes::battle::fighterCardTemplates();
    for (const auto& t : scenes::battle::computerFighterTemplates()) templates.push_back(t);
    for (const auto& t : templates) {
        for (bool red : {false, true}) {
            SCOPED_TRACE(t->name + (red ? " red" : " blue"));
            expectDressedFor(deploy(t, red), red);
        }
    }
}

TEST_F(BattleWorldCuesTest, EachKingWearsItsSidesMark) {
    expectDressedFor(*scene().findWithTag("BlueKing"), false);
    expectDressedFor(*scene().findWithTag("RedKing"), true);
}

TEST_F(BattleWorldCuesTest, EachCastleWearsItsSidesMarkOnItselfBesidesItsColour) {
    for (const bool red : {false, true}) {
        GameObject* castle = scene().find(red ? "CastleRed" : "CastleBlue");
        ASSERT_TRUE(castle);
        // Its parts are the same on both sides: the marks are drawn by the castle itself.
        std::vector<std::string> parts;
        for (platform::Transform* part : castle->transform().children()) parts.push_back(part->gameObject().name());
        EXPECT_EQ(parts, (std::vector<std::string>{"Keep", "TowerL", "TowerR", "Banner"})) << red;
        const auto renderers = castle->getComponents<platform::MeshRenderer>();
        ASSERT_FALSE(renderers.empty()) << red;
        // The player's castle shows bright rims that give light of their own, the computer's none.
        bool bright = false;
        for (auto* r : renderers) bright = bright || (r->mesh && r->sharedMaterial->emission != glm::vec3(0.0f));
        EXPECT_EQ(bright, !red);
    }
    // The shapes differ between the sides (shields against horns and pennants), not only their colour.
    const auto vertices = [](bool red, scenes::battle::Layer layer) {
        return scenes::battle::castleFigure(red).mesh(scenes::battle::Limb::Root, layer).vertices.size();
    };
    EXPECT_GT(vertices(false, scenes::battle::Layer::BlueMark), 0u);
    EXPECT_EQ(vertices(true, scenes::battle::Layer::BlueMark), 0u);
    EXPECT_NE(vertices(false, scenes::battle::Layer::Fixed), vertices(true, scenes::battle::Layer::Fixed));
}

TEST_F(BattleWorldCuesTest, HitsAndRewardsBurstIntoFadingParticlesUnderTheirGlow) {
    const glm::vec4 gold{1.0f, 0.8f, 0.2f, 1.0f};
    const platform::PrefabRef effects[] = {
        scenes::battle::effectTemplate("ArrowHit", gold, 1.2f, 0.0f, scenes::battle::dressHitSpark),
        scenes::battle::effectTemplate("InstantReward0", gold, 0.8f, 1.5f, scenes::battle::dressRewardBurst),
    };
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect->name);
        GameObject* shown = scene().instantiate(effect, {3.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        ASSERT_EQ(shown->transform().childCount(), 1);
        GameObject& glow = shown->transform().GetChild(0)->gameObject();
        EXPECT_EQ(glow.name(), "Glow");
        EXPECT_FALSE(glow.getComponent<platform::MeshRenderer>()) << "no solid ball over the fighters";
        const auto emitters = glow.getComponents<platform::ParticleEmitter>();
        ASSERT_GE(emitters.size(), 2u);
        rt.step();
        for (auto* e : emitters) {
            EXPECT_FALSE(e->system.settings.looping);
            EXPECT_TRUE(e->material && e->material->blend == platform::gfx::BlendMode::Additive);
            ASSERT_GE(e->system.settings.colorOverLifetime.size(), 2u);
            EXPECT_EQ(e->system.settings.colorOverLifetime.back().color.a, 0.0f) << "each particle fades out";
        }
        EXPECT_TRUE(emitters.front()->isPlaying());
    }
}

TEST_F(BattleWorldCuesTest, ASpellTappedOnItsCardIsArmedForTheAimUntilItIsCast) {
    auto* aim = scene().findObjectOfType<scenes::battle::SpellAim>();
    ASSERT_TRUE(aim && aim->caster);
    scene().findWithTag("SpellsProgressBar")->getComponent<battle::MagicSpellsPBar>()->currentAmount = 100.0f;
    EXPECT_EQ(scenes::battle::armedSpell(*aim->caster), "");
    const glm::vec2 card =
        scene().find("ExplosionBomb2")->getComponent<platform::ui::RectTransform>()->screenRect().center();
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, card);
    rt.step();
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, card);
    rt.step();
    EXPECT_EQ(scenes::battle::armedSpell(*aim->caster), "ExplosionBomb2");
    // The aim follows the finger over the field: the ring lies where the ray meets the ground.
    const glm::vec2 first{platform::Screen::width() * 0.6f, platform::Screen::height() * 0.55f};
    const glm::vec2 second{platform::Screen::width() * 0.4f, platform::Screen::height() * 0.5f};
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, first);
    rt.step();
    for (const glm::vec2& at : {first, second}) {
        if (at != first) {
            platform::Input::injectPointer(0, platform::Input::PointerEvent::Move, at);
            rt.step();
        }
        EXPECT_EQ(scenes::battle::armedSpell(*aim->caster), "ExplosionBomb2");
        const platform::Camera& camera = *platform::Camera::main();
        const auto ground = scenes::battle::groundUnder(camera, aim->caster->mousePosition);
        ASSERT_TRUE(ground);
        const glm::vec3 seen = camera.WorldToScreenPoint(*ground);
        EXPECT_NEAR(seen.x, at.x, 2.0f);
        EXPECT_NEAR(seen.y, at.y, 2.0f);
        EXPECT_NEAR(ground->y, 0.0f, 0.01f) << "on the ground";
    }
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, second);
    rt.step();
    EXPECT_EQ(scenes::battle::armedSpell(*aim->caster), "") << "cast";
}

TEST_F(BattleWorldCuesTest, DeployHitKillAndKingHitEachPlayTheirSound) {
    auto* sounds = scene().findObjectOfType<scenes::battle::BattleSounds>();
    ASSERT_TRUE(sounds);
    ASSERT_TRUE(sounds->deploySound && sounds->hitSound && sounds->killSound && sounds->kingHitSound);
    for (auto* clip :
         {sounds->deploySound.get(), sounds->hitSound.get(), sounds->killSound.get(), sounds->kingHitSound.get()}) {
        EXPECT_TRUE(clip->clip) << "a clip is missing";
    }
    const auto heard = [&] { return sounds->heard(); };

    GameObject& blue = deploy(scenes::battle::fighterCardTemplates()[4], false);  // HumanWarrior
    EXPECT_EQ(heard().deploys, 1);
    rt.step();
    EXPECT_EQ(heard().deploys, 0) << "a fighter arrives once";
    GameObject& red = deploy(scenes::battle::computerFighterTemplates()[0], true);
    EXPECT_EQ(heard().deploys, 0) << "the computer's fighters arrive without the player's sound";

    auto* health = blue.getComponent<battle::CharacterManager>()->health.get();
    health->TakeDamage(30);
    rt.step();
    EXPECT_EQ(heard().hits, 1);
    EXPECT_EQ(heard().kills, 0);
    red.getComponent<battle::CharacterManager>()->health->TakeDamage(500);
    rt.step();
    EXPECT_EQ(heard().kills, 1);
    EXPECT_EQ(heard().hits, 0) << "a killing blow is a kill, not a hit";

    auto* king = scene().findWithTag("RedKing")->getComponent<battle::KingManager>();
    king->progress(10);
    rt.step();
    EXPECT_EQ(heard().kingHits, 1);
    rt.step();
    EXPECT_EQ(heard().kingHits, 0);
}

}  // namespace
}  // namespace battle_test
