/*
 * Keeps at most one model on a pedestal, placed there by a card button or by stepping with the
 * arrows. A card press looks its name up in a fixed table, and the row found decides the model,
 * the statistics panel, the portrait and the fighter key that a later upgrade pays for. The arrows
 * change only the model, so an upgrade still goes to the fighter of the last card matched. Both
 * routes empty the pedestal before they spawn.
 */
#include "progression/CardsShowCase.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelController.h"
#include "progression/ImageLoader.h"
#include "progression/ProfileKeys.h"
#include "progression/ProfileScreens.h"
#include "progression/TextUpdater.h"

namespace progression {

using platform::PlayerPrefs;

// The two numbers in a row belong to different orders: the first indexes characterCards, the
// second is the card position handed to the ImageLoader. "humanArcher", for example, spawns model
// 3 but picks portrait 7. Model 2 has no row, so only the arrows reach it.
const std::vector<ShowcaseCard>& showcaseCards() {
    static const std::vector<ShowcaseCard> cards{
        {"AngryWarrior", 0, "DwarfWarrior", 0, "DwarfWarrior"},
        {"HumanCleric", 1, "HumanCleric", 1, "HumanCleric"},
        {"humanArcher", 3, "HumanArcher", 7, "HumanArcher"},
        {"HumanEngineer", 4, "DwarfEngineer", 8, "DwarfEngineer"},
        {"HumanMaster", 5, "HumanMaster", 1, "HumanMaster"},
        {"HumanWizard", 6, "HumanWizard", 3, "HumanWizard"},
        {"HumanWarrior", 7, "HumanWarrior", 2, "HumanWarrior"},
        {"SkeletonWarrior", 8, "SkeletonWarrior", 4, "SkeletonWarrior"},
        {"UndeadMaster", 9, "UndeadMaster", 6, "UndeadMaster"},
        {"undeadArcher", 10, "UndeadArcher", 9, "UndeadArcher"},
        {"reseructer", 11, "UndeadReseructer", 10, "UndeadReseructer"},
        {"UndeadWarrior", 12, "UndeadWarrior", 5, "UndeadWarrior"},
    };
    return cards;
}

// The match is exact and case-sensitive: "humanArcher" finds its row, "HumanArcher" finds none.
// The returned pointer stays valid because the table is static and never changes.
const ShowcaseCard* findShowcaseCard(std::string_view button) {
    for (const ShowcaseCard& c : showcaseCards()) {
        if (c.button == button) return &c;
    }
    return nullptr;
}

// The order must stay in step with the model numbers in showcaseCards: position 4 is
// "DwarfEngineer", the fighter that the row with model 4 selects.
const std::vector<std::string_view>& showcaseModels() {
    static const std::vector<std::string_view> models{
        "DwarfWarrior", "HumanCleric",      "DwarfArcher",  "HumanArcher",     "DwarfEngineer",
        "HumanMaster",  "HumanWizard",      "HumanWarrior", "SkeletonWarrior", "UndeadMaster",
        "UndeadArcher", "UndeadReseructer", "UndeadWarrior"};
    return models;
}

bool applyCardUpgrade(const std::string& fighterKey) {
    if (fighterKey.empty() || !PlayerPrefs::HasKey(fighterKey)) return false;
    // Each statistic goes up by kUpgradeStep, so a stored 50 becomes 60; the saturating add stops
    // at the int limit instead of overflowing.
    for (const std::string& stat :
         {healthKey(fighterKey), strikeStrenghtKey(fighterKey), mouvementSpeedKey(fighterKey)})
        PlayerPrefs::SetInt(stat, platform::saturatingAdd(PlayerPrefs::GetInt(stat), CardsShowCase::kUpgradeStep));
    PlayerPrefs::SetInt(kCardsUpgradeKey, platform::saturatingAdd(PlayerPrefs::GetInt(kCardsUpgradeKey), 1));
    return true;
}

namespace {
// With nothing selected the name is empty, which matches no card row and neither arrow.
std::string selectedName() {
    platform::GameObject* selected = platform::ui::EventSystem::currentSelected();
    return selected ? selected->name() : std::string();
}
}  // namespace

CardsShowCase::CardsShowCase() {
    registerMethod("placeCard", [this] { placeCard(); });
    registerMethod("placeTower", [this] { placeTower(); });
    registerMethod("upgradeCharacter", [this] { upgradeCharacter(); });
    registerMethod("destroyCharacter", [this] { destroyCharacter(); });
}

void CardsShowCase::Awake() { findPanel(); }

void CardsShowCase::findPanel() {
    platform::GameObject* info = platform::FindWithTag("TextUpdater");
    if (!info) return;
    cardInfo = info;
    tup = info->getComponent<TextUpdater>();
    imgUpdater = info->getComponent<ImageLoader>();
}

platform::GameObject* CardsShowCase::spawn(int model) {
    // A position outside the list or an empty prefab entry spawns nothing and leaves newTower as
    // it was.
    if (model < 0 || static_cast<size_t>(model) >= characterCards.size() || !characterCards[model]) return nullptr;
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // Without a spawn point the model stands unrotated at the origin, with no parent.
    platform::Transform* parent = nullptr;
    if (spawnPoint) {
        position = spawnPoint->transform().position();
        rotation = spawnPoint->transform().rotation();
        parent = &spawnPoint->transform();
    }
    newTower = platform::Instantiate(characterCards[model], position, rotation, parent);
    return newTower.get();
}

void CardsShowCase::placeCard() { placeCardFor(selectedName()); }

void CardsShowCase::placeCardFor(std::string_view buttonName) {
    // Runs before the lookup, so an unknown button also clears the pedestal. spawn overwrites
    // newTower, and a model still standing there would lose its only reference here.
    destroyCharacter();
    // Looks for the panel again if Awake did not find it.
    if (!tup) findPanel();
    platform::log(std::to_string(characterCards.size()) + "--> " + std::string(buttonName));
    if (const ShowcaseCard* card = findShowcaseCard(buttonName)) {
        spawn(card->model);
        if (tup) tup->textUpdater(std::string(card->panelName));
        if (imgUpdater) imgUpdater->CheckPlayerIsChosenForUpgrade(card->pick);
        // The selection follows the card even when spawn produced no model.
        selectedCharacter = std::string(card->selected);
    }
    if (newTower && switchOffFighter) switchOffFighter(*newTower);
}

void CardsShowCase::placeTower() { placeTowerFor(selectedName()); }

void CardsShowCase::placeTowerFor(std::string_view controlName) {
    if (newTower) {
        destroyCharacter();
        platform::log(" destroy");
    }
    const int count = static_cast<int>(characterCards.size());
    if (controlName == "right") {
        // Wraps past the end: with 13 models, 12 is followed by 0. The count test avoids a modulo
        // by zero.
        currentCharacter = count > 0 ? (currentCharacter + 1) % count : 0;
    } else if (controlName == "left") {
        // Stepping left stops at 0 and does not wrap.
        if (currentCharacter > 0) --currentCharacter;
    } else {
        return;
    }
    spawn(currentCharacter);
}

void CardsShowCase::upgradeCharacter() {
    platform::log("selected  " + selectedCharacter + ";");
    const std::string key = selectedCharacter;
    // Exactly 200 gold is enough. The key is tested here as well, so applyCardUpgrade cannot
    // refuse it after the payment has begun.
    if (!key.empty() && PlayerPrefs::HasKey(key) && PlayerPrefs::HasKey(kGoldKey) &&
        PlayerPrefs::GetInt(kGoldKey) >= kUpgradePrice) {
        const int gold = PlayerPrefs::GetInt(kGoldKey);
        {
            // The payment and what it buys are one transaction.
            PlayerPrefs::Batch batch;
            applyCardUpgrade(key);
            // Uses the balance read before the batch: 250 gold leaves 50.
            PlayerPrefs::SetInt(kGoldKey, gold - kUpgradePrice);
            PlayerPrefs::SetInt(kMoneySpentKey,
                                platform::saturatingAdd(PlayerPrefs::GetInt(kMoneySpentKey), kUpgradePrice));
        }
        platform::log("gold:  " + std::to_string(gold) + " ;");
        if (SuccefullyPanel) {
            // Shown with its pop whether or not it was shown before (toggling a panel that was
            // just switched on would hide it again).
            if (auto* panel = SuccefullyPanel->getComponent<platform::ui::PanelController>())
                panel->Show();
            else
                SuccefullyPanel->setActive(true);
        }
        if (source) source->Play();
    }
    // Set on every press, whether or not an upgrade was paid for.
    ProfileRefresh::derty = true;
}

void CardsShowCase::destroyCharacter() {
    // Does nothing on an empty pedestal, so callers need not test first.
    if (newTower) platform::Destroy(newTower.get());
    newTower = nullptr;
}

}  // namespace progression
