#include "scenes/menu/ShowcaseScreens.h"

#include <cmath>
#include <string>

#include "battle/CameraMove.h"
#include "battle/CharacterManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Primitives.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/PanelController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFactory.h"
#include "progression/CardCaption.h"
#include "progression/CardCatalogue.h"
#include "progression/CardsShowCase.h"
#include "progression/ImageLoader.h"
#include "progression/ProfileKeys.h"
#include "progression/TextUpdater.h"
#include "progression/WarGameManager.h"
#include "scenes/battle/ArenaUnits.h"
#include "scenes/menu/CardRow.h"
#include "scenes/menu/CardView.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;
using style::at;

namespace {

// Where the pedestal stands in the world: far from anything else the menu might show.
const glm::vec3 kStage(0.0f, -200.0f, 0.0f);

std::string displayNameOf(std::string_view key) {
    if (const progression::Fighter* f = progression::findFighter(key); f && !f->deck.displayName.empty())
        return std::string(f->deck.displayName);
    // "HumanMaster" -> "Human Master"
    std::string out;
    for (char c : key) {
        if (!out.empty() && c >= 'A' && c <= 'Z') out += ' ';
        out += c;
    }
    return out;
}

// Keeps a camera's viewport on a UI element, whatever the screen's size.
class ViewportOnUi : public Component {
public:
    Ref<RectTransform> view;

protected:
    void LateUpdate() override {
        auto* cam = getComponent<Camera>();
        if (!cam || !view || Screen::width() <= 0 || Screen::height() <= 0) return;
        const Rect r = view->screenRect();
        const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        cam->rect = glm::vec4(r.min / screen, r.size / screen);
    }
};

// The card window's moving parts: the stage shows while the window does, the statistics bars
// follow the fighter shown, the upgrade buttons say whether the gold is there.
class ShowcaseFlow : public Component {
public:
    Ref<progression::CardsShowCase> showcase;
    Ref<progression::TextUpdater> panel;
    Ref<GameObject> stage, upgradeScreen, mainScreen;
    // The readable name over the fighter key the statistics panel is filled with.
    Ref<Text> displayName, displayNameUp;
    StatRow health, strike, speed;
    StatRow healthUp, strikeUp, speedUp;
    Ref<Button> upgrade, upgradeOnScreen;
    Ref<Text> upgradeHint;

    // Shows the card of that button (the first card when the window first opens).
    void openShowcase() {
        if (upgradeScreen) upgradeScreen->setActive(false);
        if (mainScreen) mainScreen->setActive(true);
        if (stage) stage->setActive(true);
        if (showcase && !showcase->newTower) showcase->placeCardFor("HumanWarrior");
    }
    // After a paid upgrade the upgrade screen shows the new numbers at once.
    void afterUpgrade() {
        if (panel && !progression::CardsShowCase::selectedCharacter.empty())
            panel->textUpdater(progression::CardsShowCase::selectedCharacter);
    }

protected:
    void OnEnable() override { openShowcase(); }
    void OnDisable() override {
        if (showcase) showcase->destroyCharacter();
        if (stage) stage->setActive(false);
    }
    void LateUpdate() override {
        // The pedestal shows only with the showcase, not behind the upgrade screen.
        const bool upgrading = upgradeScreen && upgradeScreen->activeSelf();
        if (stage && stage->activeSelf() == upgrading) stage->setActive(!upgrading);
        if (mainScreen && mainScreen->activeSelf() == upgrading) mainScreen->setActive(!upgrading);
        if (!panel || !panel->name) return;
        const std::string key = panel->name->text();
        if (displayName) displayName->setText(displayNameOf(key));
        if (displayNameUp) displayNameUp->setText(displayNameOf(key));
        const int h = PlayerPrefs::GetInt(progression::healthKey(key));
        const int s = PlayerPrefs::GetInt(progression::strikeStrenghtKey(key));
        const int m = PlayerPrefs::GetInt(progression::mouvementSpeedKey(key));
        health.show(h, 200);
        strike.show(s, 60);
        speed.show(m, 20);
        healthUp.show(h, 200);
        strikeUp.show(s, 60);
        speedUp.show(m, 20);
        const bool canPay = PlayerPrefs::GetInt(progression::kGoldKey) >= progression::CardsShowCase::kUpgradePrice;
        const bool picked = !progression::CardsShowCase::selectedCharacter.empty();
        if (upgrade) upgrade->interactable = picked;
        if (upgradeOnScreen) upgradeOnScreen->interactable = picked && canPay;
        if (upgradeHint) upgradeHint->setText(canPay ? "" : "Not enough gold");
    }
};

// The pedestal, its light and the camera that shows it over the card window's view.
GameObject& buildStage(Scene& scene, RectTransform& view, progression::CardsShowCase& showcase) {
    GameObject& stage = scene.createObject("ShowcaseStage");
    stage.transform().setPosition(kStage);
    GameObject& sun = scene.createObject("ShowcaseLight", &stage.transform());
    sun.transform().setRotation(glm::quat(glm::radians(glm::vec3(50.0f, -30.0f, 0.0f))));
    sun.addComponent<Light>()->intensity = 1.1f;
    // A soft light from the camera's side, so the pedestal's front is lit, not in shadow.
    GameObject& fill = scene.createObject("ShowcaseFillLight", &stage.transform());
    fill.transform().setRotation(glm::quat(glm::radians(glm::vec3(20.0f, 0.0f, 0.0f))));
    fill.addComponent<Light>()->intensity = 0.45f;

    GameObject& pedestal = scene.createObject("Pedestal", &stage.transform());
    pedestal.transform().setLocalPosition({0.0f, -0.25f, 0.0f});
    auto* stone = pedestal.addComponent<MeshRenderer>();
    stone->mesh = gfx::Mesh::create(gfx::primitives::cylinder(1.5f, 0.5f, 40));
    stone->sharedMaterial = gfx::Material::lit("PedestalStone", ui::rgb(0x8A7A5E));
    auto* top = pedestal.addComponent<BoxCollider>();
    top->size = {3.0f, 0.5f, 3.0f};
    GameObject& rim = scene.createObject("PedestalRim", &stage.transform());
    rim.transform().setLocalPosition({0.0f, -0.3f, 0.0f});
    auto* gold = rim.addComponent<MeshRenderer>();
    gold->mesh = gfx::Mesh::create(gfx::primitives::cylinder(1.56f, 0.12f, 40));
    gold->sharedMaterial = gfx::Material::lit("PedestalRim", st::gold());

    // The model stands on a turning spot; it faces the camera at first.
    GameObject& spot = scene.createObject("ShowcaseSpawnPoint", &stage.transform());
    spot.transform().setLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    // The battle draws its figures three times their bodies' size, to be read from afar; on the
    // pedestal they come back to it.
    spot.transform().setLocalScale(glm::vec3(0.32f));
    // Half a degree a frame: a slow turn on a phone's sixty frames a second.
    auto* turn = spot.addComponent<::battle::Rotator>();
    turn->curve.keys = {{0.0f, 1.0f}};
    turn->speed = 0.5f;
    showcase.spawnPoint = &spot;

    GameObject& camObj = scene.createObject("ShowcaseCamera", &stage.transform());
    // Far enough back and aimed low enough that the whole pedestal, its front rim included, stands
    // inside the view above the card strip.
    camObj.transform().setLocalPosition({0.0f, 2.3f, -7.4f});
    camObj.transform().lookAt(kStage + glm::vec3(0.0f, 0.55f, 0.0f));
    auto* cam = camObj.addComponent<Camera>();
    cam->overUi = true;
    cam->clearColor = false;
    cam->fieldOfView = 28.0f;
    cam->depth = 10.0f;
    camObj.addComponent<ViewportOnUi>()->view = &view;
    stage.setActive(false);
    return stage;
}

// The statistics of the shown fighter: its name and three bars.
Text& buildStatistics(GameObject& parent, const std::string& prefix, float x, float y, progression::TextUpdater& panel,
                      bool upgradeScreen, StatRow& h, StatRow& s, StatRow& m) {
    // The panel is filled with the fighter key; the player reads the fighter's name over it.
    Text& key = makeText(parent, upgradeScreen ? "nameToUpgrade" : "name", at(x, y, 640, 70), "", 48, st::gold());
    key.gameObject().setActive(false);
    (upgradeScreen ? panel.nameToUpgrade : panel.name) = &key;
    Text& name = makeText(parent, prefix + "Name", at(x, y, 640, 70), "", 48, st::gold());
    name.bold = true;
    const struct {
        const char* caption;
        unsigned colour;
        StatRow* row;
        Ref<Text>* label;
    } rows[] = {{"Health", 0x6CC46A, &h, upgradeScreen ? &panel.healthToUpgrade : &panel.health},
                {"Strike", 0xE07A4F, &s, upgradeScreen ? &panel.strikeStrenghtToUpgrade : &panel.strikeStrenght},
                {"Speed", 0x6AAEE8, &m, upgradeScreen ? &panel.mouvementSpeedToUpgrade : &panel.mouvementSpeed}};
    for (int i = 0; i < 3; ++i) {
        *rows[i].row =
            makeStatRow(parent, prefix + rows[i].caption, at(x, y - 76.0f - 66.0f * static_cast<float>(i), 640, 62),
                        rows[i].caption, ui::rgb(rows[i].colour));
        *rows[i].label = rows[i].row->number;
    }
    return name;
}

// The gold balance: a coin and the number, counting when it changes.
void buildGold(GameObject& parent, const std::string& name, float x, float y) {
    Image& back = makeImage(parent, name, at(x, y, 260, 84), ui::rgba(0x00000080), "", 42.0f);
    back.raycastTarget = false;
    makeCoin(back.gameObject(), name + "Coin", Placement{{0.0f, 0.5f}, {46, 0}, {60, 60}});
    Text& value = makeText(back.gameObject(), name + "Value", Placement{{0.0f, 0.5f}, {88, 0}, {160, 70}, {0.0f, 0.5f}},
                           "", 40, st::gold(), Text::Align::MiddleLeft);
    value.bold = true;
    auto* counter = back.gameObject().addComponent<CountingNumber>();
    counter->key = std::string(progression::kGoldKey);
    counter->label = &value;
}

}  // namespace

void buildShowcaseScreens(GameObject& cardsWindow, Scene& scene, progression::ImageLoader& loader) {
    GameObject& holder = loader.gameObject();
    auto* panel = holder.addComponent<progression::TextUpdater>();
    auto* showcase = scene.createObject("CardsShowCase").addComponent<progression::CardsShowCase>();
    for (std::string_view key : progression::showcaseModels()) {
        const progression::Fighter* f = progression::findFighter(key);
        showcase->characterCards.push_back(f ? battle::fighterTemplate(*f) : nullptr);
    }
    // On the pedestal a fighter only stands and turns: no walking, no falling.
    showcase->switchOffFighter = [](GameObject& model) {
        if (auto* fighter = model.getComponent<::battle::CharacterManager>()) fighter->setEnabled(false);
        if (auto* agent = model.getComponent<NavMeshAgent>()) agent->setEnabled(false);
        if (auto* body = model.getComponent<Rigidbody>()) body->isKinematic = true;
    };
    auto* flow = cardsWindow.addComponent<ShowcaseFlow>();
    flow->showcase = showcase;
    flow->panel = panel;
    const Ref<ShowcaseFlow> flowRef(flow);
    const Ref<progression::CardsShowCase> sc(showcase);
    const Ref<progression::ImageLoader> il(&loader);

    GameObject& main = makeStretched(cardsWindow, "ShowcaseMain");
    flow->mainScreen = &main;
    buildGold(main, "ShowcaseGold", -330, 800);

    // The pedestal's view on the left, the arrows at its sides.
    Image& view = makeImage(main, "ShowcaseView", at(-380, 548, 720, 370), ui::rgba(0x0A141080), "", 28.0f);
    view.raycastTarget = false;
    flow->stage = &buildStage(scene, *view.getComponent<RectTransform>(), *showcase);
    for (const char* side : {"left", "right"}) {
        const bool left = std::string(side) == "left";
        makeButton(
            main, side, at(left ? -680.0f : -80.0f, 548, 110, 110), left ? "<" : ">", st::stone(),
            [sc] {
                if (sc) sc->placeTower();
            },
            60);
    }

    // The statistics on the right, with the picked card's portrait and the way to the upgrade.
    StatRow h, s, m;
    flow->displayName = &buildStatistics(main, "Showcase", 380, 720, *panel, false, h, s, m);
    flow->health = h;
    flow->strike = s;
    flow->speed = m;
    CardView portrait = makeCard(main, "ChosenCard", at(650, 415, 80, 110), loader.emtyCard, false);
    portrait.image->raycastTarget = false;
    loader.chosenCard = portrait.image;
    flow->upgrade = &makeButton(
        main, "UpgradeButton", at(300, 415, 420, 110), "Upgrade", st::leaf(),
        [il] {
            if (il) il->CheckPlayerChosenForUpgrade();
        },
        44);

    // The card buttons in a sideways row along the bottom.
    const float cw = 190.0f, ch = std::round(cw * 352.0f / 256.0f);
    const CardRow row = makeCardRow(main, "ShowcaseCards", at(0, 205, 1480, 300), ch);
    for (const progression::ShowcaseCard& card : progression::showcaseCards()) {
        const std::string portraitName = card.pick >= 0 && static_cast<size_t>(card.pick) < loader.BigImgs.size()
                                             ? loader.BigImgs[static_cast<size_t>(card.pick)]
                                             : loader.emtyCard;
        CardView v =
            makeCard(*row.content, std::string(card.button), Placement{{0, 1}, {0, 0}, {cw, ch}}, portraitName, false);
        // The card's band names the fighter it shows (two cards share a portrait).
        if (Transform* t = v.image->gameObject().transform().Find(std::string(card.button) + "Name")) {
            if (auto* label = t->gameObject().getComponent<Text>()) {
                if (auto* caption = label->gameObject().getComponent<progression::CardCaption>()) Destroy(caption);
                label->setText(displayNameOf(card.selected));
                label->fontSize = 28;
            }
        }
        auto* b = v.image->gameObject().addComponent<Button>();
        b->targetGraphic = v.image;
        b->addListener([sc] {
            if (sc) sc->placeCard();
        });
    }
    finishCardRow(row);

    // The upgrade screen: the portrait, the statistics, the balance, the price on the button.
    GameObject& up = makeStretched(cardsWindow, "CanvasUpgrade");
    makeImage(up, "UpgradeBackdrop", at(0, 470, 1560, 840), ui::rgb(0x122019), "", 36.0f);
    makeText(up, "UpgradeTitle", at(0, 800, 1100, 100), "Upgrade", 72, st::gold()).bold = true;
    CardView bigPortrait = makeCard(up, "ChosenCardUpgrade", at(-480, 450, 340, 468), loader.emtyCard, false);
    bigPortrait.image->raycastTarget = false;
    loader.chosenCardUpgrade = bigPortrait.image;
    StatRow hu, su, mu;
    flow->displayNameUp = &buildStatistics(up, "Upgrade", 200, 680, *panel, true, hu, su, mu);
    flow->healthUp = hu;
    flow->strikeUp = su;
    flow->speedUp = mu;
    makeText(up, "UpgradeGain", at(200, 410, 640, 50), "+10 health, +10 strike, +10 speed", 32, st::parchment());
    buildGold(up, "UpgradeGold", 600, 800);
    Button& pay = makeButton(
        up, "UpgradeCardButton", at(200, 290, 560, st::kButtonHeight), "Upgrade for 200 gold", st::leaf(),
        [sc, flowRef] {
            if (sc) sc->upgradeCharacter();
            if (flowRef) flowRef->afterUpgrade();
        },
        44);
    flow->upgradeOnScreen = &pay;
    flow->upgradeHint = &makeText(up, "UpgradeHint", at(200, 205, 560, 46), "", 32, ui::rgb(0xFFB39E));
    // Or for nothing, after a rewarded advert watched to its end.
    makeButton(
        up, "UpgradeAdvertButton", at(200, 118, 560, 100), "Free upgrade for an advert", st::offerBlue(),
        [] {
            if (progression::WarGameManager::instance)
                progression::WarGameManager::instance->CardUpgradeWatchAdsReward();
        },
        34);
    makeButton(up, "UpgradeBackButton", at(-600, 800, 240, st::kSmallButtonHeight), "Back", st::stone(), [flowRef] {
        if (flowRef) flowRef->openShowcase();
    });
    // The success panel, over the upgrade screen until its button is pressed.
    Image& done = makeImage(up, "SuccefullyPanel", at(200, 450, 700, 380), ui::rgb(0x1E3A28), "", 30.0f);
    auto* pop = done.gameObject().addComponent<PanelController>();
    makeText(done.gameObject(), "SuccefullyText", Placement{{0.5f, 0.5f}, {0, 80}, {640, 90}}, "Upgraded!", 64,
             st::gold())
        .bold = true;
    makeText(done.gameObject(), "SuccefullyDetail", Placement{{0.5f, 0.5f}, {0, 0}, {640, 60}},
             "Your fighter grows stronger.", 34, st::parchment());
    const Ref<PanelController> popRef(pop);
    makeButton(done.gameObject(), "SuccefullyOkButton",
               Placement{{0.5f, 0.5f}, {0, -110}, {260, st::kSmallButtonHeight}}, "OK", st::leaf(), [popRef] {
                   if (popRef) popRef->Hide();
               });
    done.gameObject().setActive(false);
    showcase->SuccefullyPanel = &done.gameObject();
    showcase->source = makeSound(up, "UpgradeSound", "tada");
    up.setActive(false);
    loader.canvasUpgrade = &up;
    flow->upgradeScreen = &up;
}

}  // namespace scenes
