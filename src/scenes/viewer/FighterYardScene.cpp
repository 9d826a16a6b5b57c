/*
 * Builds the Fighter Yard scene in code: the ground with its two lanes, the banner, two cameras,
 * the fighter the player steers, the marcher and the HUD. Small helpers do the groundwork, with
 * place creating an object and walker turning one into a figure with a body and a health bar. The
 * order of the build matters, because the viewer needs the chase camera, and the keeper and the
 * HUD need the viewer. The keeper receives each lane's first pair together with a function that
 * sends another. HUD buttons hold a Ref to the viewer and test it on every press.
 */
#include "scenes/viewer/FighterYardScene.h"

#include "battle/CameraMove.h"
#include "battle/CharacterMove.h"
#include "battle/Fight.h"
#include "battle/Health.h"
#include "battle/WalkingCharacter.h"
#include "battle/WalkingOrc.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Primitives.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiFactory.h"
#include "progression/CardCatalogue.h"
#include "runner/RunnerNames.h"
#include "runner/gameContoller.h"
#include "scenes/PauseControls.h"
#include "scenes/battle/ArenaUnits.h"
#include "scenes/battle/BattleLook.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/viewer/TouchStick.h"
#include "scenes/viewer/YardKeeper.h"
#include "shell/SceneManagement.h"

namespace scenes {

using platform::GameObject;
using platform::Ref;
using platform::Scene;
using namespace platform::ui;
namespace st = style;

namespace {

// Side of the square ground, centred on the origin, so the yard runs from -30 to 30 along x and z.
constexpr float kYardSize = 60.0f;
// The fighters the viewer walks, by fighter key.
const char* const kViewerFighters[] = {"HumanWarrior", "DwarfArcher", "SkeletonWarrior", "UndeadMaster", "HumanWizard"};

// Position and yaw are local, so with a parent they are measured from it. Pitch and roll are set
// to zero; a caller that needs a tilt sets the angles again afterwards, as the sun and the cameras
// do.
GameObject& place(Scene& scene, const std::string& name, const glm::vec3& at, float yaw = 0.0f,
                  platform::Transform* parent = nullptr) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    return o;
}

// Adds the renderer itself, so it is meant to run once per object. The colour goes to the
// material, not into the mesh.
void paint(GameObject& o, const platform::gfx::MeshData& mesh, const glm::vec4& color, bool glow = false) {
    auto* r = o.addComponent<platform::MeshRenderer>();
    r->mesh = platform::gfx::Mesh::create(mesh);
    r->sharedMaterial = glow ? platform::gfx::Material::additive("YardGlow", nullptr, color)
                             : platform::gfx::Material::lit("Yard", color);
}

// An unknown key falls back to the first fighter of the catalogue, so callers get a usable look
// without a null check. This relies on the catalogue having at least one entry.
const progression::Fighter& fighterOf(const char* key) {
    const progression::Fighter* f = progression::findFighter(key);
    return f ? *f : *progression::kCardFighters.front();
}

// A fighter's figure with a health bar (its Health on the bar) and a body that touches others.
GameObject& walker(Scene& scene, const std::string& name, const std::string& tag, const char* fighterKey,
                   const glm::vec3& at, float yaw) {
    GameObject& o = place(scene, name, at, yaw);
    o.setTag(tag);
    auto* body = o.addComponent<platform::Rigidbody>();
    // Kinematic and free of gravity: the body takes part in contacts, but forces do not move it,
    // which leaves its movement to the components added by the callers.
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = o.addComponent<platform::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 1.8f;
    // Half of the height of 1.8, so the capsule's foot rests at the figure's origin, on the
    // ground.
    capsule->center = {0.0f, 0.9f, 0.0f};
    const progression::Fighter& f = fighterOf(fighterKey);
    scenes::battle::fighterFigure(o, false);
    // The bar's name is the walker's name plus "Health", and sendWalkingLane looks it up by that
    // name, so the two must change together. At 2.3 it floats above the capsule's top at 1.8.
    GameObject& bar = place(scene, name + "Health", {0.0f, 2.3f, 0.0f}, 0.0f, &o.transform());
    auto* slider = bar.addComponent<Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = 100.0f;
    slider->setValue(100.0f);
    // The bar is a display only; the player cannot drag it.
    slider->interactable = false;
    bar.addComponent<::battle::Health>();
    scenes::battle::dressFighter(o, f.look);
    return o;
}

// The two lanes of walkers: `Fight` units on the left, `WalkingCharacter` units on the right.
std::vector<Ref<GameObject>> sendFightLane(Scene& scene) {
    // The pair starts 7 apart, at x -12 and -5, which centres it on the lane at -8.5. Yaws of 90
    // and -90 turn the two to face each other. The keeper also holds this function to send further
    // pairs, so it must not depend on being run just once.
    GameObject& goblin = walker(scene, "Goblin", "Untagged", "SkeletonWarrior", {-12.0f, 0.0f, 10.0f}, 90.0f);
    goblin.addComponent<::battle::Fight>()->attackDamage = 10;
    GameObject& guard = walker(scene, "warrior", "Untagged", "HumanWarrior", {-5.0f, 0.0f, 10.0f}, -90.0f);
    guard.addComponent<::battle::Fight>()->attackDamage = 10;
    return {&goblin, &guard};
}

// Same layout as the other lane, mirrored: x 5 and 12 centre on the lane at 8.5. The returned Refs
// let the keeper follow the pair without owning it.
std::vector<Ref<GameObject>> sendWalkingLane(Scene& scene) {
    std::vector<Ref<GameObject>> out;
    const struct {
        const char* name;
        const char* tag;
        const char* key;
        float x, yaw;
    } pair[] = {{"YardArcher", "Archer", "DwarfArcher", 5.0f, 90.0f},
                {"YardWarrior", "warrior", "DwarfWarrior", 12.0f, -90.0f}};
    for (const auto& p : pair) {
        GameObject& o = walker(scene, p.name, p.tag, p.key, {p.x, 0.0f, 10.0f}, p.yaw);
        auto* w = o.addComponent<::battle::WalkingCharacter>();
        w->attackDamage = 1;
        // Finds the bar that walker made, for example "YardArcherHealth" for "YardArcher". The
        // result is used unchecked, so this must come after walker and use the same name.
        w->mainSlider = o.transform().Find(std::string(p.name) + "Health")->gameObject().getComponent<Slider>();
        out.emplace_back(&o);
    }
    return out;
}

void buildGround(Scene& scene) {
    GameObject& ground = place(scene, "YardGround", {0.0f, 0.0f, 0.0f});
    paint(ground, platform::gfx::primitives::box({kYardSize, 1.0f, kYardSize}), {0.4f, 0.56f, 0.3f, 1.0f});
    // The box is 1 high and centred on its origin, so sinking it by half puts its top at y 0, the
    // level the figures stand on.
    ground.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
    GameObject& walkable = place(scene, "YardWalkable", {0.0f, 0.0f, 0.0f});
    // The walkable area is 4 smaller than the ground, 56 by 56, which keeps agents 2 away from the
    // edge on each side.
    walkable.addComponent<platform::NavMeshSurface>()->AddGround({0.0f, 0.0f, 0.0f},
                                                                 {kYardSize - 4.0f, 0.0f, kYardSize - 4.0f});
    // The two lanes, marked on the ground.
    for (float x : {-8.5f, 8.5f}) {
        // The strip is 0.02 thick with its centre at 0.01, so its top lies just above the grass
        // and does not flicker against it. Its length of 11 around x 8.5 covers 3 to 14, with both
        // starting places inside.
        GameObject& lane = place(scene, "YardLane", {x, 0.01f, 10.0f});
        paint(lane, platform::gfx::primitives::box({11.0f, 0.02f, 3.0f}), {0.62f, 0.52f, 0.36f, 1.0f});
    }
    GameObject& sun = place(scene, "Sun", {0.0f, 20.0f, 0.0f});
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<platform::Light>();
}

// The banner the marcher walks to, spinning on its post.
void buildBanner(Scene& scene) {
    GameObject& post = place(scene, "BannerPost", {10.0f, 0.0f, -8.0f});
    paint(post, platform::gfx::primitives::cylinder(0.25f, 5.0f, 10), {0.45f, 0.32f, 0.2f, 1.0f});
    // The post is 5 high and centred on its origin, so 2.5 puts its foot on the ground.
    post.transform().setLocalPosition({10.0f, 2.5f, -8.0f});
    // The collider is 1 wide, twice the post's thickness, so its near face towards the marcher is
    // at x 9.5.
    post.addComponent<platform::BoxCollider>()->size = {1.0f, 5.0f, 1.0f};
    // Measured from the post's centre: 2 above 2.5 puts the flag's middle at 4.5, near the post's
    // top. The spin turns the flag alone, as it is the child.
    GameObject& flag = place(scene, "BannerFlag", {0.0f, 2.0f, 0.0f}, 0.0f, &post.transform());
    paint(flag, platform::gfx::primitives::box({0.1f, 1.4f, 2.0f}), {0.15f, 0.3f, 0.75f, 1.0f});
    flag.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
    auto* spin = flag.addComponent<::battle::Rotator>();
    spin->curve.keys = {{0.0f, 0.0f}, {3.0f, 1.0f}};
    spin->speed = 2.0f;
}

GameObject& buildMarcher(Scene& scene) {
    GameObject& marcher = walker(scene, "Marcher", "Untagged", "HumanMaster", {-10.0f, 0.0f, -8.0f}, 90.0f);
    auto* agent = marcher.addComponent<platform::NavMeshAgent>();
    agent->speed = 2.0f;
    agent->stoppingDistance = 1.2f;
    // The arm belongs to the figure that walker built, so walker must have run first. Find's
    // result is used unchecked, so the figure has to keep a child named "ArmR".
    GameObject& arm = marcher.transform().Find("ArmR")->gameObject();
    auto* fist = arm.addComponent<platform::SphereCollider>();
    // A trigger reports what the fist overlaps without pushing it away.
    fist->isTrigger = true;
    fist->radius = 0.4f;
    arm.addComponent<::battle::Arm>();
    auto* move = marcher.addComponent<::battle::CharacterMove>();
    // The waypoint is 0.9 short of the post's collider (9.5 - 8.6). With a stopping distance of
    // 1.2, an agent sent there halts at about x 7.4.
    GameObject& target = place(scene, "MarcherWayPoint", {8.6f, 0.0f, -8.0f});
    move->wayPoints = {&target};
    return marcher;
}

::battle::WalkingOrc& buildViewer(Scene& scene, GameObject& gamecam) {
    GameObject& viewerObj = place(scene, "Viewer", {0.0f, 0.0f, 0.0f});
    auto* body = viewerObj.addComponent<platform::Rigidbody>();
    body->useGravity = false;
    auto* viewer = viewerObj.addComponent<::battle::WalkingOrc>();
    viewer->gamecam = &gamecam;
    // The same 5 up and 10 back at which the chase camera is first placed.
    viewer->camPosition = {5.0f, 10.0f};
    // Figures are stacked on the viewer's origin and move with it. They are added in the order of
    // kViewerFighters, the order the keeper's names also follow, so equal indexes mean the same
    // fighter; keep both loops on that one list.
    for (const char* key : kViewerFighters) {
        GameObject& figure = place(scene, key, {0.0f, 0.0f, 0.0f}, 0.0f, &viewerObj.transform());
        GameObject& arm = scenes::battle::fighterFigure(figure, false);
        // fighterFigure returns the arm, and hanging the trail on it makes the trail follow the
        // swing. It starts hidden.
        GameObject& trail = place(scene, "Trail", {0.0f, 0.0f, 0.3f}, 0.0f, &arm.transform());
        scenes::battle::dressEffect(trail, {1.0f, 0.85f, 0.4f, 0.8f}, 0.7f);
        trail.setActive(false);
        scenes::battle::dressFighter(figure, fighterOf(key).look);
        viewer->characters.emplace_back(&figure);
    }
    return *viewer;
}

// The stick at the left thumb and the strike button at the right one, above the buttons that
// switch fighters; shown on a touch screen, where they also take the keys' hint's place.
void buildTouchControls(GameObject& canvas, ::battle::WalkingOrc& viewer, GameObject& keysHint, GameObject& touchHint) {
    const Ref<::battle::WalkingOrc> v(&viewer);
    Image& base =
        makeImage(canvas, "YardStick", Placement{{0, 0}, {230, 420}, {300, 300}}, rgba(0x0E1A14B0), "", 150.0f);
    Image& knob = makeImage(base.gameObject(), "YardStickKnob", Placement{{0.5f, 0.5f}, {0, 0}, {130, 130}},
                            rgba(0xF4E9D0E0), "", 65.0f);
    // Presses pass through the knob to the disc below, which carries the TouchStick.
    knob.raycastTarget = false;
    auto* stick = base.gameObject().addComponent<viewer::TouchStick>();
    stick->knob = &knob.gameObject();
    // Full deflection comes at 100 units from the centre, inside the disc's radius of 150.
    stick->reach = 100.0f;
    Button& strike = makeButton(
        canvas, "YardStrikeButton", Placement{{1, 0}, {-230, 420}, {240, 240}}, "Strike", st::ember(),
        [v] {
            if (v) v->strike();
        },
        48);
    strike.getComponent<Image>()->cornerRadius = 120.0f;
    // This sits on the canvas, not on one of the objects it toggles: an inactive object gets no
    // Update and could not show itself again.
    auto* show = canvas.addComponent<viewer::ShowOnTouchScreen>();
    show->shown = {&base.gameObject(), &strike.gameObject(), &touchHint};
    show->hidden = {&keysHint};
    // Hidden from the start, so a screen without touch does not flash the controls before the
    // first Update.
    for (const auto& o : show->shown) o->setActive(false);
}

void buildHud(Scene& scene, ::battle::WalkingOrc& viewer, YardKeeper& keeper, runner::gameContoller& controller) {
    GameObject& canvas = makeCanvas(scene, "YardCanvas", 10);
    const Ref<::battle::WalkingOrc> v(&viewer);
    Image& titleBack =
        makeImage(canvas, "YardTitlePanel", Placement{{0, 1}, {40, -40}, {620, 190}, {0, 1}}, st::panel(), "", 30.0f);
    makeText(titleBack.gameObject(), "YardTitle", Placement{{0.5f, 1}, {0, -60}, {580, 90}}, "Fighter Yard", 64,
             st::gold());
    keeper.fighterName = &makeText(titleBack.gameObject(), "fighterName", Placement{{0.5f, 0}, {0, 45}, {580, 60}}, "",
                                   40, st::parchment());
    makeButton(canvas, "YardMenuButton", Placement{{1, 1}, {-40, -40}, {260, st::kSmallButtonHeight}, {1, 1}}, "Menu",
               st::stone(), [] {
                   // The instance is looked up at the press, not captured, and without one the
                   // press does nothing.
                   if (shell::SceneManagement::instance) shell::SceneManagement::instance->launchMainMenuScene();
               });
    // The right edge at -330 leaves a gap of 30 beside the Menu button, which spans -300 to -40.
    buildPauseControls(scene, Placement{{1, 1}, {-330, -40}, {150, 120}, {1, 1}},
                       {"Leave the yard?", "Back to the menu."}, [] {
                           if (shell::SceneManagement::instance)
                               shell::SceneManagement::instance->launchMainMenuScene();
                       });
    makeButton(
        canvas, "PrevFighterButton", Placement{{0, 0}, {40, 40}, {260, 160}, {0, 0}}, "\xE2\x97\x80", rgba(0x2B3540E0),
        [v] {
            // The argument is a step through the fighters, not an index: -1 here and 1 on the next
            // button.
            if (v) v->setCharacter(-1);
        },
        96);
    makeButton(
        canvas, "NextFighterButton", Placement{{1, 0}, {-40, 40}, {260, 160}, {1, 0}}, "\xE2\x96\xB6", rgba(0x2B3540E0),
        [v] {
            if (v) v->setCharacter(1);
        },
        96);
    Image& hintBack = makeImage(canvas, "YardHintPanel", Placement{{0.5f, 0}, {0, 40}, {1080, 110}, {0.5f, 0}},
                                st::panel(), "", 30.0f);
    Text& keysHint = makeText(hintBack.gameObject(), "YardHint", Placement{},
                              "Arrows walk  \xC2\xB7  Space strikes  \xC2\xB7  M falls", 36, st::parchment());
    keysHint.getComponent<RectTransform>()->stretch();
    // Both hints fill the same panel, so just one of them may be active at a time;
    // ShowOnTouchScreen swaps them.
    Text& touchHint = makeText(hintBack.gameObject(), "YardTouchHint", Placement{},
                               "Drag the stick to walk  \xC2\xB7  Strike to hit", 36, st::parchment());
    touchHint.getComponent<RectTransform>()->stretch();
    buildTouchControls(canvas, viewer, keysHint.gameObject(), touchHint.gameObject());
    // The higher order, 100 against the HUD's 10, puts the darkness over the buttons too.
    GameObject& cover = makeCanvas(scene, "YardDarknessCanvas", 100);
    Image& darkness = makeImage(cover, "darkness", Placement{}, rgb(0x05080A));
    darkness.getComponent<RectTransform>()->stretch();
    controller.darkness = &darkness;
}

}  // namespace

void buildFighterYardScene(Scene& scene) {
    addEventSystem(scene);
    // The Menu and pause buttons leave through this component's instance.
    scene.createObject("SceneManagement").addComponent<shell::SceneManagement>();
    buildGround(scene);
    buildBanner(scene);

    // The chase camera behind the viewer's fighter, and the overview that swings slowly round.
    GameObject& chase = place(scene, "Main Camera", {0.0f, 5.0f, -10.0f});
    chase.setTag("MainCamera");
    chase.transform().setEulerAngles({22.0f, 0.0f, 0.0f});
    auto* chaseCam = chase.addComponent<platform::Camera>();
    chaseCam->fieldOfView = 50.0f;
    chaseCam->backgroundColor = {0.55f, 0.74f, 0.9f, 1.0f};
    GameObject& rig = place(scene, "OverviewRig", {0.0f, 0.0f, 0.0f});
    rig.addComponent<::battle::CameraRotator>();
    // At 30 up and 30 back, a pitch of 45 aims straight at the yard's centre. The rig stands on
    // that centre, so turning it carries the camera round in a circle while the aim holds.
    GameObject& overview = place(scene, "OverviewCamera", {0.0f, 30.0f, -30.0f}, 0.0f, &rig.transform());
    overview.transform().setLocalEulerAngles({45.0f, 0.0f, 0.0f});
    auto* overviewCam = overview.addComponent<platform::Camera>();
    overviewCam->orthographic = true;
    overviewCam->orthographicSize = 17.0f;
    overviewCam->backgroundColor = {0.55f, 0.74f, 0.9f, 1.0f};
    auto* switcher = scene.createObject("CameraMove").addComponent<::battle::CameraMove>();
    switcher->cameraOrthograpic = &overview;
    switcher->cameraPerspective = &chase;

    ::battle::WalkingOrc& viewer = buildViewer(scene, chase);
    buildMarcher(scene);

    GameObject& keeperObj = scene.createObject("YardKeeper");
    auto* keeper = keeperObj.addComponent<YardKeeper>();
    keeper->viewer = &viewer;
    // A key missing from the catalogue still adds an entry, an empty one, so the names stay in
    // step with viewer->characters.
    for (const char* key : kViewerFighters) keeper->names.emplace_back(progression::findFighter(key) ? key : "");
    // The keeper holds the lane functions after this builder returns, so they capture a plain
    // pointer. The scene must outlive them, which it does as long as the keeper lives in it.
    Scene* s = &scene;
    keeper->lanes.push_back({sendFightLane(scene), [s] { return sendFightLane(*s); }});
    keeper->lanes.push_back({sendWalkingLane(scene), [s] { return sendWalkingLane(*s); }});

    GameObject& controllerObj = scene.createObject("gameContoller");
    controllerObj.setTag(runner::kGameControllerTag);
    // Created before buildHud, which hands it the darkness image.
    auto* controller = controllerObj.addComponent<runner::gameContoller>();
    buildHud(scene, viewer, *keeper, *controller);
}

void registerFighterYardScene() { platform::SceneManager::add(kFighterYard, buildFighterYardScene); }

}  // namespace scenes
