/*
 * Assembles the whole menu scene in code: the canvas with its four windows, the top bar, the
 * corner buttons, the sounds and the splash canvas. Objects are wired by handing pointers to the
 * components that need them, while button actions hold Refs or look up the scene manager when
 * pressed. The order of building matters, because later steps find earlier pieces by name, take
 * what an earlier builder returned, or walk over the buttons made so far. WindowManager switches
 * the windows; WarGameManager and Loading are both given the menu and splash canvases.
 */
#include "scenes/menu/MenuScene.h"

#include "platform/ads/AdvertComponent.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFactory.h"
#include "progression/AdvertSettings.h"
#include "progression/WarGameManager.h"
#include "scenes/SettingsPanel.h"
#include "scenes/menu/DeckScreens.h"
#include "scenes/menu/MenuArt.h"
#include "scenes/menu/MenuBack.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/menu/PrizePanel.h"
#include "scenes/menu/ProfileScreens.h"
#include "scenes/menu/ReplayScreens.h"
#include "scenes/menu/ShowcaseScreens.h"
#include "scenes/viewer/FighterYardScene.h"
#include "shell/ChangeMusic.h"
#include "shell/ControlNames.h"
#include "shell/Loading.h"
#include "shell/SceneManagement.h"
#include "shell/SceneNames.h"
#include "shell/WindowManager.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

void addEventSystem(Scene& scene) { scene.createObject("EventSystem").addComponent<EventSystem>(); }

namespace {

// Both the bar's height and the room each window leaves free at its top: on a canvas 1080 high a
// window is 950 high.
constexpr float kTopBarHeight = 130.0f;

// The splash: the key art with the logo over it, the tagline and the filling bar on plates.
GameObject& buildSplash(Scene& scene, Slider*& bar) {
    // Sorting order 10 puts it over the menu canvas, which has order 0.
    GameObject& canvas = makeCanvas(scene, "CanvasSplash", 10);
    Image& back = makeImage(canvas, "SplashBackground", Placement{}, st::night());
    back.getComponent<RectTransform>()->stretch();
    // Replaces the night colour of the backdrop with the painted sky. No MenuStage is attached to
    // this canvas, so the castles keep the size and spread that MenuArt gives them.
    buildMenuKeyArt(canvas, back, "Splash");
    makeLogo(canvas, "SplashTitle", Placement{{0.5f, 0.62f}, {0, 60}, {1100, 316}});
    makeImage(canvas, "SplashTaglinePlate", Placement{{0.5f, 0.47f}, {0, 0}, {960, 84}}, st::panel(), "", 42.0f);
    makeText(canvas, "SplashTagline", Placement{{0.5f, 0.47f}, {0, 0}, {1400, 80}}, "Two kings. Five cards. One crown.",
             48, st::parchment());
    makeImage(canvas, "SplashBarPlate", Placement{{0.5f, 0.2f}, {0, 30}, {1100, 170}}, st::panel(), "", 36.0f);
    // Handed back through the reference parameter for Loading to use. Its range is 0 to 100, not 0
    // to 1.
    bar = &makeSlider(canvas, "mainSlider", Placement{{0.5f, 0.2f}, {0, 0}, {1000, 40}}, 0.0f, 100.0f, rgba(0x00000080),
                      st::gold());
    // The bar only shows progress; the player must not be able to drag it.
    bar->interactable = false;
    makeText(canvas, "SplashLoadingText", Placement{{0.5f, 0.2f}, {0, 60}, {600, 50}}, "Loading...", 34,
             st::parchment());
    return canvas;
}

// A window of the menu: it fills the canvas below the top bar; windows other than the home one
// show a panel with a title.
template <class W>
W& buildWindow(GameObject& canvas, const std::string& name, const std::string& title) {
    GameObject& win = makeStretched(canvas, name);
    win.getComponent<RectTransform>()->stretch(0, 0, 0, kTopBarHeight);
    W* w = win.addComponent<W>();
    // The home window passes an empty title and so stays clear, letting the key art show through.
    if (!title.empty()) {
        // Centred at 470 and 840 high, the panel runs from 50 to 890, so the title and the back
        // button at 800 lie within its upper part.
        makeImage(win, name + "Panel", Placement{{0.5f, 0.0f}, {0, 470}, {1560, 840}}, st::panel(), "", 36.0f);
        makeText(win, name + "Title", Placement{{0.5f, 0.0f}, {0, 800}, {1100, 100}}, title, 72, st::gold());
    }
    return *w;
}

}  // namespace

// Builds in dependency order: canvas and key art first, then the windows, then the components that
// refer to them. The tap sound comes after the menu's buttons, and the splash last.
void buildMenuScene(Scene& scene) {
    addEventSystem(scene);

    GameObject& loaderObj = scene.createObject("SceneManagement");
    loaderObj.addComponent<shell::SceneManagement>();
    scene.createObject("ApplicationManager").addComponent<shell::ApplicationManager>();

    // --- the menu canvas ---------------------------------------------------------------------
    GameObject& menu = makeCanvas(scene, "CanvasMenu", 0);
    Image& menuBack = makeImage(menu, "MenuBackground", Placement{}, st::night());
    menuBack.getComponent<RectTransform>()->stretch();
    // The key art behind the buttons: the two castles and their kings under a dusk sky.
    buildMenuKeyArt(menu, menuBack, "Menu");
    namespace layout = menu_layout;

    // Top bar: the player's name, the field to change it and its save button.
    GameObject& top = makeElement(menu, "TopBar", Placement{{0.5f, 1.0f}, {0, 0}, {1920, kTopBarHeight}, {0.5f, 1.0f}});
    makeImage(top, "TopBarBack", Placement{{0.5f, 0.5f}, {0, -6}, {1860, 112}}, st::panel(), "", 30.0f);
    makeText(top, "PlayerLabel", Placement{{0.0f, 0.5f}, {80, 0}, {220, 80}, {0.0f, 0.5f}}, "Player", 36,
             st::parchment(), Text::Align::MiddleLeft);
    Text& userName = makeText(top, "UserName", Placement{{0.0f, 0.5f}, {260, 0}, {480, 80}, {0.0f, 0.5f}}, "", 48,
                              st::gold(), Text::Align::MiddleLeft);
    // Its right end is 330 from the bar's right edge. The save button covers 60 to 310, which
    // leaves a gap of 20 between them.
    InputField& field = makeInputField(top, "UserNameInputField",
                                       Placement{{1.0f, 0.5f}, {-330, 0}, {560, st::kSmallButtonHeight}, {1.0f, 0.5f}},
                                       "Type a new name", 40);

    // --- windows --------------------------------------------------------------------------------
    auto& home = buildWindow<shell::StartWindow>(menu, "HomeWindow", "");
    auto& deck = buildWindow<shell::GenericWindow>(menu, "DeckWindow", "Choose your deck");
    auto& cards = buildWindow<shell::GenericWindow>(menu, "CardsWindow", "Cards");
    auto& profile = buildWindow<shell::GenericWindow>(menu, "ProfileWindow", "Profile");

    GameObject& wmObj = scene.createObject("WindowManager");
    auto* wm = wmObj.addComponent<shell::WindowManager>();
    // The order is the window's ID: 0 home, 1 deck, 2 cards, 3 profile. The OpenWindow calls below
    // use these numbers directly, so a window inserted in the middle would send them to the wrong
    // place.
    wm->windows = {&home, &deck, &cards, &profile};
    wm->windowsCanvasMenu = wm->windows;
    // The back key's answers compare against this ID and return to it, so it must remain the home
    // window's index.
    wm->defaultWindowID = 0;
    const Ref<shell::WindowManager> wmRef(wm);

    // The home window: the logo and the battle button on the stage between the castles, the other
    // big choices in a column along the right edge (menu_layout places them all).
    GameObject& homeObj = home.gameObject();
    // Measures from the bottom middle of the window. For the logo, the battle button and the
    // continue button these are only starting places: MenuStage::Start puts them where MenuLayout
    // says, for example the battle button at 590 instead of 600. Change their positions there.
    auto at = [](float x, float y, float w, float h) { return Placement{{0.5f, 0.0f}, {x, y}, {w, h}}; };
    Image& logo = makeLogo(homeObj, "MenuTitle", at(0, 815, 940, 270));
    Button& battle = makeButton(
        homeObj, "BattleButton", at(0, 600, layout::kBattleWidth, layout::kBattleHeight), "BATTLE", st::gold(),
        [wmRef] {
            if (wmRef) wmRef->OpenWindow(1);
        },
        64);
    // The caption is a child named after the button plus "Text", the same name by which
    // dressBigButton finds it.
    battle.gameObject().transform().Find("BattleButtonText")->gameObject().getComponent<Text>()->color = st::ink();
    // Also creates "BattleButtonLedge" in the home window, which the stage looks up further down,
    // so this has to come first.
    dressBigButton(battle, "battle", true);
    // Choices hang from their top right corner in steps of 140: their tops are at 870, 730, 590
    // and 450 for places 0 to 3.
    dressBigButton(makeButton(homeObj, "VillageButton", layout::choicePlace(0), "Village", st::leaf(),
                              [] {
                                  if (shell::SceneManagement::instance) shell::SceneManagement::instance->LoadScene();
                              }),
                   "village");
    dressBigButton(makeButton(homeObj, "RunnerButton", layout::choicePlace(1), "Lane Runner", st::sky(),
                              [] {
                                  if (shell::SceneManagement::instance)
                                      shell::SceneManagement::instance->SceneAsyncLoading(shell::kRunner);
                              }),
                   "runner");
    dressBigButton(makeButton(homeObj, "CardsButton", layout::choicePlace(2), "Cards", st::stone(),
                              [wmRef] {
                                  if (wmRef) wmRef->OpenWindow(2);
                              }),
                   "cards");
    dressBigButton(makeButton(homeObj, "ProfileButton", layout::choicePlace(3), "Profile", st::stone(),
                              [wmRef] {
                                  if (wmRef) wmRef->OpenWindow(3);
                              }),
                   "profile");
    Button& cont =
        makeButton(homeObj, "ContinueButton", at(0, 150, 400, st::kSmallButtonHeight), "Continue", st::stone());
    home.continueButton = &cont.gameObject();
    home.firstSelected = &battle.gameObject();

    auto* stage = menu.addComponent<layout::MenuStage>();
    // Finds a key art layer by the name buildMenuKeyArt gave it, prefix "Menu" included. A name
    // that is not found yields null, and arrange then skips that piece.
    auto rectNamed = [&menu](const std::string& name) -> RectTransform* {
        Transform* t = menu.transform().Find(name);
        return t ? t->gameObject().getComponent<RectTransform>() : nullptr;
    };
    stage->canvas = menu.getComponent<RectTransform>();
    // The side is the sign of the castle's offset from the stage's middle. At a width of 1920 the
    // middle is -60 and the spread 418, so the blue castle stands at -478 and the red one at 358,
    // each 276 wide.
    stage->sides[0] = {rectNamed("MenuCastle_blue"), rectNamed("MenuFlag_blue"), rectNamed("MenuKing_blue"), -1.0f};
    stage->sides[1] = {rectNamed("MenuCastle_red"), rectNamed("MenuFlag_red"), rectNamed("MenuKing_red"), 1.0f};
    // The logo and buttons belong to the home window and the castles to the canvas, yet one set of
    // coordinates serves both, because the window is inset only at the top and shares the canvas's
    // bottom middle.
    stage->logo = logo.getComponent<RectTransform>();
    stage->battle = battle.getComponent<RectTransform>();
    // The ledge is searched for in the window, not in the button, since it is the button's
    // sibling.
    if (Transform* ledge = homeObj.transform().Find("BattleButtonLedge"))
        stage->battleLedge = ledge->gameObject().getComponent<RectTransform>();
    stage->continueButton = cont.getComponent<RectTransform>();

    // Back buttons and the battle launch of the other windows.
    for (shell::GenericWindow* w :
         {static_cast<shell::GenericWindow*>(&deck), static_cast<shell::GenericWindow*>(&cards),
          static_cast<shell::GenericWindow*>(&profile)}) {
        // Building on the window's name keeps the three buttons' names distinct, as in
        // "DeckWindowBackButton".
        const std::string base = w->gameObject().name();
        makeButton(w->gameObject(), base + "BackButton",
                   Placement{{0.5f, 0.0f}, {-600, 800}, {240, st::kSmallButtonHeight}}, "Back", st::stone(), [wmRef] {
                       if (wmRef) wmRef->OpenWindow(0);
                   });
    }
    // The fighter yard, off the card screen: the fighters to watch as they move and fight.
    makeButton(cards.gameObject(), "FighterYardButton",
               Placement{{0.5f, 0.0f}, {540, 800}, {400, st::kSmallButtonHeight}}, "Fighter Yard", st::stone(),
               [] { platform::SceneManager::LoadScene(kFighterYard); });
    // The deck choice, deck building and versus screens; the fight button launches the battle.
    const DeckScreens deckScreens = buildDeckScreens(deck.gameObject(), scene);
    // The deck screens must exist before the showcase is built, as they supply both this button
    // and the loader passed on below.
    deck.firstSelected = &deckScreens.fightButton->gameObject();
    // The card showcase and its upgrade screen; the profile, achievements and moods.
    buildShowcaseScreens(cards.gameObject(), scene, *deckScreens.loader);
    buildProfileScreens(profile.gameObject(), scene);

    // --- the profile seeder and the corner buttons ------------------------------------------------
    GameObject& wgmObj = scene.createObject("WarGameManager");
    auto* wgm = wgmObj.addComponent<progression::WarGameManager>();
    wgm->userName = &userName;
    wgm->userNameInputField = &field;
    wgm->canvasMenu = &menu;
    Ref<progression::WarGameManager> wgmRef(wgm);
    // The advert component rides on the seeder's object, which survives scene changes, so the
    // battle's game over finds it too.
    auto* adverts = wgmObj.addComponent<ads::AdvertComponent>();
    adverts->schedule = progression::AdvertSettings::unaskedAdverts();
    // Set through the class, so code without a reference to this object can still reach the
    // adverts.
    progression::WarGameManager::adsManager = adverts;
    buildPrizePanel(home.gameObject(), scene, adverts);
    makeButton(top, "SaveNameButton", Placement{{1.0f, 0.5f}, {-60, 0}, {250, st::kSmallButtonHeight}, {1.0f, 0.5f}},
               "Save", st::leaf(), [wgmRef] {
                   if (wgmRef) wgmRef->saveUserName();
               });

    GameObject& settings = buildSettingsPanel(scene);
    // Wide enough for five steps of 270, and from 30 to 140 in height, which keeps the row below
    // the prize column that starts at 170.
    GameObject& corner =
        makeElement(home.gameObject(), "CornerButtons", Placement{{1.0f, 0.0f}, {-40, 30}, {1350, 110}, {1.0f, 0.0f}});
    const char* names[] = {shell::kSettingsButtonName, "ShareButton", "RateButton", "MoreGamesButton", "QuitButton"};
    const char* captions[] = {"Settings", "Share", "Rate", "More games", "Quit"};
    for (int i = 0; i < 5; ++i) {
        std::function<void()> action;
        switch (i) {
            case 0:
                // The action outlives the loop, so it carries its own Ref to the panel, not a
                // reference to the local variable.
                action = [s = Ref<GameObject>(&settings)] {
                    if (s) s->setActive(true);
                };
                break;
            case 1:
                action = [wgmRef] {
                    if (wgmRef) wgmRef->OnShareClicked();
                };
                break;
            case 2:
                action = [wgmRef] {
                    if (wgmRef) wgmRef->RateUs();
                };
                break;
            case 3:
                action = [wgmRef] {
                    if (wgmRef) wgmRef->openUrl(1);
                };
                break;
            default:
                // Index 4, the quit button. It quits at once, whereas the back key asks first.
                action = [] {
                    if (shell::SceneManagement::instance) shell::SceneManagement::instance->QuitScene();
                };
                break;
        }
        // Centres fall at 135, 405, 675, 945 and 1215; with a width of 250 that leaves 20 between
        // neighbours.
        makeButton(corner, names[i], Placement{{0.0f, 0.5f}, {135.0f + 270.0f * i, 0}, {250, st::kSmallButtonHeight}},
                   captions[i], i == 4 ? st::ember() : st::stone(), action, 32);
    }

    // The last battles and raids, kept as replays to watch: a button in the corner row's rhythm,
    // left of it.
    GameObject& replays = buildReplaysPanel(scene);
    // One step of 270 before the first centre, 135, gives -135, so this button lies wholly outside
    // its parent's left edge, from -260 to -10. Widening the row instead would shift the other
    // five.
    makeButton(
        corner, shell::kReplaysButtonName, Placement{{0.0f, 0.5f}, {-135.0f, 0}, {250, st::kSmallButtonHeight}},
        "Replays", st::stone(),
        [r = Ref<GameObject>(&replays)] {
            if (r) r->setActive(true);
        },
        32);

    // --- the back key: the open window closes, the home window asks "Quit?" ----------------------
    buildMenuBack(scene, menu, *wm);

    // --- music and the tap sound --------------------------------------------------------------
    GameObject& music = scene.createObject("MenuMusic");
    auto* musicSource = music.addComponent<SoundSource>();
    musicSource->clip = audio::AudioClip::loadAsset("menu_music");
    musicSource->loop = true;
    musicSource->volume = 0.6f;
    musicSource->playOnAwake = true;
    musicSource->music = true;
    // The battle track is only handed over here; the source itself starts with the menu track.
    music.addComponent<shell::ChangeMusic>()->level2Music = audio::AudioClip::loadAsset("battle_music");
    auto* tap = scene.createObject("TapSound").addComponent<SoundSource>();
    tap->clip = audio::AudioClip::loadAsset("tap");
    Ref<SoundSource> tapRef(tap);
    // Passing true includes buttons in windows that are hidden at this point. Only buttons already
    // under the menu canvas are reached, so one added to it after this loop stays silent unless it
    // gets the sound itself.
    for (Button* b : menu.getComponentsInChildren<Button>(true)) {
        // Put at the front so that the sound starts before the button's own action, which may
        // leave the scene.
        b->onClick.insert(b->onClick.begin(), [tapRef] {
            if (tapRef) tapRef->Play();
        });
    }

    // --- the splash, on top of the menu until it is done ------------------------------------------
    Slider* bar = nullptr;
    // Fills in bar, which must be set before it is given to Loading below.
    GameObject& splash = buildSplash(scene, bar);
    // The scene starts on the menu; the profile seeder switches to the splash at first launch.
    splash.setActive(false);
    wgm->canvasSplash = &splash;
    GameObject& loadingObj = scene.createObject("Loading");
    // Kept on an object of its own, so hiding either canvas does not switch this component off
    // with it.
    auto* loading = loadingObj.addComponent<shell::Loading>();
    loading->canvasMenu = &menu;
    loading->canvasSplash = &splash;
    loading->mainSlider = bar;
}

}  // namespace scenes
