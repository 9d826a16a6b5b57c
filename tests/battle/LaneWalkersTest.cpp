// The lane walkers, the waypoint walker, the limb logger and the character viewer: attrition on
// contact, sliders that are missing, the viewer's wrap-round choice of fighter, its speed on a
// diagonal, its turn and its fall.
#include <glm/geometric.hpp>

#include "battle/Fight.h"
#include "battle/Health.h"
#include "battle/WalkingCharacter.h"
#include "battle/WalkingOrc.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Selectable.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using platform::GameObject;

// The walker tests set two units facing each other and let time bring them together, so walking,
// contact and damage are checked as one chain. Distances and run times therefore depend on one
// another: a change of start position, collider size or speed shifts the moment of touch.
class LaneWalkersTest : public BattleFixture {
protected:
    // Injected axes and keys are held by Input itself, not by the scene, so without the reset they
    // would carry over into the next test.
    ~LaneWalkersTest() override { platform::Input::reset(); }

    // A walker with a kinematic body, an animator, and a Health on a slider child.
    GameObject& walker(const std::string& name, const glm::vec3& at, float yaw, const std::string& tag = "Untagged") {
        GameObject& o = object(name, tag);
        o.transform().setPosition(at);
        o.transform().setEulerAngles({0.0f, yaw, 0.0f});
        auto* body = o.addComponent<platform::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* capsule = o.addComponent<platform::CapsuleCollider>();
        // Two such capsules touch when their centres are 1 apart. Walkers placed 1.6 apart thus
        // have 0.6 to close.
        capsule->radius = 0.5f;
        capsule->height = 1.8f;
        capsule->center = {0.0f, 0.9f, 0.0f};
        o.addComponent<platform::Animator>();
        GameObject& bar = object(name + "Bar", "Untagged", &o.transform());
        auto* slider = bar.addComponent<platform::ui::Slider>();
        slider->maxValue = 100.0f;
        slider->setValue(100.0f);
        // Health shares the slider's object, a child of the walker, which is why healthOf searches
        // the children.
        bar.addComponent<battle::Health>();
        return o;
    }
    // Dereferences the search result unchecked, so pass only objects made by walker.
    static battle::Health& healthOf(GameObject& o) { return *o.getComponentInChildren<battle::Health>(); }
};

// A Fight unit that walks into one named "warrior" loses 20 at once, then 10 every 2 s of the
// fight (the first round 3 s into it).
TEST_F(LaneWalkersTest, AFightUnitTouchingAWarriorLosesTwentyThenTenEveryTwoSeconds) {
    GameObject& goblin = walker("Goblin", {-1.6f, 0.0f, 0.0f}, 90.0f);
    // Both units have the same attackDamage, yet the goblin loses 20 and the guard 10. The name of
    // the unit touched makes the difference.
    goblin.addComponent<battle::Fight>()->attackDamage = 10;
    GameObject& guard = walker("warrior", {0.0f, 0.0f, 0.0f}, -90.0f);
    guard.addComponent<battle::Fight>()->attackDamage = 10;
    run(1.0);  // walks 0.7 a second: touches after about 0.86 s
    EXPECT_FALSE(goblin.getComponent<battle::Fight>()->isWalking);
    EXPECT_EQ(healthOf(goblin).currentHealth, 80);
    EXPECT_EQ(healthOf(guard).currentHealth, 90);  // the goblin is neither "warrior" nor "Archer"
    run(2.7);                                      // 3.7 s: the fight is nearly 3 s old
    EXPECT_EQ(healthOf(goblin).currentHealth, 80);
    // The touch comes at about 0.86 s, so the first round falls near 3.86 s, between 3.7 and 4.0.
    // Later rounds near 5.86 and 7.86 s are caught by the checks at 6 and 8 s.
    run(0.3);
    EXPECT_EQ(healthOf(goblin).currentHealth, 70);
    run(2.0);
    EXPECT_EQ(healthOf(goblin).currentHealth, 60);
    run(2.0);
    EXPECT_EQ(healthOf(goblin).currentHealth, 50);
    EXPECT_TRUE(logged(" wrrrr "));
}

TEST_F(LaneWalkersTest, UnitsNamedToHoldFightInPlaceAndOthersWalkAlongTheirFacing) {
    // Only exact names hold a unit in place: warrior stands while Warrior, with a capital, walks.
    const struct {
        const char* name;
        bool walks;
    } cases[] = {{"Engineer", false}, {"Archer", false}, {"warrior", false}, {"Warrior", true}, {"Goblin", true}};
    float x = 0.0f;
    for (const auto& c : cases) {
        GameObject& o = walker(c.name, {x, 0.0f, 0.0f}, 0.0f);
        o.addComponent<battle::Fight>();
        // Ten units between neighbours keeps them from touching, since a contact would stop the
        // walk being measured.
        x += 10.0f;
    }
    run(2.0);
    // The second loop must visit the cases in the same order as the first, because x is rebuilt to
    // give each unit's starting place.
    x = 0.0f;
    for (const auto& c : cases) {
        GameObject* o = scene().find(c.name);
        ASSERT_NE(o, nullptr);
        const float walked = o->transform().position().z;
        if (c.walks) {
            EXPECT_NEAR(walked, 1.4f, 0.05f) << c.name;  // 0.7 a second along its own forward
        } else {
            EXPECT_FLOAT_EQ(walked, 0.0f) << c.name;
        }
        EXPECT_FLOAT_EQ(o->transform().position().x, x);
        x += 10.0f;
    }
}

TEST_F(LaneWalkersTest, AWalkingCharacterTakesItsOpponentsDamageOnContact) {
    // For this component the tags Archer and warrior tell the units apart. The names differ from
    // those words, unlike in the Fight tests.
    GameObject& archer = walker("YardArcher", {-1.6f, 0.0f, 0.0f}, 90.0f, "Archer");
    auto* a = archer.addComponent<battle::WalkingCharacter>();
    a->attackDamage = 4;
    // The slider is handed over by hand; the next test shows what happens when it is not.
    a->mainSlider = archer.getComponentInChildren<platform::ui::Slider>();
    GameObject& guard = walker("YardWarrior", {0.0f, 0.0f, 0.0f}, -90.0f, "warrior");
    auto* g = guard.addComponent<battle::WalkingCharacter>();
    g->attackDamage = 15;
    g->mainSlider = guard.getComponentInChildren<platform::ui::Slider>();
    run(0.7);
    EXPECT_FALSE(a->isWalking);
    // Each side loses the other's attackDamage: 100 - 15 for the archer and 100 - 4 for the guard.
    EXPECT_EQ(healthOf(archer).currentHealth, 85);
    EXPECT_EQ(healthOf(guard).currentHealth, 96);
    EXPECT_EQ(a->collisionCharcter.get(), &guard);
}

TEST_F(LaneWalkersTest, AWalkingCharacterWithoutItsSliderSaysSo) {
    GameObject& archer = walker("YardArcher", {-1.6f, 0.0f, 0.0f}, 90.0f, "Archer");
    // mainSlider stays unset although a slider child exists, so the component is not expected to
    // find it by itself.
    archer.addComponent<battle::WalkingCharacter>();
    GameObject& guard = walker("YardWarrior", {0.0f, 0.0f, 0.0f}, -90.0f, "warrior");
    guard.addComponent<battle::WalkingCharacter>()->attackDamage = 15;
    platform::logsink::takeNew();
    run(0.7);
    // The message ends in the walker's tag, Archer, not in its name.
    EXPECT_TRUE(logged("Missing Slider componentArcher"));
    // The guard's 15 is not taken at all: without the slider, health stays at 100 and not 85.
    EXPECT_EQ(healthOf(archer).currentHealth, 100);
}

class ViewerTest : public LaneWalkersTest {
protected:
    ViewerTest() {
        GameObject& v = object("Viewer");
        // Not kinematic, so the velocity the viewer sets is what moves it. Gravity is off so that
        // it adds nothing to the speeds measured below.
        v.addComponent<platform::Rigidbody>()->useGravity = false;
        viewer = v.addComponent<battle::WalkingOrc>();
        for (const char* name : {"First", "Second", "Third"}) {
            GameObject& c = object(name, "Untagged", &v.transform());
            c.addComponent<platform::Animator>();
            // The order of this list is the order of choice: index 0 is First, 2 is Third.
            viewer->characters.emplace_back(&c);
        }
        GameObject& cam = object("Cam");
        // The camera is assigned before the first step, so the viewer has it from its first frame
        // on.
        viewer->gamecam = &cam;
        rt.step();
    }
    // True when the fighter at index is active and the others are not. Pass an index within the
    // list: with one outside it, a list of hidden fighters would also give true.
    bool onlyShown(int index) {
        for (int i = 0; i < static_cast<int>(viewer->characters.size()); ++i) {
            if (viewer->characters[static_cast<size_t>(i)]->activeSelf() != (i == index)) return false;
        }
        return true;
    }
    battle::WalkingOrc* viewer = nullptr;
};

TEST_F(ViewerTest, TheChoiceOfFighterWrapsRoundAtBothEnds) {
    EXPECT_EQ(viewer->currentChar, 0);
    EXPECT_TRUE(onlyShown(0));
    // Each step starts from where the last one ended, so the order matters. From 2, one forward
    // wraps to 0; from 0, one back wraps to 2.
    const struct { int by, then; } steps[] = {{1, 1}, {1, 2}, {1, 0}, {-1, 2}, {-1, 1}, {-1, 0}, {-1, 2}};
    for (const auto& s : steps) {
        viewer->setCharacter(s.by);
        EXPECT_EQ(viewer->currentChar, s.then);
        EXPECT_TRUE(onlyShown(s.then)) << s.then;
        // The animator must follow the choice, or the viewer would go on driving a fighter that is
        // hidden.
        EXPECT_EQ(viewer->animator.get(),
                  viewer->characters[static_cast<size_t>(s.then)]->getComponent<platform::Animator>());
    }
}

// Full deflection on both axes walks at walkspeed, as one axis does; half on one axis walks at a
// quarter (the move is the square of the stick's length).
TEST_F(ViewerTest, TheStickWalksAtWalkspeedAtMostAlsoOnTheDiagonal) {
    // On the diagonal the squared length is 2, held to 1, which gives 5. Half deflection gives
    // 0.25 x 5 = 1.25.
    const struct {
        float h, v, speed;
    } cases[] = {{1.0f, 1.0f, 5.0f}, {1.0f, 0.0f, 5.0f}, {0.0f, -1.0f, 5.0f}, {0.5f, 0.0f, 1.25f}, {0.0f, 0.0f, 0.0f}};
    auto* body = viewer->gameObject().getComponent<platform::Rigidbody>();
    for (const auto& c : cases) {
        // Both axes are written in every case, because an injected value stays until it is
        // replaced.
        platform::Input::injectAxis("Horizontal", c.h);
        platform::Input::injectAxis("Vertical", c.v);
        run(0.3);
        EXPECT_NEAR(glm::length(body->velocity), c.speed, 1e-3f) << c.h << "," << c.v;
        // A centred stick has no direction, and normalising a zero vector would not give a usable
        // one.
        if (c.speed > 0.0f) {
            // Turned to face the stick.
            const glm::vec3 f = viewer->transform().forward();
            EXPECT_NEAR(glm::dot(f, glm::normalize(glm::vec3(c.h, 0.0f, c.v))), 1.0f, 1e-3f);
        }
    }
    // The camera's height above the viewer comes from camPosition.x, not from its y.
    EXPECT_NEAR(viewer->gamecam->transform().position().y, viewer->transform().position().y + viewer->camPosition.x,
                1e-4f);
}

TEST_F(ViewerTest, TheFallStopsTheViewerAndResetsTheLevelThroughTheController) {
    GameObject& controller = object("Controller", "GameController");
    // Stands in for the level's controller and counts the calls that reach it through the
    // registered name resetLevel. The name must match the one the viewer sends.
    struct Reset : platform::Component {
        int resets = 0;
        void Awake() override {
            registerMethod("resetLevel", [this] { ++resets; });
        }
    };
    auto* reset = controller.addComponent<Reset>();
    // The viewer is walking at full speed before the fall, so the zero velocity below shows that
    // the fall stopped it.
    platform::Input::injectAxis("Vertical", 1.0f);
    run(0.2);
    // The key is down for a single step and then released, so the fall has to carry on without it.
    platform::Input::injectKey("m", true);
    rt.step();
    platform::Input::injectKey("m", false);
    EXPECT_TRUE(viewer->dead);
    EXPECT_FLOAT_EQ(glm::length(viewer->gameObject().getComponent<platform::Rigidbody>()->velocity), 0.0f);
    run(1.2);
    EXPECT_EQ(reset->resets, 0);
    // The reset comes between 1.2 and 1.4 s after the fall, and a count of exactly 1 shows that it
    // is sent once by then.
    run(0.2);
    EXPECT_EQ(reset->resets, 1);
}

}  // namespace
}  // namespace battle_test
