#pragma once
// Turns the player's taps on the battle cards into fighters and spells, paid from the battle-gold
// dial and the spell bar; keeps the two living lists of each side's units; buys spell-bar refills
// from the battle purse; and aims the player's spells at the red side.
#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/camera/CameraControl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Graphic.h"
#include "progression/CardCatalogue.h"

namespace battle {

class MagicSpell;
class MagicSpellsPBar;
class RadialProgressBar;

// A fighter card: the name of its picture, its template's index in characterCards and its cost
// in dial units (a row of the fighter catalogue).
using FighterCard = progression::BattleCard;

// A spell card: its button's name and the spell-bar fill it needs.
struct SpellCard {
    std::string_view button;
    int requiredFill;
};

class CardManager final : public platform::Component {
public:
    // The fighter card ids in card-index order.
    static const std::array<std::string, progression::kCharacterCardsNames.size()> CharacterCardsNames;
    // Living units of the blue side (the blue king and the player's fighters) and of the red side.
    static std::vector<platform::Ref<platform::GameObject>> characters;
    static std::vector<platform::Ref<platform::GameObject>> Redcharacters;

    // The fighter cards placeTower knows (by template index), and the spell cards placeMagic knows.
    static constexpr const auto& kFighterCards = progression::kBattleCards;
    static const std::array<SpellCard, 5> kSpellCards;
    static const FighterCard* findFighterCard(std::string_view picture);
    static const SpellCard* findSpellCard(std::string_view button);

    // The spell caster.
    platform::Ref<MagicSpell> spellsCardsManager;
    // Fighter templates, indexed by the fighter card table.
    std::vector<platform::PrefabRef> characterCards;
    // Where the player's fighters appear.
    platform::Ref<platform::GameObject> spawnPoint;
    // The two-target follow camera, pointed at the two kings.
    platform::Ref<platform::CameraControl> m_CameraControl;
    // The computer's and the player's battle money.
    platform::Ref<platform::ui::Text> moneyRed;
    platform::Ref<platform::ui::Text> moneyBlue;
    // The spell bar; looked up by the tag "SpellsProgressBar" when unset.
    platform::Ref<MagicSpellsPBar> spellMagicPB;
    // The battle-gold dial's object; looked up by the tag "radialProgressBar".
    platform::Ref<platform::GameObject> radiapb;
    // The computer's displayed money.
    int redMoney = 7000;

    // Bound to every fighter card: deploys the tapped card's fighter when the dial can pay.
    void placeTower();
    // Bound to every spell card: selects the tapped spell when the spell bar is full enough.
    void placeMagic();
    // Bound to the refill button: fills the spell bar for 200 of the battle purse.
    void speedUpLoadingMagicBar();
    // The red unit a player's spell at this point hits: the nearest red fighter, else the red king.
    platform::GameObject* GetClosestEnemy(const glm::vec3& targetPosition) const;
    // A player's spell strikes the red side at this point.
    void ApplyDamageToEnemy(const glm::vec3& targetPosition3);
    // A unit left its side's living list (it died).
    void deleteFromLiving(platform::ObjectId instanceId);
    // The computer's displayed money goes down by 200.
    void setRedMoney();

    // The unit of a living list a spell at this point hits: the nearest fighter within the search
    // bound (squared distance below 99999), otherwise the list's king.
    static platform::GameObject* closestUnit(const std::vector<platform::Ref<platform::GameObject>>& units,
                                             const glm::vec3& point);
    // The spell damage: the stored "ExplosionBomb5" when present, else 10.
    static int spellDamage();
    // Deals spell damage to one unit (a king through its health bar, a fighter through its health).
    static void damageUnit(platform::GameObject& unit, int amount);

protected:
    void Awake() override;
    void Start() override;

private:
    RadialProgressBar* dial();
    MagicSpellsPBar* spellBar();
};

}  // namespace battle
