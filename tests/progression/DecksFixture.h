/*
 * Builds a small scene in code and leaves pointers into it, so a test can act on the loader or on
 * one slot and then read back sprites, label texts and stored keys. The constructor wires the
 * loader's fields by hand and steps the runtime once before the test body runs. A drop calls the
 * handlers of the portrait and the slot directly, without injected input, and what it records
 * lands in the store the fixture has bound to PlayerPrefs. The read-back helpers list their
 * strings in slot order, so a result can be compared with a deck list as it stands.
 */
#pragma once
// A deck loader on a small hand-made screen: five deck slots with DropMe, the eleven portraits
// with drag sources, the deck preview with level labels, the versus cards and the three screens,
// on the simulated clock with a settings store of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFactory.h"
#include "progression/CardCatalogue.h"
#include "progression/DragMe.h"
#include "progression/DropMe.h"
#include "progression/ImageLoader.h"

namespace deck_test {

using platform::PlayerPrefs;
using platform::ui::Image;
using platform::ui::Placement;

class DeckFixture : public ::testing::Test {
public:
    DeckFixture() {
        platform::logsink::setEchoToStderr(false);
        // Discards log lines left by an earlier test, because the tests compare exactly what
        // takeNew hands out.
        platform::logsink::takeNew();
        platform::Random::InitState(7);
        platform::Scene& s = rt.scene();
        canvas = &platform::ui::makeCanvas(s, "Canvas");
        platform::GameObject& holder = s.createObject("ImageLoader");
        // No slot below is handed a pointer to the loader; its object carries the tag that DropMe
        // declares instead.
        holder.setTag(progression::DropMe::kDeckLoaderTag);
        il = holder.addComponent<progression::ImageLoader>();
        il->canvasCards = &platform::ui::makeElement(*canvas, "Cards", Placement{});
        il->canvasDecks = &platform::ui::makeElement(*canvas, "Decks", Placement{});
        il->canvasVs = &platform::ui::makeElement(*canvas, "Vs", Placement{});
        il->canvasUpgrade = &platform::ui::makeElement(*canvas, "Upgrade", Placement{});
        // Both canvases start hidden, so finding one active later proves that the loader switched
        // it on.
        il->canvasVs->setActive(false);
        il->canvasUpgrade->setActive(false);
        for (int i = 0; i < 5; ++i) {
            // Names count from 1 while the lists count from 0: i = 2 makes "spot3", found at
            // drops[2]. The tests read a dropped card back under the slot's object name, so these
            // names must match the stored keys.
            const std::string n = std::to_string(i + 1);
            Image& slot =
                platform::ui::makeImage(*il->canvasCards, "spot" + n, Placement{}, glm::vec4(1), "unknownCard");
            auto* drop = slot.gameObject().addComponent<progression::DropMe>();
            // The frame starts in the same colour as normalColor, so a slot that was reset
            // compares equal to one never touched.
            drop->containerImage = &platform::ui::makeImage(slot.gameObject(), "frame" + n, Placement{}, normal);
            drop->receivingImage =
                &platform::ui::makeImage(slot.gameObject(), "card" + n, Placement{}, glm::vec4(1), "unknownCard");
            drop->normalColor = normal;
            il->Cardsspots.push_back(&slot.gameObject());
            drops.push_back(drop);

            // "btn@2x" is the picture of a preview without a deck; the fight button does nothing
            // while it is showing.
            Image& preview =
                platform::ui::makeImage(*il->canvasDecks, "BattleCard" + n, Placement{}, glm::vec4(1), "btn@2x");
            il->BattleCards.push_back(&preview);
            il->BattleCardsLevels.push_back(
                &platform::ui::makeText(preview.gameObject(), "Level" + n, Placement{}, ""));
            il->YouCards.push_back(
                &platform::ui::makeImage(*il->canvasVs, "You" + n, Placement{}, glm::vec4(1), "unknownCard"));
            il->EnemieImages.push_back(
                &platform::ui::makeImage(*il->canvasVs, "Enemy" + n, Placement{}, glm::vec4(1), "unknownCard"));
        }
        // Portraits are added in catalogue order, which lets portrait() use a card's catalogue
        // index as its position in the list.
        for (std::string_view id : progression::kCharacterCardsNames) {
            Image& p = platform::ui::makeImage(*il->canvasCards, "Portrait_" + std::string(id), Placement{},
                                               glm::vec4(1), std::string(id));
            portraits.push_back(p.gameObject().addComponent<progression::DragMe>());
        }
        auto sound = [&s](const char* name, const char* clip) {
            auto* source = s.createObject(name).addComponent<platform::SoundSource>();
            source->clip = platform::audio::AudioClip::loadAsset(clip);
            return source;
        };
        il->cardDropSound = sound("cardDropSound", "card_drop");
        il->DeckResultSound = sound("DeckResultSound", "deck_ready");
        il->chosenCard = &platform::ui::makeImage(*canvas, "chosenCard", Placement{}, glm::vec4(1));
        il->chosenCardUpgrade =
            &platform::ui::makeImage(*il->canvasUpgrade, "chosenCardUpgrade", Placement{}, glm::vec4(1));
        // One frame runs after all the fields are set, so nothing in the scene meets a half-wired
        // loader on its first step.
        rt.step();
    }

    // The portrait of a card id.
    progression::DragMe& portrait(std::string_view cardId) {
        // The id must be in the catalogue, since the index found for it is dereferenced without a
        // check.
        return *portraits.at(static_cast<size_t>(*progression::cardIndexOf(cardId)));
    }
    // Lifts a portrait, releases it over slot (1-5) and ends the drag, as the event system does.
    void drop(std::string_view cardId, int slot) {
        platform::ui::PointerEventData e;
        e.pointerDrag = &portrait(cardId).gameObject();
        e.pressPosition = {100, 100};
        e.position = {100, 140};  // upwards: the card is lifted
        e.dragging = true;
        // The lift has to come before OnDrop: a slot ignores a portrait that is not being carried.
        // One event object serves all three calls, with a movement of 40 straight up from the
        // press position.
        portrait(cardId).OnBeginDrag(e);
        // Slot 1 is drops[0]. A number outside 1 to 5 makes at() throw instead of reaching a wrong
        // slot.
        drops.at(static_cast<size_t>(slot - 1))->OnDrop(e);
        portrait(cardId).OnEndDrag(e);
    }
    // What each deck slot shows.
    std::vector<std::string> slots() const {
        std::vector<std::string> out;
        for (auto* d : drops) out.push_back(d->receivingImage->activeSprite());
        return out;
    }
    static std::vector<std::string> shown(const std::vector<platform::Ref<Image>>& images) {
        std::vector<std::string> out;
        for (const auto& img : images) out.push_back(img->activeSprite());
        return out;
    }
    std::vector<std::string> levels() const {
        std::vector<std::string> out;
        for (const auto& t : il->BattleCardsLevels) out.push_back(t->text());
        return out;
    }
    // Writes the five card keys and then the deck's mark. ids needs at least five entries;
    // complete = 0 gives a deck whose cards are present but which counts as empty.
    static void storeDeck(int deck, const std::vector<std::string>& ids, int complete = 1) {
        for (int k = 1; k <= 5; ++k)
            PlayerPrefs::SetString(progression::deckSpotKey(deck, k), ids[static_cast<size_t>(k - 1)]);
        PlayerPrefs::SetInt(progression::deckKey(deck), complete);
    }
    static std::vector<std::string> storedDeck(int deck) {
        std::vector<std::string> out;
        for (int k = 1; k <= 5; ++k) out.push_back(PlayerPrefs::GetString(progression::deckSpotKey(deck, k)));
        return out;
    }

    const glm::vec4 normal{0.9f, 0.9f, 0.8f, 0.5f};
    // The order of these three members matters. The binding needs the store to exist, and the
    // runtime is built last and destroyed first, so its objects still find a bound store while
    // they go.
    platform::SettingsStore store;  // memory only
    platform::PlayerPrefs::ScopedUse binding{&store};
    platform::Runtime rt;
    platform::GameObject* canvas = nullptr;
    progression::ImageLoader* il = nullptr;
    // Plain pointers to components owned by the scene, valid as long as rt lives. Index 0 is slot
    // 1.
    std::vector<progression::DropMe*> drops;
    std::vector<progression::DragMe*> portraits;
};

// The first-run decks, spelled out.
inline const std::vector<std::string> kDeck1{"human_engineer", "human_cleric", "human_archer", "angry_warrior",
                                             "reseructer"};
// Shares no card with kDeck1, so a slot that still shows the other deck is noticed at any
// position.
inline const std::vector<std::string> kDeck2{"human_wizard", "dead_archer", "human_warrior", "skeleton_warrior",
                                             "undead_warrior"};

}  // namespace deck_test
