#pragma once
// The computer opponent, playing the red side on two repeating timers: a random fighter from the
// red spawn point every 5 s (while the red side has at most 32 living entries) and a random spell
// at the player's king every 3 s. It pays for nothing and keeps no plan.
//
// It asks to survive scene changes, but it acts only while the battle it belongs to is running
// (its spawn point and spell caster exist): outside a battle its timers do nothing, and the
// opponent of a new battle takes over from one left behind by an earlier battle.
#include <string_view>
#include <vector>

#include "battle/BattleNames.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

namespace battle {

class MagicSpell;

class AIPlayGame final : public platform::Component {
public:
    // The one registered opponent.
    static platform::Ref<AIPlayGame> instance;

    // Where its fighters appear.
    platform::Ref<platform::GameObject> spawnPointRed;
    // The computer's fighters (the first seven are used).
    std::vector<platform::PrefabRef> enemiesPlayer1;
    // The shared spell caster.
    platform::Ref<MagicSpell> spellsCardsManager;

    // The spells it picks from, by the index drawn: the five spells in their order.
    static constexpr const auto& kSpellChoice = kSpellNames;
    // Above this many red living entries a spawn turn is skipped.
    static constexpr size_t kMaxRedEntries = 32;

    // Run every 5 s from 2 s: one random fighter at the red spawn point.
    void spawnEnemies();
    // Run every 3 s from 3 s: one random spell at the blue king.
    void placeMagicAI();
    // Whether its battle is running (its spawn point and spell caster exist).
    bool inBattle() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool retired_ = false;
};

}  // namespace battle
