/*
 * Handles card taps in one pattern: find the bar that pays, read which object the event system has
 * selected, match it to a card table, check the fill, then act and charge. The two living lists
 * are static, so Awake has to empty them before Start puts the kings in; placeTower then adds blue
 * fighters, and a dying CharacterManager has itself removed. Player spells run from a point
 * through closestUnit on the red list to damageUnit, which picks the king's bar or the fighter's
 * health.
 */
#include "battle/CardManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/BattleNames.h"
#include "battle/CharacterManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "battle/MagicSpell.h"
#include "battle/MagicSpellsPBar.h"
#include "battle/RadialProgressBar.h"
#include "platform/core/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "progression/CardCatalogue.h"

namespace battle {

using platform::GameObject;
using platform::PlayerPrefs;
using platform::Ref;

const std::array<std::string, progression::kCharacterCardsNames.size()> CardManager::CharacterCardsNames = [] {
    std::array<std::string, progression::kCharacterCardsNames.size()> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = std::string(progression::kCharacterCardsNames[i]);
    return names;
}();

std::vector<Ref<GameObject>> CardManager::characters;
std::vector<Ref<GameObject>> CardManager::Redcharacters;

const std::array<SpellCard, 5> CardManager::kSpellCards{{
    {.button = "LightningStrike", .requiredFill = 85},
    {.button = "ExplosionBomb2", .requiredFill = 85},
    {.button = "LightningExplosion", .requiredFill = 75},
    {.button = "ExplosionBomb5", .requiredFill = 80},
    {.button = "DeathSkullSmoke", .requiredFill = 80},
}};

const FighterCard* CardManager::findFighterCard(std::string_view picture) {
    return progression::findBattleCard(picture);
}

const SpellCard* CardManager::findSpellCard(std::string_view button) {
    // The match is exact, letter case included, so a spell button's object must be named just as
    // in the table.
    for (const SpellCard& c : kSpellCards) {
        if (c.button == button) return &c;
    }
    return nullptr;
}

// A new battle starts with empty living lists: units of an earlier battle no longer exist and
// must not count against the computer's limit.
void CardManager::Awake() {
    characters.clear();
    Redcharacters.clear();
    registerMethod("placeTower", [this] { placeTower(); });
    registerMethod("placeMagic", [this] { placeMagic(); });
    registerMethod("speedUpLoadingMagicBar", [this] { speedUpLoadingMagicBar(); });
    registerMethod("setRedMoney", [this] { setRedMoney(); });
}

void CardManager::Start() {
    radiapb = scene().findWithTag(kRadialProgressBarTag);
    spellBar();
    GameObject* red = scene().findWithTag(kRedKingTag);
    GameObject* blue = scene().findWithTag(kBlueKingTag);
    // The kings enter the lists here, before the fighters that placeTower appends; closestUnit
    // counts on a king standing ahead of the fighters.
    if (red) Redcharacters.emplace_back(red);
    if (blue) characters.emplace_back(blue);
    if (m_CameraControl) m_CameraControl->m_Targets = {red, blue};
}

RadialProgressBar* CardManager::dial() {
    if (!radiapb) radiapb = scene().findWithTag(kRadialProgressBarTag);
    return radiapb ? radiapb->getComponent<RadialProgressBar>() : nullptr;
}

MagicSpellsPBar* CardManager::spellBar() {
    if (!spellMagicPB) {
        if (GameObject* bar = scene().findWithTag(kSpellsProgressBarTag))
            spellMagicPB = bar->getComponent<MagicSpellsPBar>();
    }
    return spellMagicPB.get();
}

void CardManager::placeTower() {
    RadialProgressBar* bar = dial();
    GameObject* tapped = platform::ui::EventSystem::currentSelected();
    if (!bar || !tapped) return;
    auto* picture = tapped->getComponent<platform::ui::Image>();
    if (!picture) return;
    // The sprite on show decides the card, not the button's name, so a button can change cards by
    // changing its picture.
    const FighterCard* card = findFighterCard(picture->activeSprite());
    if (!card || bar->level < static_cast<float>(card->cost)) return;
    const int index = card->templateIndex;
    if (index >= static_cast<int>(characterCards.size()) || !characterCards[index]) return;

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    if (spawnPoint) {
        position = spawnPoint->transform().position();
        rotation = spawnPoint->transform().rotation();
    }
    GameObject* fighter = scene().instantiate(characterCards[index], position, rotation);
    if (!fighter) return;
    characters.emplace_back(fighter);
    // Payment comes after the fighter exists, so a missing template or a failed instantiate costs
    // nothing.
    bar->progress(card->cost);
    if (auto* manager = fighter->getComponent<CharacterManager>()) manager->setTag(kBlueWarriorsTag);
    if (m_CameraControl) m_CameraControl->SetStartPositionAndSize();
}

void CardManager::placeMagic() {
    MagicSpellsPBar* bar = spellBar();
    GameObject* tapped = platform::ui::EventSystem::currentSelected();
    if (!bar || !tapped) return;
    const SpellCard* card = findSpellCard(tapped->name());
    // The needed fill itself is enough: LightningExplosion goes through at 75 and is refused at
    // 74.9.
    if (!card || bar->currentAmount < static_cast<float>(card->requiredFill)) return;
    if (spellsCardsManager) spellsCardsManager->spellCardClicked = std::string(card->button);
    bar->TakeOutprogress(0);
}

void CardManager::speedUpLoadingMagicBar() {
    MagicSpellsPBar* bar = spellBar();
    if (!bar || bar->currentAmount > 100.0f) return;
    // A purse not yet stored counts as kBattlePurse. Exactly 200 can still pay and ends at 0; 450
    // becomes 250.
    const int gold = PlayerPrefs::GetInt(progression::kGoldInFightKey, progression::kBattlePurse);
    if (gold < 200) return;
    PlayerPrefs::SetInt(progression::kGoldInFightKey, gold - 200);
    if (moneyBlue) moneyBlue->setText(std::to_string(gold - 200));
    bar->moneyJumpProgress();
}

GameObject* CardManager::closestUnit(const std::vector<Ref<GameObject>>& units, const glm::vec3& point) {
    // Squared distances are compared, so the bound of 99999 is about 316 units. Fighters 3 and 5
    // units away give 9 and 25, and the first wins; on a tie the earlier entry stays.
    float best = 99999.0f;
    GameObject* result = nullptr;
    for (const Ref<GameObject>& entry : units) {
        GameObject* unit = entry.get();
        if (!unit) continue;
        if (!unit->getComponentInParent<CharacterManager>()) {
            // The king is taken without lowering best, so a fighter later in the list replaces him
            // as long as it is inside the bound. A king listed after the fighters would instead
            // override the nearest one.
            result = unit;  // the king
            continue;
        }
        const glm::vec3 d = point - unit->transform().position();
        const float squared = glm::dot(d, d);
        if (squared < best) {
            result = unit;
            best = squared;
        }
    }
    return result;
}

GameObject* CardManager::GetClosestEnemy(const glm::vec3& targetPosition) const {
    return closestUnit(Redcharacters, targetPosition);
}

int CardManager::spellDamage() {
    using progression::kSpellDamageKey;
    return PlayerPrefs::HasKey(kSpellDamageKey) ? PlayerPrefs::GetInt(kSpellDamageKey, 0)
                                                : progression::kDefaultSpellDamage;
}

void CardManager::damageUnit(GameObject& unit, int amount) {
    // The name alone decides the branch, so a fighter's name must not contain "king" in any letter
    // case, or its Health would be passed over.
    if (contains(toLower(unit.name()), "king")) {
        if (auto* king = unit.getComponentInChildren<KingManager>()) king->progress(amount);
    } else if (auto* health = unit.getComponentInChildren<Health>()) {
        health->TakeDamage(amount);
    }
}

void CardManager::ApplyDamageToEnemy(const glm::vec3& targetPosition3) {
    if (GameObject* target = GetClosestEnemy(targetPosition3)) damageUnit(*target, spellDamage());
}

void CardManager::deleteFromLiving(platform::ObjectId instanceId) {
    for (auto* list : {&characters, &Redcharacters}) {
        // Both lists are searched, so the caller need not know the side. The remaining entries
        // keep their order, which leaves the king in front, and an id found in neither list
        // changes nothing.
        list->erase(
            std::remove_if(list->begin(), list->end(), [&](const Ref<GameObject>& r) { return r.id() == instanceId; }),
            list->end());
    }
}

void CardManager::setRedMoney() {
    redMoney -= 200;
    if (moneyRed) moneyRed->setText(std::to_string(redMoney));
}

}  // namespace battle
