#pragma once
// Sits on a fighter's striking limb and reports the limb's contacts to its fighter.
#include "platform/core/Component.h"

namespace battle {

class ArmCollisionDetector final : public platform::Component {
public:
    // The limb touched another object: the fighter it belongs to handles the contact.
    void limbTouched(platform::GameObject& other);

protected:
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace battle
