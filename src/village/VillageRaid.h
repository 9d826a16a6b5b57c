#pragma once
// A raid on an enemy village: the army (sword men and archers), its deployments one tap at a
// time, and the result. A raid is won once every enemy building but the walls has fallen, lost
// once the whole army has fallen, and ends once.
//
// A raid runs on its own, headless as on screen: set it up from a village the game carries, an
// army and (for a replay) a seed, deploy units at points of the ground, and read the result.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "village/Common.h"
#include "village/ItemTable.h"
#include "village/VillageLinks.h"
#include "village/VillageNames.h"

namespace village {

// The two kinds of troop a raid deploys.
enum class RaidUnit { SwordMan = 0, Archer = 1 };

// How many troops of each kind a raid brings.
struct RaidArmy {
    int swordMen = 10;
    int archers = 10;
    friend bool operator==(const RaidArmy&, const RaidArmy&) = default;
};

// How a raid starts: which village, which army, and the seed the random draws start from (none:
// they go on from where the game's generator stands).
struct RaidSetup {
    std::string village{kEnemyVillageId};
    RaidArmy army{};
    std::optional<std::uint64_t> seed{};
};

// How a raid ended, with the troops of each kind sent.
struct RaidResult {
    bool victory = false;
    int swordMenSent = 0;
    int archersSent = 0;
    friend bool operator==(const RaidResult&, const RaidResult&) = default;
};

class VillageRaid;

// Someone who follows the raids from outside the village (the raid recorder, a raid replay).
class RaidObserver {
public:
    virtual ~RaidObserver() = default;
    // A raid begins: the mode is the raid's, nothing is sent yet and the enemy village is not
    // loaded yet. What the observer changes here (the setup's army, the unit chosen, the camera,
    // the random draws) is what the raid starts from.
    virtual void raidBeginning(VillageRaid& raid, RaidSetup& setup) = 0;
};

class VillageRaid {
public:
    // Told of every raid that begins, in any village; nullptr: nobody. The one observer of a run
    // (the recorder, or the replay that plays a recorded start) sets itself here for its life.
    static RaidObserver* observer;

    // Catalogue ids of the two troops.
    static constexpr int kSwordManId = 6704;
    static constexpr int kArcherId = 5492;

    // `mode` is the village's mode, set to ATTACK when a raid is set up.
    VillageRaid(ItemTable& items, const VillageLinks& links, Common::GameMode& mode)
        : items_(items), links_(links), mode_(mode) {}

    // Starts a raid: the village's items replace the table's, the army is the setup's with
    // nothing sent yet, and the overlay's counters are full. False, with nothing changed, when
    // the game carries no village of that id.
    bool setUp(const RaidSetup& setup);
    // Sends one troop of a kind to a point of the ground (a point off the ground lands on its
    // nearest edge), as long as the army has one left; nullptr when none is left.
    BaseItemScript* deploy(RaidUnit unit, glm::vec3 point);

    // Counts an enemy item's fall toward the victory (every item of the raided village does).
    void watchEnemy(BaseItemScript& item);

    // The kind a tap on the ground deploys.
    RaidUnit chosenUnit = RaidUnit::SwordMan;
    // The army of this raid, and of the next one (troops trained at home do not change it).
    const RaidArmy& army() const { return army_; }
    // Troops of a kind sent in this raid, and left to send.
    int sent(RaidUnit unit) const { return unit == RaidUnit::Archer ? archersSent_ : swordMenSent_; }
    int left(RaidUnit unit) const;
    // Troops fallen in this raid.
    int fallen() const { return fallen_; }
    // The seed this raid started from, when it was given one.
    const std::optional<std::uint64_t>& seed() const { return seed_; }
    // The result once the raid has ended (victory or defeat).
    const std::optional<RaidResult>& result() const { return result_; }
    bool ended() const { return result_.has_value(); }
    // The ended raid was a victory.
    bool won() const { return result_ && result_->victory; }
    // The enemy buildings that fell, of those a victory needs (walls and troops do not count), in
    // whole percent rounded down, so that only a village that fell whole reads 100.
    int destroyedPercent() const;

private:
    void onEnemyItemDestroyed();
    void onTroopFallen();
    void end(bool victory);
    void showCounter(RaidUnit unit) const;

    ItemTable& items_;
    const VillageLinks& links_;
    Common::GameMode& mode_;
    RaidArmy army_;
    int swordMenSent_ = 0;
    int archersSent_ = 0;
    int fallen_ = 0;
    std::optional<std::uint64_t> seed_;
    std::optional<RaidResult> result_;
};

}  // namespace village
