#pragma once
// The player's side of a headless battle, played through the battle screen's own controls: a
// fighter card is tapped only when the dial holds its price, a spell only when the spell bar holds
// its fill, and a spell is aimed by a tap on the battlefield at the computer's king. What it taps
// goes out as pointer events, so a replay can repeat them.
//
// Two ways to play:
//  - Scripted: the next card of the bar as soon as the dial affords it, round the bar, and the
//    next spell as soon as the spell bar affords it, round the spells.
//  - Computer: the computer's own rhythm on the player's side: a random card of the bar every 5 s
//    from 2 s and a random spell every 3 s from 3 s; a turn the dial or the bar cannot pay for
//    is skipped, as the computer skips a turn over its fighter limit.
#include <glm/vec2.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace battle {
class RadialProgressBar;
class MagicSpellsPBar;
}  // namespace battle

namespace app {

// One pointer event of the player's finger, at a simulated frame (counted from the battle's first).
struct PointerInput {
    long frame = 0;
    bool down = true;  // down, or up
    glm::vec2 at{0.0f};
    bool move = false;   // a move to `at` (then `down` says nothing)
    int finger = 0;      // the finger (0 for the first)
    bool mouse = false;  // the mouse rather than a finger
};

// How the player's side plays.
enum class PolicyKind { Scripted, Computer };

// The name of a way to play on the command line ("scripted", "computer"), and back.
std::string_view policyName(PolicyKind kind);
std::optional<PolicyKind> policyNamed(std::string_view name);

class PlayerPolicy {
public:
    // Finds the card bar, the spells, the dial and the spell bar of the battle on screen. `seed`
    // feeds the policy's own draws (the battle's random generator is left alone).
    PlayerPolicy(platform::Scene& scene, PolicyKind kind, uint64_t seed);

    // True when the battle screen has a card bar and a dial.
    bool ready() const { return !cards_.empty() && dial_; }

    // The pointer events for this frame (at most one), deciding the next move when the finger
    // is free. `seconds` is the battle's simulated time.
    std::vector<PointerInput> beforeFrame(long frame, double seconds);

private:
    struct Control {
        glm::vec2 at;
        float price;  // dial units for a card, spell-bar fill for a spell
    };
    void decide(double seconds);
    bool affordsCard(size_t i) const;
    bool affordsSpell(size_t i) const;
    void tap(glm::vec2 at);
    glm::vec2 computerKingOnScreen() const;

    platform::Scene& scene_;
    PolicyKind kind_;
    std::mt19937_64 draws_;
    std::vector<Control> cards_;
    std::vector<Control> spells_;
    battle::RadialProgressBar* dial_ = nullptr;
    battle::MagicSpellsPBar* spellBar_ = nullptr;
    std::deque<PointerInput> pending_;  // frames left unset: the next free frames
    size_t nextCard_ = 0;
    size_t nextSpell_ = 0;
    double nextFighterTurn_ = 2.0;
    double nextSpellTurn_ = 3.0;
};

}  // namespace app
