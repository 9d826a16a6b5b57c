#pragma once
// The card showcase of the menu's card screen: a card button puts that fighter's model on the
// pedestal, fills the statistics panel and picks the card's portrait for the upgrade screen; the
// arrows browse the models; the upgrade button spends 200 gold to raise the picked fighter's
// health, strike strength and movement speed by 10.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "progression/CardSelection.h"

namespace progression {

class ImageLoader;
class TextUpdater;

class CardsShowCase : public platform::Component {
public:
    // Models that can stand on the pedestal, by showcase position.
    std::vector<platform::PrefabRef> characterCards;
    // The pedestal: position and rotation of the model.
    platform::Ref<platform::GameObject> spawnPoint;
    // Position browsed with the arrows.
    int currentCharacter = 0;
    // The model on the pedestal, if any.
    platform::Ref<platform::GameObject> newTower;
    // The object tagged "TextUpdater", with the statistics panel and the deck loader.
    platform::Ref<platform::GameObject> cardInfo;
    platform::Ref<TextUpdater> tup;
    platform::Ref<ImageLoader> imgUpdater;
    // Shown after a paid upgrade (it carries a panel controller), and the sound played then.
    platform::Ref<platform::GameObject> SuccefullyPanel;
    platform::Ref<platform::SoundSource> source;
    // Switches off a model's fighter behaviour, so that it only stands on the pedestal (the
    // scene knows what a fighter's behaviour is).
    std::function<void(platform::GameObject&)> switchOffFighter;

    // The fighter key whose statistics the upgrade raises; empty until a card button is pressed.
    // Shared with the menu's advert-funded upgrade buttons.
    static inline std::string& selectedCharacter = CardSelection::selectedFighterKey;

    // The gold an upgrade costs and what it adds to each statistic.
    static constexpr int kUpgradePrice = 200;
    static constexpr int kUpgradeStep = 10;

    CardsShowCase();

    // A card button: shows the pressed button's fighter (by the selected control's name).
    void placeCard();
    // The arrows "right" and "left": browse the models.
    void placeTower();
    // Pays for an upgrade of selectedCharacter, when there is one and gold for it.
    void upgradeCharacter();
    // Removes the model from the pedestal.
    void destroyCharacter();

    // The same as placeCard and placeTower, for the control of that name.
    void placeCardFor(std::string_view buttonName);
    void placeTowerFor(std::string_view controlName);

protected:
    void Awake() override;

private:
    void findPanel();
    platform::GameObject* spawn(int model);
};

// Raises a fighter's health, strike strength and movement speed by one upgrade step and counts the
// upgrade; the caller makes it one transaction with whatever pays for it. A key with no stored
// fighter is left alone (false).
bool applyCardUpgrade(const std::string& fighterKey);

// One row of the card-button table: the model shown, the statistics shown, the portrait picked
// and the fighter selected for upgrades.
struct ShowcaseCard {
    std::string_view button;
    int model;
    std::string_view panelName;
    int pick;
    std::string_view selected;
};

// The twelve card buttons. The five cards whose names match no stored fighter show and upgrade
// the fighter they stand for ("AngryWarrior" is the dwarf warrior, "humanArcher" the human
// archer, ...), so every card can be looked at and upgraded.
const std::vector<ShowcaseCard>& showcaseCards();
// The row of a button, or nullptr.
const ShowcaseCard* findShowcaseCard(std::string_view button);
// The fighter key of each showcase model, by position (13).
const std::vector<std::string_view>& showcaseModels();

}  // namespace progression
