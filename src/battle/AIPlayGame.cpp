/*
 * Keeps one registered opponent and lets two repeating timers spawn red fighters and cast spells.
 * Awake settles which opponent stays, Start sets the timers unless this one has retired, and both
 * timer methods test inBattle before they touch the battle's references.
 */
#include "battle/AIPlayGame.h"

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/CharacterManager.h"
#include "battle/MagicSpell.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace battle {

platform::Ref<AIPlayGame> AIPlayGame::instance;

void AIPlayGame::Awake() {
    if (AIPlayGame* older = instance.get(); older && older != this) {
        if (older->inBattle()) {  // the opponent of this battle is already there
            // Keeps Start from setting timers if it still runs after the destroy request.
            retired_ = true;
            scene().destroy(gameObject());
            return;
        }
        // Left behind by an earlier battle: its references are gone with that battle.
        scene().destroy(older->gameObject());
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
}

void AIPlayGame::Start() {
    if (retired_) return;
    // The timers refer to methods by name, so these strings must match those passed to
    // invokeRepeating.
    registerMethod("spawnEnemies", [this] { spawnEnemies(); });
    registerMethod("placeMagicAI", [this] { placeMagicAI(); });
    invokeRepeating("spawnEnemies", 2.0f, 5.0f);
    invokeRepeating("placeMagicAI", 3.0f, 3.0f);
}

void AIPlayGame::OnDestroy() {
    // A retired or replaced opponent is not the registered one, so its end leaves the current
    // registration alone.
    if (instance.get() == this) instance.reset();
}

bool AIPlayGame::inBattle() const { return spawnPointRed && spellsCardsManager; }

void AIPlayGame::spawnEnemies() {
    // With 32 entries a fighter still spawns; with 33 the turn is skipped.
    if (!inBattle() || CardManager::Redcharacters.size() > kMaxRedEntries) return;
    const int k = platform::Random::Range(0, 7);
    // The draw gives 0 to 6, so with five prefabs listed a 5 or 6 skips the turn.
    if (k >= static_cast<int>(enemiesPlayer1.size()) || !enemiesPlayer1[k]) return;
    platform::GameObject* fighter = scene().instantiate(enemiesPlayer1[k]);
    if (!fighter) return;
    fighter->transform().setPosition(spawnPointRed->transform().position());
    if (auto* manager = fighter->getComponent<CharacterManager>()) {
        manager->setEnemieKing(kBlueKingTag);
        manager->setTag(kRedWarriorsTag);
    }
    CardManager::Redcharacters.emplace_back(fighter);
}

void AIPlayGame::placeMagicAI() {
    if (!inBattle()) return;
    const int k = platform::Random::Range(0, 5);
    // castAiMagic takes no arguments, so the spell and the AI flag must be set before the call.
    spellsCardsManager->spellCardClicked = std::string(kSpellChoice[k]);
    spellsCardsManager->aiMagic = true;
    spellsCardsManager->castAiMagic();
}

}  // namespace battle
