#pragma once
// The card showcase's statistics panel: a fighter's name, health, strike strength and movement
// speed, on the showcase and again on the upgrade screen.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace progression {

class TextUpdater : public platform::Component {
public:
    platform::Ref<platform::ui::Text> name, health, strikeStrenght, mouvementSpeed;
    platform::Ref<platform::ui::Text> nameToUpgrade, healthToUpgrade, strikeStrenghtToUpgrade, mouvementSpeedToUpgrade;

    // Fills both panels for a fighter key; changes nothing when the key has no stored entry.
    void textUpdater(const std::string& CharacterName);
};

}  // namespace progression
