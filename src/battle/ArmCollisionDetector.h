#pragma once
// Sits on the striking limb of a fighter or of a king and reports the limb's contacts to the one
// it belongs to.
#include "platform/core/Component.h"

namespace battle {

class ArmCollisionDetector final : public platform::Component {
public:
    // The limb touched another object: the fighter it belongs to handles the contact, or else the
    // king (who ignores his own parts).
    void limbTouched(platform::GameObject& other);

protected:
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace battle
