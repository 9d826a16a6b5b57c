/*
 * Moves decks between the settings and the images on screen, with deck1 telling which of the two
 * decks is current. LoadCharacterDeck and LoadBattleCardsDeck set that flag; saving and the versus
 * screen read it. Card ids double as picture names, so SaveCharacterDeck can rebuild a deck from
 * what the slots show, and cardIndexOf turns an id into a place in BigImgs. The way to a battle
 * runs from LoadBattleCardsDeck through CheckDeckPlayersLoaded, which fills the versus screen and
 * starts DoTheDance, to Launcher.
 */
#include "progression/ImageLoader.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/BattleCardBar.h"
#include "progression/CardCatalogue.h"
#include "progression/DropMe.h"

namespace progression {
namespace {

using platform::PlayerPrefs;
using platform::Ref;
using platform::ui::Image;

// The scene the fight button leads to.
constexpr const char* kBattleSceneName = "Battle Arena2";
// The deck arrays and the loops over slots 1 to 5 spell out the 5 themselves, so this constant
// cannot be changed alone.
constexpr size_t kDeckSize = 5;
constexpr size_t kEnemyCards = 5;
// Card indices start at 0, so a negative value cannot be mistaken for one.
constexpr int kNotShown = -1;

// Makes an image show a picture (a drop's override picture gives way to it).
void show(Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->overrideSprite.clear();
}

void setActive(const Ref<platform::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// 1 for deck 1, 2 for deck 2.
int deckNumberOf(bool deck1) { return deck1 ? 1 : 2; }

// Only a stored 1 counts. A missing key and the 0 that LoadCharacterDeck writes for a new deck
// both give false.
bool deckComplete(int deckNumber) {
    const std::string key = deckKey(deckNumber);
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == 1;
}

// "human_engineer;human_cleric;...;"
std::string joined(const std::array<std::string, 5>& deck) {
    std::string out;
    for (const std::string& id : deck) out += id + ";";
    return out;
}

}  // namespace

ImageLoader::ImageLoader() {
    // Filled in catalogue order, so a card's index is also its position in BigImgs.
    for (std::string_view id : kCharacterCardsNames) BigImgs.emplace_back(id);
    registerMethod("setBattleCards", [this] { setBattleCards(); });
    registerMethod("SaveCharacterDeck", [this] { SaveCharacterDeck(); });
    registerMethod("CheckDeckPlayersLoaded", [this] { CheckDeckPlayersLoaded(); });
    registerMethod("CheckPlayersLoaded", [this] { CheckPlayersLoaded(); });
    // This name runs the overload without an argument, which shows the last drops instead of a
    // stored deck.
    registerMethod("setPlayersCards", [this] { setPlayersCards(); });
    registerMethod("setEnemieCards", [this] { setEnemieCards(); });
    registerMethod("Launcher", [this] { Launcher(); });
    registerMethod("CheckPlayerChosenForUpgrade", [this] { CheckPlayerChosenForUpgrade(); });
    registerRoutine("DoTheDance", [this] { return DoTheDance(); });
}

std::array<std::string, 5> ImageLoader::readDeck(int deckNumber) {
    std::array<std::string, 5> deck;
    // Keys count slots from 1 and the array from 0: slot 3 is read into deck[2].
    for (int slot = 1; slot <= 5; ++slot) deck[slot - 1] = PlayerPrefs::GetString(deckSpotKey(deckNumber, slot));
    return deck;
}

std::vector<Ref<Image>> ImageLoader::slotImages() const {
    std::vector<Ref<Image>> out;
    for (const auto& spot : Cardsspots) {
        const DropMe* drop = spot ? spot->getComponent<DropMe>() : nullptr;
        // An empty entry is added for a slot without a DropMe, because callers use the same index
        // for this list and for Cardsspots. Leaving it out would shift the later slots by one.
        out.push_back(drop ? drop->receivingImage : Ref<Image>());
    }
    return out;
}

std::string ImageLoader::slotSprite(size_t slot) const {
    const std::vector<Ref<Image>> images = slotImages();
    if (slot >= images.size() || !images[slot]) return {};
    // A drop sets only overrideSprite, so reading sprite here would give the picture from before
    // the drop.
    return images[slot]->activeSprite();
}

std::array<int, 5> ImageLoader::showDeck(const std::array<std::string, 5>& deck, const std::vector<Ref<Image>>& images,
                                         bool logMatches) const {
    std::array<int, 5> shown;
    shown.fill(kNotShown);
    // Every slot shows the card stored in it, so a card held twice shows in both of its slots.
    for (size_t slot = 0; slot < kDeckSize; ++slot) {
        const std::optional<int> index = cardIndexOf(deck[slot]);
        // An unknown id or an index beyond BigImgs leaves kNotShown in the result and the image
        // untouched. The caller decides what such a slot shows: LoadCharacterDeck puts in the
        // empty picture, while the versus screen keeps what it had.
        if (!index || static_cast<size_t>(*index) >= BigImgs.size()) continue;
        if (slot < images.size()) show(images[slot].get(), BigImgs[static_cast<size_t>(*index)]);
        // Set even when the image list is too short or its entry is empty: the result tells that
        // the id is a card, not that a picture was drawn.
        shown[slot] = *index;
    }
    // The log names each card of the deck once, in catalogue order.
    if (logMatches) {
        for (std::string_view id : kCharacterCardsNames) {
            if (std::find(deck.begin(), deck.end(), id) != deck.end()) platform::log(":: " + std::string(id));
        }
    }
    return shown;
}

void ImageLoader::LoadCharacterDeck(int deckNumber) {
    // Any number other than 1 selects deck 2, so n below is always 1 or 2.
    deck1 = deckNumber == 1;
    const int n = deckNumberOf(deck1);
    const std::string key = deckKey(n);
    if (!PlayerPrefs::HasKey(key)) {
        platform::log("**deck " + std::to_string(n) + "does  not exist");
        PlayerPrefs::SetInt(key, 0);
        return;
    }
    const std::vector<Ref<Image>> receiving = slotImages();
    if (PlayerPrefs::GetInt(key) != 1) {
        platform::log("**deck " + std::to_string(n) + "is empty");
        for (size_t slot = 0; slot < Cardsspots.size(); ++slot) {
            if (Cardsspots[slot]) show(Cardsspots[slot]->getComponent<Image>(), emtyCard);
            // receiving has one entry per slot, so the index is in range, and show() ignores a
            // null image.
            show(receiving[slot].get(), emtyCard);
        }
        return;
    }
    const std::array<std::string, 5> deck = readDeck(n);
    platform::log(std::to_string(PlayerPrefs::GetInt(key)) + "dragged warriors: " + joined(deck));
    const std::array<int, 5> shown = showDeck(deck, receiving, true);
    // A slot must show what the deck stores there: the next drop saves every slot as shown, so a
    // slot still showing the previously opened deck would slip that card into this one. A name
    // that is no card shows the empty picture.
    for (size_t slot = 0; slot < kDeckSize && slot < receiving.size(); ++slot) {
        if (shown[slot] == kNotShown) show(receiving[slot].get(), emtyCard);
    }
}

void ImageLoader::SaveCharacterDeck() {
    // Complete when every slot shows a card (none shows the empty picture).
    bool complete = Cardsspots.size() >= kDeckSize;
    std::array<std::string, 5> deck;
    for (size_t slot = 0; slot < kDeckSize && complete; ++slot) {
        deck[slot] = slotSprite(slot);
        // The loop ends at the first slot without a card. Nothing has been written by then, so an
        // unfinished edit leaves the stored deck and its mark as they were.
        if (deck[slot] == emtyCard || !cardIndexOf(deck[slot])) complete = false;
    }
    if (complete) {
        const int n = deckNumberOf(deck1);
        // The five slots and the deck's "complete" mark are saved together.
        PlayerPrefs::Batch save;
        for (int slot = 1; slot <= 5; ++slot) PlayerPrefs::SetString(deckSpotKey(n, slot), deck[slot - 1]);
        for (const std::string& id : deck) platform::log("deck" + std::to_string(n) + id);
        // Called while the batch object is still in scope, so the mark goes out with the five
        // slots and not after them.
        SaveDeck(n);
    } else {
        platform::log("hhh NONO Deck" + slotSprite(0));
    }
    if (cardDropSound) cardDropSound->Play();
}

void ImageLoader::SaveDeck(int DeckNum) {
    if (DeckNum == 1 || DeckNum == 2) PlayerPrefs::SetInt(deckKey(DeckNum), 1);
}

void ImageLoader::LoadBattleCardsDeck(int deckNumber) {
    deck1 = deckNumber == 1;
    const int n = deckNumberOf(deck1);
    // Written before the completeness test, so the choice is stored even when the deck is
    // incomplete and the preview stays unchanged.
    PlayerPrefs::SetInt(kChosenDeckKey, n);
    const std::string key = deckKey(n);
    if (!deckComplete(n)) {
        platform::log("**deck " + std::to_string(n) + (PlayerPrefs::HasKey(key) ? "is empty" : "does  not exist"));
        return;
    }
    const std::array<std::string, 5> deck = readDeck(n);
    platform::log(std::to_string(PlayerPrefs::GetInt(key)) + "dragged warriors: " + joined(deck));
    const std::array<int, 5> shown = showDeck(deck, BattleCards, false);
    // The preview shows each shown card's level, as the battle's card bar will.
    for (size_t slot = 0; slot < kDeckSize && slot < BattleCardsLevels.size(); ++slot) {
        // A slot that showDeck passed over keeps its old label along with its old picture.
        if (shown[slot] != kNotShown && BattleCardsLevels[slot])
            BattleCardsLevels[slot]->setText(std::to_string(battleCardLevel(deck[slot])));
    }
}

void ImageLoader::CheckDeckPlayersLoaded() {
    for (const auto& card : BattleCards) {
        // One placeholder among the cards is enough to stop here, without a sound.
        if (card && card->activeSprite() == kNoDeckSprite) return;  // no deck chosen yet
    }
    const int n = deckNumberOf(deck1);
    if (deckComplete(n)) {
        setPlayersCards(n);
        setActive(canvasCards, false);
        setActive(canvasDecks, false);
        setActive(canvasVs, true);
        // Run as a coroutine so that this call returns at once and the versus screen can be seen
        // during the one-second wait.
        startCoroutine(DoTheDance(), "DoTheDance");
    }
    // Also reached with an incomplete deck, so the sound does not mean that a battle is about to
    // load.
    if (DeckResultSound) DeckResultSound->Play();
}

void ImageLoader::CheckPlayersLoaded() {
    const int n = deckNumberOf(deck1);
    if (!deckComplete(n)) return;
    setActive(canvasCards, false);
    setActive(canvasVs, true);
    setPlayersCards(n);
}

// Does not test the deck itself; both callers here check deckComplete first.
void ImageLoader::setPlayersCards(int deckNumber) {
    const std::array<std::string, 5> deck = readDeck(deckNumber);
    platform::log("dragged warrior: " + joined(deck));
    setEnemieCards();
    showDeck(deck, YouCards, true);
}

void ImageLoader::setPlayersCards() {
    std::array<std::string, 5> dropped;
    // These entries carry no deck number: each holds the last card dropped on its slot, whichever
    // deck was open at the time.
    for (int slot = 1; slot <= 5; ++slot) dropped[slot - 1] = PlayerPrefs::GetString(droppedCardKey(slot));
    showDeck(dropped, YouCards, false);
}

void ImageLoader::setEnemieCards() {
    enemyDraw_.clear();
    const int cards = static_cast<int>(BigImgs.size());
    // At most one attempt per card; an index already taken is drawn once more.
    for (int attempt = 0; attempt < cards && enemyDraw_.size() < kEnemyCards; ++attempt) {
        auto taken = [this](int index) {
            return std::find(enemyDraw_.begin(), enemyDraw_.end(), index) != enemyDraw_.end();
        };
        int index = platform::Random::Range(0, cards);
        if (taken(index)) index = platform::Random::Range(0, cards);
        if (!taken(index)) enemyDraw_.push_back(index);
    }
    platform::log("****" + std::to_string(enemyDraw_.size()));
    // When the draw fell short, the remaining enemy cards stay face down.
    for (size_t p = 0; p < EnemieImages.size(); ++p)
        show(EnemieImages[p].get(), p < enemyDraw_.size() ? BigImgs[static_cast<size_t>(enemyDraw_[p])] : emtyCard);
}

platform::Routine ImageLoader::DoTheDance() {
    co_await platform::WaitForSeconds(1.0f);
    Launcher();
}

void ImageLoader::Launcher() { platform::SceneManager::LoadScene(kBattleSceneName); }

void ImageLoader::setBattleCards() {
    const auto bar = battleCardBar();
    for (size_t slot = 0; slot < bar.size(); ++slot) {
        if (!bar[slot]) continue;
        // A negative cardIndex turns into a huge unsigned number, so the single upper-bound test
        // below rejects it as well.
        const auto index = static_cast<size_t>(bar[slot]->cardIndex);
        if (slot < BattleCards.size() && BattleCards[slot] && index < BigImgs.size()) {
            BattleCards[slot]->sprite = BigImgs[index];
            BattleCards[slot]->overrideSprite.clear();
        }
        // Tested apart from the portrait, so a slot without a matching picture still gets its
        // level.
        if (slot < BattleCardsLevels.size() && BattleCardsLevels[slot])
            BattleCardsLevels[slot]->setText(std::to_string(bar[slot]->level));
    }
}

void ImageLoader::CheckPlayerIsChosenForUpgrade(int cardPosition) {
    // A position outside the portraits would later show a picture that does not exist.
    if (cardPosition < 0 || static_cast<size_t>(cardPosition) >= BigImgs.size()) {
        platform::log("no card at position " + std::to_string(cardPosition));
        // An earlier pick stays in force, as neither chosenCardnum nor ischosenCard has been
        // touched.
        return;
    }
    chosenCardnum = cardPosition;
    show(chosenCard.get(), BigImgs[static_cast<size_t>(cardPosition)]);
    ischosenCard = true;
}

void ImageLoader::setPlayerImageChosenForUpgrade(int /*cardPosition*/) {
    // chosenCardnum is public and could be set without the range test made when picking, so it is
    // checked again before indexing.
    if (chosenCardnum >= 0 && static_cast<size_t>(chosenCardnum) < BigImgs.size())
        show(chosenCard.get(), BigImgs[static_cast<size_t>(chosenCardnum)]);
}

void ImageLoader::CheckPlayerChosenForUpgrade() {
    // chosenCardnum starts at 0, which is a real card index, so only this flag tells a pick of the
    // first card from no pick.
    if (!ischosenCard) return;
    setActive(canvasCards, false);
    setActive(canvasUpgrade, true);
    if (chosenCardnum >= 0 && static_cast<size_t>(chosenCardnum) < BigImgs.size())
        show(chosenCardUpgrade.get(), BigImgs[static_cast<size_t>(chosenCardnum)]);
}

}  // namespace progression
