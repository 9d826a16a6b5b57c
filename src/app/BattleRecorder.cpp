/*
 * Watches a battle as it is played and turns it into a replay for the keeper. sceneUnloaded starts
 * a recording when the battle arena has become the active scene; from then on input events arrive
 * through heard, and frameEnd counts frames until the result is reached. sceneEnding closes a
 * battle that is left early. `replay_` is the shared state: it holds a value only while a
 * recording runs, and the callbacks test it before they write. Events are stamped with `frame_`,
 * the same count RecordedHand later plays them back by.
 */
#include "app/BattleRecorder.h"

#include <algorithm>

#include "app/BattleStartState.h"
#include "app/ReplayLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/CardCatalogue.h"
#include "progression/ProfileKeys.h"
#include "shell/SceneNames.h"

namespace app {
namespace {

// The deck the player takes into the battle, with the upgrades bought for each card (a card held
// twice carries them in its first slot, as the profile holds them once). Nothing when a slot
// holds no card.
std::optional<BattleDeck> chosenDeck() {
    using platform::PlayerPrefs;
    // The same key and default are read again in begin for the replay's name, so the two must stay
    // alike.
    const int deckNumber = PlayerPrefs::GetInt(progression::kChosenDeckKey, progression::kDefaultChosenDeck);
    BattleDeck deck;
    for (size_t slot = 0; slot < deck.cards.size(); ++slot) {
        DeckCardChoice& card = deck.cards[slot];
        card.cardId = PlayerPrefs::GetString(progression::deckSpotKey(deckNumber, static_cast<int>(slot) + 1));
        const progression::Fighter* fighter = progression::findCard(card.cardId);
        if (!fighter || fighter->deck.cardIndex == progression::kNoPlace) return std::nullopt;
        // Searches only the slots before this one, as the card's own id is already in place and
        // would match itself. With two upgrades held, a card in slots 1 and 4 gets 2 and 0;
        // storeDeckAsChosen adds up the slots, so 2 and 2 would come back as four.
        const bool heldBefore = std::any_of(deck.cards.begin(), deck.cards.begin() + static_cast<long>(slot),
                                            [&](const DeckCardChoice& c) { return c.cardId == card.cardId; });
        card.upgrades = heldBefore ? 0 : upgradesHeld(card.cardId);
    }
    return deck;
}

}  // namespace

BattleRecorder::BattleRecorder(platform::Runtime& runtime, ReplayKeeper& keeper) : runtime_(runtime), keeper_(keeper) {
    runtime_.addSystem(this);
}

// The input listener and the background callback both hold a pointer to this object, so both are
// withdrawn before it goes.
BattleRecorder::~BattleRecorder() {
    replay_.reset();
    platform::Input::setListener(nullptr, nullptr);
    if (backgroundListener_ >= 0) platform::Application::removeBackgroundListener(backgroundListener_);
    runtime_.removeSystem(this);
}

// Switching off drops a running recording without handing it to the keeper. Switching on takes
// effect at the next sceneUnloaded, not in the middle of a battle.
void BattleRecorder::setEnabled(bool on) {
    enabled_ = on;
    if (!on) replay_.reset();
}

void BattleRecorder::sceneEnding() {
    // Left before its result: the battle ends in this frame, whose end is not reached.
    if (replay_ && platform::Time::frameCount() != builtInFrame_) {
        // frameEnd will not run for this frame, so it is counted here to keep the length right.
        ++frame_;
        finish(true);
    }
}

// A recording still open here is discarded; one that sceneEnding finished has already gone to the
// keeper.
void BattleRecorder::sceneUnloaded() {
    replay_.reset();
    if (enabled_ && runtime_.activeSceneName() == shell::kBattleArena) begin();
}

void BattleRecorder::begin() {
    auto deck = chosenDeck();
    if (!deck) {
        platform::warn("replay: the battle is not recorded: the chosen deck has an empty slot");
        return;
    }
    Replay replay;
    replay.name =
        "Deck " +
        std::to_string(platform::PlayerPrefs::GetInt(progression::kChosenDeckKey, progression::kDefaultChosenDeck)) +
        " against the computer";
    // The seed alone does not place the generator; captureBattleStart adds how many numbers were
    // drawn from it.
    replay.inputs.seed = platform::Random::seed();
    replay.inputs.deck = *deck;
    // Cards outside the deck are kept too, because the computer's fighters read the same
    // statistics.
    replay.inputs.otherUpgrades = upgradesOutside(*deck);
    replay.inputs.start = captureBattleStart(runtime_);
    replay_ = std::move(replay);
    before_.clear();
    // Notes the objects alive at this point by id; finish hands the list to stateHash with the
    // scene.
    for (const auto& object : runtime_.scene().objects()) before_.push_back(object->id());
    winsBefore_ = platform::PlayerPrefs::GetInt(progression::kWinsKey);
    frame_ = 0;
    // frameEnd still runs for the frame that built the scene; remembering its number keeps it from
    // being counted as a battle frame.
    builtInFrame_ = platform::Time::frameCount();
    platform::Input::setListener(&BattleRecorder::heard, this);
    // Registered once and kept across battles, hence the test on the id. Between recordings the
    // callback finds `replay_` empty and does nothing.
    if (backgroundListener_ < 0)
        backgroundListener_ = platform::Application::addBackgroundListener([this] {
            if (replay_) replay_->inputs.background.push_back(frame_);
        });
}

// Called with the recorder as `self`, since the listener is a plain function pointer. It returns
// false on every path.
bool BattleRecorder::heard(const platform::Input::Injected& event, void* self) {
    auto& recorder = *static_cast<BattleRecorder*>(self);
    if (!recorder.replay_) return false;
    BattleInputs& inputs = recorder.replay_->inputs;
    if (event.kind == platform::Input::Injected::Kind::kWheel) return false;  // the battle reads no wheel
    if (event.kind == platform::Input::Injected::Kind::kKey) {
        inputs.keys.push_back(KeyInput{recorder.frame_, event.key, event.down});
        return false;
    }
    PointerInput p;
    // `frame_` counts the battle frames already finished, so an event heard after 7 of them is
    // stamped 7 and is played back before frame 7, counting from 0.
    p.frame = recorder.frame_;
    p.at = event.position;
    p.move = event.event == platform::Input::PointerEvent::Move;
    p.down = event.event == platform::Input::PointerEvent::Down;
    p.finger = event.isMouse ? 0 : event.fingerId;
    p.mouse = event.isMouse;
    // Of the moves of one pointer within one frame only the last counts; the others are dropped.
    if (p.move && !inputs.pointer.empty()) {
        PointerInput& last = inputs.pointer.back();
        // Only the event directly before is compared, so a press in between keeps both moves and
        // the order is preserved. Moves to A, B and C by one finger in frame 12 leave a single
        // entry at C.
        if (last.move && last.frame == p.frame && last.finger == p.finger && last.mouse == p.mouse) {
            last.at = p.at;
            return false;
        }
    }
    inputs.pointer.push_back(p);
    return false;
}

void BattleRecorder::frameEnd() {
    keeper_.poll();
    if (!replay_ || platform::Time::frameCount() == builtInFrame_) return;  // not a battle frame yet
    // Counted before the result is tested, so the frame that brings the result is part of the
    // length.
    ++frame_;
    if (battleAtResult(runtime_.scene())) finish(false);
}

// Needs a running recording, as it dereferences `replay_`. A moved-from optional still holds a
// value, so the reset is what ends the recording.
void BattleRecorder::finish(bool left) {
    Replay replay = std::move(*replay_);
    replay_.reset();
    replay.date = replayDateOf(platform::Time::now());
    replay.outcome.finished = !left;
    replay.outcome.left = left;
    replay.outcome.frames = frame_;
    // A win shows as a rise in the profile's win counter since begin, the same test the headless
    // battle uses.
    replay.outcome.playerWon = platform::PlayerPrefs::GetInt(progression::kWinsKey) > winsBefore_;
    replay.outcome.playerKills = platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer1Key);
    replay.outcome.computerKills = platform::PlayerPrefs::GetInt(progression::kEnemieKilledPlayer2Key);
    replay.outcome.hash = platform::stateHash(runtime_.scene(), before_);
    keeper_.keep(std::move(replay));
}

}  // namespace app
