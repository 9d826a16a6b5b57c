/*
 * Checks at build time that the missile table fits the fighters, and answers lookups by walking
 * the constant tables from start to end. The pointers handed out point into those tables, so they
 * stay valid for the whole run and must not be deleted.
 */
#include "progression/CardCatalogue.h"

namespace progression {
namespace {
constexpr bool isFighterKey(std::string_view key) {
    for (const Fighter& f : kFighterCatalogue) {
        if (f.key == key) return true;
    }
    return false;
}

// Every missile a king is hurt by names a fighter, and every shooter's missile has its kind.
constexpr bool missilesAgree() {
    for (const MissileKind& m : kMissileKinds) {
        if (!isFighterKey(m.kingDamageFrom)) return false;
    }
    for (const Fighter& f : kFighterCatalogue) {
        // None passes outright because kMissileKinds has no row for it, which is also why
        // missileOf returns null for it.
        bool known = f.look.missile == Missile::None;
        for (const MissileKind& m : kMissileKinds) known = known || m.missile == f.look.missile;
        if (!known) return false;
    }
    return true;
}
static_assert(missilesAgree());
}  // namespace

std::optional<int> cardIndexOf(std::string_view cardId) {
    const Fighter* fighter = findCard(cardId);
    return fighter ? std::optional<int>(fighter->deck.cardIndex) : std::nullopt;
}

const Fighter* findCard(std::string_view cardId) {
    // Only fighters with a card index are searched: "HumanMaster" gives null here, although
    // findBattleCard finds it.
    for (const Fighter* f : kDeckCards) {
        if (f->card.picture == cardId) return f;
    }
    return nullptr;
}

const Fighter* findFighter(std::string_view fighterKey) {
    for (const Fighter& f : kFighterCatalogue) {
        if (f.key == fighterKey) return &f;
    }
    return nullptr;
}

const BattleCard* findBattleCard(std::string_view picture) {
    for (const BattleCard& c : kBattleCards) {
        if (c.picture == picture) return &c;
    }
    return nullptr;
}

const MissileKind* missileOf(Missile missile) {
    for (const MissileKind& m : kMissileKinds) {
        if (m.missile == missile) return &m;
    }
    return nullptr;
}

}  // namespace progression
