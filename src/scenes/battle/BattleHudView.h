#pragma once
// Keeps the battle screen in step with the battle, after every component of the frame has run (so
// a card brightens in the very frame the dial can pay for it): each card and spell shows whether
// it can be paid, a refused tap shakes its button with a soft sound, the armed spell's button is
// ringed and a hint asks for the battlefield, both kings' health bars follow their kings, and at
// the game over the result panel leads with the verdict.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace battle {
class KingManager;
class MagicSpell;
class MagicSpellsPBar;
class RadialProgressBar;
}  // namespace battle

namespace scenes::battle {

class ResultCelebration;

class BattleHudView final : public platform::Component {
public:
    // What a card or spell button shows beside its picture.
    struct Face {
        platform::Ref<platform::ui::Button> button;
        platform::Ref<platform::GameObject> veil;   // dims the picture while it cannot be paid
        platform::Ref<platform::GameObject> lock;   // and locks it (not told by colour alone)
        platform::Ref<platform::ui::Image> badge;   // the price badge, greyed while locked
        platform::Ref<platform::ui::Image> glow;    // the frame that flashes when it can be paid
        platform::Ref<platform::ui::Text> price;    // cards: the price in dial units
        platform::Ref<platform::GameObject> armed;  // spells: the ring while armed
        int requiredFill = 0;                       // spells: the fill they need
        glm::vec2 home{0.0f};                       // where the button rests (shakes about it)
        float shake = 0.0f;                         // seconds of shaking left
        float flash = 0.0f;                         // brightness of the frame, 1 down to 0
        bool payable = false;
        bool shown = false;  // whether the state above has been shown once
    };

    std::vector<Face> cards;
    std::vector<Face> spells;
    platform::Ref<::battle::RadialProgressBar> dial;
    platform::Ref<::battle::MagicSpellsPBar> spellBar;
    platform::Ref<::battle::MagicSpell> caster;
    platform::Ref<platform::GameObject> spellHint;  // "Tap the battlefield"
    platform::Ref<platform::ui::Image> blueKingBar;
    platform::Ref<platform::ui::Image> redKingBar;
    platform::Ref<platform::ui::Text> resultTitle;
    platform::Ref<platform::ui::Text> resultReason;
    platform::Ref<ResultCelebration> celebration;  // the result's stars and counting reward
    platform::Ref<platform::SoundSource> refusedSound;
    // The game-over sound; its clip becomes the verdict's stinger.
    platform::Ref<platform::SoundSource> verdictSound;

    // The card in a slot can be paid by the dial now (false for a slot without a known card).
    bool cardPayable(size_t slot) const;
    // The spell of a button can be paid by the spell bar now.
    bool spellPayable(size_t index) const;
    // The spell of a button is the one armed, waiting for a tap on the battlefield.
    bool spellArmed(size_t index) const;
    // Seen before the battle takes the tap: a tap the battle will refuse shakes the button and
    // plays the soft refusal.
    void cardTapped(size_t slot);
    void spellTapped(size_t index);
    // Leads the result panel with the verdict and picks the stinger (the controller calls it at
    // the game over).
    void showVerdict(bool playerWon);

    // Whether a meter holding `have` can pay `price` (the battle's own rule: at least the price).
    static bool canPay(float have, int price) { return have >= static_cast<float>(price); }
    // The colour of a health bar at a share of full health: green, through yellow at half, to red.
    static glm::vec4 healthColour(float share);
    // The price in dial units of the card a picture shows, or -1 when it is no card.
    static int cardPrice(const platform::ui::Image* picture);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void refuse(Face& face);
    void show(Face& face, bool payable);
    void animate(Face& face, float dt);
    ::battle::KingManager* king(bool red) const;
    platform::Ref<::battle::KingManager> blueKing;
    platform::Ref<::battle::KingManager> redKing;
};

}  // namespace scenes::battle
