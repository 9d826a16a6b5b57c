/*
 * Builds the deck choice, deck builder and versus screens and connects them to one ImageLoader,
 * which keeps the decks. The build functions push their pictures into the loader's lists in order
 * from card 1 to 5, and the button handlers call the loader by deck number. A DeckScreenFlow on
 * the window swaps the first two screens and reads the loader's state each frame, so the handlers
 * need not recolour tabs themselves. The loader and the flow must exist before the screens are
 * built, since both are filled in along the way.
 */
#include "scenes/menu/DeckScreens.h"

#include <cmath>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiFactory.h"
#include "progression/CardCaption.h"
#include "progression/CardCatalogue.h"
#include "progression/DragMe.h"
#include "progression/DropMe.h"
#include "progression/ImageLoader.h"
#include "progression/ProfileKeys.h"
#include "scenes/art/CardArt.h"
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

// Height over width, so each screen chooses a card width and derives the height from it.
constexpr float kCardAspect = static_cast<float>(kCardArtHeight) / static_cast<float>(kCardArtWidth);
constexpr const char* kChoiceTitle = "Choose your deck";
constexpr const char* kBuilderTitle = "Build your decks";

// Relies on a button's label being a child named after the button plus "Text", such as
// "Deck1ButtonText". It gives null when there is no such child.
Text* captionOf(Button& b) {
    Transform* t = b.gameObject().transform().Find(b.gameObject().name() + "Text");
    return t ? t->gameObject().getComponent<Text>() : nullptr;
}

// Keeps the deck window's screens in step: which screen shows, which deck tab is lit, whether
// the fight button can be used.
class DeckScreenFlow : public Component {
public:
    Ref<progression::ImageLoader> loader;
    Ref<GameObject> choice, builder;
    Ref<Text> title;
    Ref<Button> fight, choose1, choose2, edit1, edit2;

    // The deck choice screen; the preview follows the chosen deck (also after editing it).
    void showChoice() {
        if (builder) builder->setActive(false);
        if (choice) choice->setActive(true);
        if (title) title->setText(kChoiceTitle);
        using progression::kChosenDeckKey;
        // Without a stored choice no deck is loaded here, so on a first visit the preview keeps
        // its not-yet-chosen pictures and the fight button stays off.
        if (loader && PlayerPrefs::HasKey(kChosenDeckKey))
            loader->LoadBattleCardsDeck(PlayerPrefs::GetInt(kChosenDeckKey, progression::kDefaultChosenDeck));
    }
    // The deck-building screen, opened on the deck the player works with.
    void showBuilder() {
        if (choice) choice->setActive(false);
        if (builder) builder->setActive(true);
        if (title) title->setText(kBuilderTitle);
        // Loads the deck that the `deck1` flag points at, so the cards in the slots match the tab
        // that LateUpdate lights.
        if (loader) loader->LoadCharacterDeck(loader->deck1 ? 1 : 2);
    }

protected:
    void OnEnable() override {
        // Does nothing until Start has run, which does the first showing. On later openings it
        // returns the window to the choice screen, even if it was closed while building.
        if (started_) showChoice();
    }
    void Start() override {
        started_ = true;
        showChoice();
    }
    void LateUpdate() override {
        if (!loader) return;
        // The choice tabs stay dark until a deck is chosen, whereas one of the two edit tabs is
        // lit at all times, because the builder always works on one of the decks.
        const bool chosen = deckChosen();
        light(choose1, chosen && loader->deck1);
        light(choose2, chosen && !loader->deck1);
        light(edit1, loader->deck1);
        light(edit2, !loader->deck1);
        if (fight) fight->interactable = chosen;
    }

private:
    // Whether the preview shows a deck (not the not-yet-chosen picture).
    bool deckChosen() const {
        // A single picture still showing the placeholder is enough to say no. Missing pictures are
        // skipped, so an empty list counts as chosen.
        for (const auto& card : loader->BattleCards)
            if (card && card->activeSprite() == progression::ImageLoader::kNoDeckSprite) return false;
        return true;
    }
    static void light(const Ref<Button>& tab, bool on) {
        if (!tab) return;
        // Both background and text change colour, to keep the label readable: dark on gold, light
        // on stone.
        if (auto* image = tab->gameObject().getComponent<Image>()) image->color = on ? st::gold() : st::stone();
        if (Text* text = captionOf(*tab)) text->color = on ? st::ink() : st::parchment();
    }
    bool started_ = false;
};

void buildChoice(GameObject& screen, progression::ImageLoader& loader, DeckScreenFlow& flow, DeckScreens& out) {
    makeText(screen, "DeckChoiceHint", at(0, 712, 1200, 56), "Pick the deck you take into battle", 34, st::parchment());
    // The handlers keep their own Ref and test it at each tap, as they run long after this
    // function has returned.
    Ref<progression::ImageLoader> il(&loader);
    flow.choose1 = &makeButton(
        screen, "Deck1Button", at(-190, 620, 340, 100), "Deck 1", st::stone(),
        [il] {
            if (il) il->LoadBattleCardsDeck(1);
        },
        42);
    flow.choose2 = &makeButton(
        screen, "Deck2Button", at(190, 620, 340, 100), "Deck 2", st::stone(),
        [il] {
            if (il) il->LoadBattleCardsDeck(2);
        },
        42);
    const float w = 216.0f, h = std::round(w * kCardAspect);
    // Centres run from -496 to 496 in steps of 248; with cards 216 wide that leaves gaps of 32.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "BattleCard" + std::to_string(i + 1);
        // The cards start on the placeholder sprite, which is the one `deckChosen` looks for.
        CardView card = makeCard(screen, name, at(-496.0f + 248.0f * static_cast<float>(i), 406, w, h),
                                 progression::ImageLoader::kNoDeckSprite, true);
        // Picture and level text go in together, so the same index in both lists means the same
        // card.
        loader.BattleCards.push_back(card.image);
        loader.BattleCardsLevels.push_back(card.level);
    }
    Button& fight = makeButton(
        screen, "FightButton", at(0, 160, 520, 140), "FIGHT", st::ember(),
        [il] {
            if (il) il->CheckDeckPlayersLoaded();
        },
        60);
    // The flow switches the button on and off as decks are chosen; the caller gets the same button
    // through `out`.
    flow.fight = &fight;
    out.fightButton = &fight;
}

void buildBuilder(GameObject& screen, progression::ImageLoader& loader, DeckScreenFlow& flow) {
    makeText(screen, "DeckBuilderHint", at(0, 722, 1300, 46),
             "Drag cards onto the five slots. A full deck saves itself.", 30, st::parchment());
    Ref<progression::ImageLoader> il(&loader);
    flow.edit1 = &makeButton(
        screen, "EditDeck1Button", at(-190, 640, 340, 88), "Deck 1", st::stone(),
        [il] {
            if (il) il->LoadCharacterDeck(1);
        },
        40);
    flow.edit2 = &makeButton(
        screen, "EditDeck2Button", at(190, 640, 340, 88), "Deck 2", st::stone(),
        [il] {
            if (il) il->LoadCharacterDeck(2);
        },
        40);

    // The five slots: the slot picture, the card dropped on it, its name, and the frame ring that
    // lights up while a card is dragged over it.
    const float w = 168.0f, h = std::round(w * kCardAspect);
    // Centres run from -400 to 400 in steps of 200, leaving 32 between slots 168 wide.
    for (int i = 0; i < 5; ++i) {
        const std::string name = progression::droppedCardKey(i + 1);  // DropMe stores under it
        Image& slot = makeImage(screen, name, at(-400.0f + 200.0f * static_cast<float>(i), 455, w, h), glm::vec4(1.0f),
                                loader.emtyCard);
        auto* drop = slot.gameObject().addComponent<progression::DropMe>();
        // Lies exactly over the slot, so a dropped portrait covers the slot's own picture. It
        // starts as the empty card.
        CardView card =
            makeCard(slot.gameObject(), name + "Card", Placement{{0.5f, 0.5f}, {0, 0}, {w, h}}, loader.emtyCard, false);
        // Reaches 11 beyond the slot at each side and 15 above and below, so the ring shows around
        // the card.
        Image& frame = makeImage(slot.gameObject(), name + "Frame", Placement{{0.5f, 0.5f}, {0, 0}, {w + 22, h + 30}},
                                 platform::ui::rgba(0xF4E9D070), kSlotFrameSprite);
        drop->containerImage = &frame;
        // Drops land on the slot, but the picture that changes is the card inside it.
        drop->receivingImage = card.image;
        // Taken from the frame itself, so its resting tint is set in one place.
        drop->normalColor = frame.color;
        drop->highlightColor = glm::vec4(1.0f, 1.0f, 0.0f, 1.0f);
        loader.Cardsspots.push_back(&slot.gameObject());
    }

    // The collection: the eleven portraits in a sideways scroll row.
    const float cw = 150.0f, ch = std::round(cw * kCardAspect);
    const CardRow row = makeCardRow(screen, "CardCollection", at(0, 178, 1480, 236), ch);
    for (std::string_view id : progression::kCharacterCardsNames) {
        // The id serves as sprite name and as part of the object's name; it is copied because
        // `makeCard` takes a std::string, not a view.
        const std::string cardId(id);
        CardView portrait =
            makeCard(*row.content, "Portrait_" + cardId, Placement{{0, 1}, {0, 0}, {cw, ch}}, cardId, false);
        portrait.image->gameObject().addComponent<progression::DragMe>();
    }
    // Must follow the loop, as the row is measured from the portraits already in it.
    finishCardRow(row);
}

// The versus screen: the player's five cards on the blue side, the enemy's on the red side.
GameObject& buildVersus(Scene& scene, progression::ImageLoader& loader) {
    GameObject& canvas = makeCanvas(scene, "CanvasVs", 5);
    // The background takes every tap while the screen shows.
    makeImage(canvas, "VsBackground", Placement{}, st::night()).getComponent<RectTransform>()->stretch();
    // Each half is tied to its part of the canvas by anchors at 0, 0.5 and 1 with no size of its
    // own, so the two meet in the middle at any screen width.
    for (int side = 0; side < 2; ++side) {
        Image& half = makeImage(canvas, side == 0 ? "VsBlueSide" : "VsRedSide", Placement{},
                                side == 0 ? platform::ui::rgba(0x1B3C6EE6) : platform::ui::rgba(0x6A2418E6));
        auto* rt = half.getComponent<RectTransform>();
        rt->anchorMin = {side == 0 ? 0.0f : 0.5f, 0.0f};
        rt->anchorMax = {side == 0 ? 0.5f : 1.0f, 1.0f};
        rt->sizeDelta = {0.0f, 0.0f};
        rt->anchoredPosition = {0.0f, 0.0f};
    }
    // Made after the halves, so it draws over the seam between them.
    makeImage(canvas, "VsDivider", Placement{{0.5f, 0.5f}, {0, 0}, {14, 1080}}, st::gold());

    const char* titles[] = {"YOUR DECK", "ENEMY"};
    const float w = 200.0f, h = std::round(w * kCardAspect);
    for (int side = 0; side < 2; ++side) {
        // A quarter and three quarters of the width are the centres of the two halves; titles and
        // cards are placed from there.
        const float cx = side == 0 ? 0.25f : 0.75f;
        makeText(canvas, side == 0 ? "VsYouTitle" : "VsEnemyTitle", Placement{{cx, 1.0f}, {0, -110}, {800, 90}},
                 titles[side], 64, side == 0 ? platform::ui::rgb(0xA8D4FF) : platform::ui::rgb(0xFFB39E))
            .bold = true;
        // Three cards stand above at -225, 0 and 225, and two below at -112.5 and 112.5, centred
        // under the gaps. Card 4 (i = 3) is the first of the lower row.
        for (int i = 0; i < 5; ++i) {
            const bool top = i < 3;
            const float x =
                top ? -225.0f + 225.0f * static_cast<float>(i) : -112.5f + 225.0f * static_cast<float>(i - 3);
            const float y = top ? 150.0f : -160.0f;
            const std::string name = (side == 0 ? "YouCard" : "EnemyCard") + std::to_string(i + 1);
            CardView card = makeCard(canvas, name, Placement{{cx, 0.5f}, {x, y}, {w, h}}, loader.emtyCard, false);
            (side == 0 ? loader.YouCards : loader.EnemieImages).push_back(card.image);
        }
    }
    // The gold disc is 250 across and the face over it 222, which leaves a gold ring 14 wide, as
    // wide as the divider.
    makeImage(canvas, "VsBadge", Placement{{0.5f, 0.5f}, {0, 0}, {250, 250}}, st::gold(), "", 125.0f);
    makeImage(canvas, "VsBadgeFace", Placement{{0.5f, 0.5f}, {0, 0}, {222, 222}}, platform::ui::rgb(0x2B2118), "",
              111.0f);
    Text& vs = makeText(canvas, "VsLabel", Placement{{0.5f, 0.5f}, {0, 0}, {250, 200}}, "VS", 120, st::gold());
    vs.bold = true;
    makeImage(canvas, "VsReadyBack", Placement{{0.5f, 0.0f}, {0, 96}, {620, 92}}, st::panel(), "", 46.0f);
    makeText(canvas, "VsReady", Placement{{0.5f, 0.0f}, {0, 96}, {600, 80}}, "The battle begins...", 44,
             st::parchment());
    // Built hidden; the loader and the caller both receive it so that it can be shown later.
    canvas.setActive(false);
    return canvas;
}

}  // namespace

DeckScreens buildDeckScreens(GameObject& deckWindow, Scene& scene) {
    // Comes first because the cards built below ask for their pictures by sprite name.
    registerCardArt();
    DeckScreens out;

    GameObject& holder = scene.createObject("ImageLoader");
    // The tag is DropMe's own constant, so the two cannot drift apart.
    holder.setTag(progression::DropMe::kDeckLoaderTag);
    auto* loader = holder.addComponent<progression::ImageLoader>();
    loader->cardDropSound = makeSound(holder, "cardDropSound", "card_drop");
    loader->DeckResultSound = makeSound(holder, "DeckResultSound", "deck_ready");
    out.loader = loader;

    auto* flow = deckWindow.addComponent<DeckScreenFlow>();
    flow->loader = loader;
    // The title is found by name, the window's name plus "Title". If it is absent the flow leaves
    // the title alone and still swaps the screens.
    if (Transform* t = deckWindow.transform().Find(deckWindow.name() + "Title"))
        flow->title = t->gameObject().getComponent<Text>();

    GameObject& choice = makeStretched(deckWindow, "DeckChoice");
    GameObject& builder = makeStretched(deckWindow, "DeckBuilder");
    buildChoice(choice, *loader, *flow, out);
    buildBuilder(builder, *loader, *flow);
    // The window starts on the choice screen. The flow tests its screen references before use, so
    // they can be set after the screens are built.
    builder.setActive(false);
    flow->choice = &choice;
    flow->builder = &builder;
    // The loader gets the same two screen objects as the flow, so a change made through either
    // acts on the same screens.
    loader->canvasDecks = &choice;
    loader->canvasCards = &builder;

    // The switches between the two screens sit in the window's top-right corner.
    Ref<DeckScreenFlow> flowRef(flow);
    // This button and "Done" share one spot but belong to different screens, so the one seen
    // follows the screen that is active.
    makeButton(
        choice, "EditDecksButton", at(600, 800, 260, st::kSmallButtonHeight), "Edit decks", st::sky(),
        [flowRef] {
            if (flowRef) flowRef->showBuilder();
        },
        34);
    makeButton(
        builder, "DoneButton", at(600, 800, 260, st::kSmallButtonHeight), "Done", st::leaf(),
        [flowRef] {
            // Showing the choice again reloads the stored deck, so the preview picks up cards
            // changed in the builder.
            if (flowRef) flowRef->showChoice();
        },
        38);

    GameObject& versus = buildVersus(scene, *loader);
    loader->canvasVs = &versus;
    out.versusCanvas = &versus;
    return out;
}

}  // namespace scenes
