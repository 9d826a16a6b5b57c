/*
 * Plays one side of a battle by turning decisions into queued taps. The constructor looks the
 * controls up once and keeps their centres, their prices and pointers to the two gauges.
 * beforeFrame() asks decide() for a move when the queue is empty, then hands out one event a
 * frame. Prices are checked when a tap is queued, not when it goes out.
 */
#include "app/PlayerPolicy.h"

#include <string>

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/MagicSpellsPBar.h"
#include "battle/RadialProgressBar.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace app {
namespace {

constexpr std::string_view kScriptedName = "scripted";
constexpr std::string_view kComputerName = "computer";

// The computer's rhythm (AIPlayGame): a fighter every 5 s from 2 s, a spell every 3 s from 3 s.
constexpr double kFighterTurnEvery = 5.0;
constexpr double kSpellTurnEvery = 3.0;

// An object without a RectTransform gives the point (0, 0).
glm::vec2 centreOf(platform::GameObject& object) {
    auto* rect = object.getComponent<platform::ui::RectTransform>();
    return rect ? rect->screenRect().center() : glm::vec2(0.0f);
}

}  // namespace

std::string_view policyName(PolicyKind kind) { return kind == PolicyKind::Scripted ? kScriptedName : kComputerName; }

std::optional<PolicyKind> policyNamed(std::string_view name) {
    if (name == kScriptedName) return PolicyKind::Scripted;
    if (name == kComputerName) return PolicyKind::Computer;
    return std::nullopt;
}

PlayerPolicy::PlayerPolicy(platform::Scene& scene, PolicyKind kind, uint64_t seed)
    : scene_(scene), kind_(kind), draws_(seed) {
    // A slot with no object, image or known fighter is skipped, so an index in cards_ is not the
    // card's number: without Card2, cards_[1] is Card3.
    for (int i = 1; i <= 5; ++i) {
        platform::GameObject* card = scene.find("Card" + std::to_string(i));
        auto* image = card ? card->getComponent<platform::ui::Image>() : nullptr;
        const auto* kind_of = image ? battle::CardManager::findFighterCard(image->activeSprite()) : nullptr;
        if (kind_of) cards_.push_back({centreOf(*card), static_cast<float>(kind_of->cost)});
    }
    for (std::string_view name : battle::kSpellNames) {
        platform::GameObject* button = scene.find(std::string(name));
        const battle::SpellCard* spell = battle::CardManager::findSpellCard(name);
        if (button && spell) spells_.push_back({centreOf(*button), static_cast<float>(spell->requiredFill)});
    }
    // A missing dial makes ready() false and stops all play; a missing spell bar just makes spells
    // unaffordable.
    platform::GameObject* dial = scene.findWithTag(battle::kRadialProgressBarTag);
    dial_ = dial ? dial->getComponent<battle::RadialProgressBar>() : nullptr;
    platform::GameObject* bar = scene.findWithTag(battle::kSpellsProgressBarTag);
    spellBar_ = bar ? bar->getComponent<battle::MagicSpellsPBar>() : nullptr;
}

bool PlayerPolicy::affordsCard(size_t i) const { return dial_ && dial_->level >= cards_[i].price; }

bool PlayerPolicy::affordsSpell(size_t i) const { return spellBar_ && spellBar_->currentAmount >= spells_[i].price; }

// Frame 0 is a placeholder that beforeFrame() overwrites. Press and release go out on separate
// frames, so a spell, with its tap on the target, takes four.
void PlayerPolicy::tap(glm::vec2 at) {
    pending_.push_back({0, true, at});
    pending_.push_back({0, false, at});
}

glm::vec2 PlayerPolicy::computerKingOnScreen() const {
    platform::GameObject* king = scene_.findWithTag(battle::kRedKingTag);
    platform::Camera* camera = platform::Camera::main();
    if (!king || !camera) return {platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f};
    const glm::vec3 p = camera->WorldToScreenPoint(king->transform().position());
    return {p.x, p.y};
}

void PlayerPolicy::decide(double seconds) {
    if (kind_ == PolicyKind::Scripted) {
        // Spells come first, but one that cannot be paid for yet does not hold up the cards. Each
        // index moves on after its tap, so a dear card is waited for, not passed over.
        if (!spells_.empty() && affordsSpell(nextSpell_)) {
            tap(spells_[nextSpell_].at);
            tap(computerKingOnScreen());
            nextSpell_ = (nextSpell_ + 1) % spells_.size();
        } else if (affordsCard(nextCard_)) {
            tap(cards_[nextCard_].at);
            nextCard_ = (nextCard_ + 1) % cards_.size();
        }
        return;
    }
    if (seconds >= nextFighterTurn_) {
        // Counted from the old due time, not from `seconds`, so a late check does not shift the
        // rhythm: turns stay due at 2, 7 and 12 s. It moves before the price check, which is how
        // an unaffordable turn is lost.
        nextFighterTurn_ += kFighterTurnEvery;
        // cards_ must not be empty here, or size() - 1 would wrap round; beforeFrame() checks
        // ready() first.
        const size_t i = std::uniform_int_distribution<size_t>(0, cards_.size() - 1)(draws_);
        if (affordsCard(i)) tap(cards_[i].at);
    }
    // Both turns can fall due together, as at 12 s; the card's two events are then queued ahead of
    // the spell's four.
    if (seconds >= nextSpellTurn_) {
        nextSpellTurn_ += kSpellTurnEvery;
        if (!spells_.empty()) {
            const size_t i = std::uniform_int_distribution<size_t>(0, spells_.size() - 1)(draws_);
            if (affordsSpell(i)) {
                tap(spells_[i].at);
                tap(computerKingOnScreen());
            }
        }
    }
}

std::vector<PointerInput> PlayerPolicy::beforeFrame(long frame, double seconds) {
    if (!ready()) return {};
    if (pending_.empty()) decide(seconds);
    if (pending_.empty()) return {};
    PointerInput event = pending_.front();
    pending_.pop_front();
    event.frame = frame;
    return {event};
}

}  // namespace app
