/*
 * Polls the battle's meters and kings each frame and redraws the card and spell buttons, the hint
 * and the health bars from what it finds. Start finds by tag the meters not already set, and both
 * kings. LateUpdate then works out for each face whether it can be paid, passes that to show,
 * which acts only on a change, and lets animate advance the flash and shake timers kept in the
 * face. Taps only start a shake and a sound through refuse; the movement comes from later
 * LateUpdate calls. showVerdict stands apart from this loop and fills the result panel once
 * called.
 */
#include "scenes/battle/BattleHudView.h"
#include "platform/core/Motion.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/ProfileKeys.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string>

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/KingManager.h"
#include "battle/MagicSpell.h"
#include "battle/MagicSpellsPBar.h"
#include "battle/RadialProgressBar.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "scenes/battle/BattleVerdict.h"
#include "scenes/battle/ResultCelebration.h"

namespace scenes::battle {

using platform::GameObject;

namespace {
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeWidth = 12.0f;  // canvas units to each side
// Over the 0.3 seconds of a shake this makes 5.4 swings.
constexpr float kShakeHz = 18.0f;
constexpr float kFlashSeconds = 0.5f;
const glm::vec4 kBadgeGold = platform::ui::rgb(0xFFFFFF);
const glm::vec4 kBadgeLocked = platform::ui::rgb(0x8A949C);
// A spell button's colour, and while its spell is armed.
const glm::vec4 kSpell = platform::ui::rgb(0x1F3A5A);
const glm::vec4 kArmedSpell = platform::ui::rgb(0x2D64A0);
}  // namespace

glm::vec4 BattleHudView::healthColour(float share) {
    const glm::vec4 red = platform::ui::rgb(0xE0463A), yellow = platform::ui::rgb(0xF2D23A),
                    green = platform::ui::rgb(0x4CC24C);
    const float s = std::clamp(share, 0.0f, 1.0f);
    // Two blends meet at yellow: a share of 0.25 is halfway from red to yellow, 0.75 halfway from
    // yellow to green.
    return s < 0.5f ? glm::mix(red, yellow, s * 2.0f) : glm::mix(yellow, green, (s - 0.5f) * 2.0f);
}

int BattleHudView::cardPrice(const platform::ui::Image* picture) {
    if (!picture) return -1;
    const ::battle::FighterCard* card = ::battle::CardManager::findFighterCard(picture->activeSprite());
    return card ? card->cost : -1;
}

bool BattleHudView::cardPayable(size_t slot) const {
    if (slot >= cards.size() || !cards[slot].button || !dial) return false;
    const int price = cardPrice(cards[slot].button->getComponent<platform::ui::Image>());
    // The price test must come first, since canPay would accept -1, the mark for no card, with an
    // empty dial.
    return price >= 0 && canPay(dial->level, price);
}

bool BattleHudView::spellPayable(size_t index) const {
    return index < spells.size() && spellBar && canPay(spellBar->currentAmount, spells[index].requiredFill);
}

bool BattleHudView::spellArmed(size_t index) const {
    return index < spells.size() && caster && spells[index].button &&
           caster->spellCardClicked == spells[index].button->gameObject().name();
}

void BattleHudView::cardTapped(size_t slot) {
    // The range is checked here as well because cardPayable also returns false for a slot that
    // does not exist, and that must not reach refuse.
    if (slot < cards.size() && !cardPayable(slot)) refuse(cards[slot]);
}

void BattleHudView::spellTapped(size_t index) {
    if (index < spells.size() && !spellPayable(index)) refuse(spells[index]);
}

void BattleHudView::refuse(Face& face) {
    // A further tap during a shake restarts it at full length.
    face.shake = kShakeSeconds;
    if (refusedSound) refusedSound->Play();
}

::battle::KingManager* BattleHudView::king(bool red) const { return red ? redKing.get() : blueKing.get(); }

void BattleHudView::showVerdict(bool playerWon) {
    const auto fell = [this](bool red) {
        const ::battle::KingManager* k = king(red);
        // A king that was not found counts as still standing.
        return k && k->dead;
    };
    // The kill counts come from PlayerPrefs, so they must be stored before this call.
    const Verdict v = verdictFor(playerWon, fell(true), fell(false),
                                 platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer1Key),
                                 platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer2Key));
    if (resultTitle) {
        resultTitle->setText(v.title);
        resultTitle->color = playerWon ? platform::ui::rgb(0xE8B53A) : platform::ui::rgb(0xFF8A70);
    }
    if (resultReason) resultReason->setText(v.reason);
    if (celebration) celebration->celebrate(starsFor(playerWon, fell(true), fell(false)));
    // Only the clip is set here; playing it is left to others, who must do so after this call.
    if (verdictSound) verdictSound->clip = platform::audio::AudioClip::loadAsset(v.clip);
}

void BattleHudView::Start() {
    if (!dial) {
        if (GameObject* o = scene().findWithTag(::battle::kRadialProgressBarTag))
            dial = o->getComponent<::battle::RadialProgressBar>();
    }
    if (!spellBar) {
        if (GameObject* o = scene().findWithTag(::battle::kSpellsProgressBarTag))
            spellBar = o->getComponent<::battle::MagicSpellsPBar>();
    }
    if (GameObject* o = scene().findWithTag(::battle::kBlueKingTag))
        blueKing = o->getComponentInChildren<::battle::KingManager>();
    if (GameObject* o = scene().findWithTag(::battle::kRedKingTag))
        redKing = o->getComponentInChildren<::battle::KingManager>();
}

void BattleHudView::show(Face& face, bool payable) {
    // A face starts as not payable, so without the shown flag one that begins locked would never
    // get its veil, lock and grey badge set.
    if (face.shown && payable == face.payable) return;
    // It just became payable: brighten at once (a steady frame with reduced motion).
    if (face.shown && payable) face.flash = platform::Motion::reduced() ? 0.0f : 1.0f;
    face.payable = payable;
    face.shown = true;
    if (face.veil) face.veil->setActive(!payable);
    if (face.lock) face.lock->setActive(!payable);
    if (face.badge) face.badge->color = payable ? kBadgeGold : kBadgeLocked;
}

void BattleHudView::animate(Face& face, float dt) {
    // The glow is written before the flash fades, so the frame in which show starts a flash is
    // drawn at full brightness.
    if (face.glow) face.glow->color.a = face.flash;
    face.flash = std::max(0.0f, face.flash - dt / kFlashSeconds);
    if (!face.button) return;
    auto* rt = face.button->getComponent<platform::ui::RectTransform>();
    if (!rt) return;
    if (face.shake > 0.0f) {
        face.shake = std::max(0.0f, face.shake - dt);
        const float left = face.shake / kShakeSeconds;
        // The phase grows with the time elapsed while the width shrinks with the time left. At 0.1
        // seconds in, left is 2/3 and the phase 1.8 turns, which puts the button about 7.6 units
        // left of home.
        const float phase = (kShakeSeconds - face.shake) * kShakeHz * 2.0f * 3.14159265f;
        rt->anchoredPosition = face.home + glm::vec2(kShakeWidth * left * std::sin(phase), 0.0f);
    } else {
        // Home is written back every frame at rest, so to move a button for good its home must
        // change too.
        rt->anchoredPosition = face.home;
    }
}

void BattleHudView::LateUpdate() {
    const float dt = platform::Time::deltaTime();
    for (size_t i = 0; i < cards.size(); ++i) {
        Face& face = cards[i];
        // The price is read from the current picture each frame, so a new card in the slot updates
        // its label without any notice; a slot with no known card gets an empty label.
        const int price = face.button ? cardPrice(face.button->getComponent<platform::ui::Image>()) : -1;
        if (face.price) {
            std::string text = price >= 0 ? std::to_string(price) : "";
            if (face.price->text() != text) face.price->setText(std::move(text));
        }
        show(face, cardPayable(i));
        animate(face, dt);
    }
    bool anyArmed = false;
    for (size_t i = 0; i < spells.size(); ++i) {
        Face& face = spells[i];
        const bool armed = spellArmed(i);
        // The armed spell is paid already: it shows unlocked, ringed and lit.
        show(face, armed || spellPayable(i));
        if (face.button) {
            if (auto* img = face.button->getComponent<platform::ui::Image>()) img->color = armed ? kArmedSpell : kSpell;
        }
        anyArmed = anyArmed || armed;
        if (face.armed && face.armed->activeSelf() != armed) face.armed->setActive(armed);
        animate(face, dt);
    }
    if (spellHint && spellHint->activeSelf() != anyArmed) spellHint->setActive(anyArmed);
    for (bool red : {false, true}) {
        platform::ui::Image* bar = red ? redKingBar.get() : blueKingBar.get();
        const ::battle::KingManager* k = king(red);
        // Without a king or its slider the bar keeps its last fill and colour.
        if (!bar || !k || !k->mainSlider) continue;
        const float share = k->mainSlider->normalizedValue();
        bar->setFillAmount(share);
        bar->color = healthColour(share);
    }
}

}  // namespace scenes::battle
