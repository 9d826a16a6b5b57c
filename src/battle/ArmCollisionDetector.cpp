/*
 * Treats solid and trigger contacts of a limb alike and passes the touched object to whichever
 * unit owns the limb.
 */
#include "battle/ArmCollisionDetector.h"

#include "battle/CharacterManager.h"
#include "battle/KingManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace battle {

void ArmCollisionDetector::limbTouched(platform::GameObject& other) {
    // A fighter is looked for first, so a king above the limb is asked just when no
    // CharacterManager is found; with neither, the contact is dropped.
    if (auto* fighter = gameObject().getComponentInParent<CharacterManager>())
        fighter->ACollisionDetected(other);
    else if (auto* king = gameObject().getComponentInParent<KingManager>())
        king->limbTouched(other);
}

void ArmCollisionDetector::OnCollisionEnter(const platform::Collision& collision) {
    if (platform::GameObject* other = collision.gameObject()) limbTouched(*other);
}

void ArmCollisionDetector::OnTriggerEnter(platform::Collider& other) { limbTouched(other.gameObject()); }

}  // namespace battle
