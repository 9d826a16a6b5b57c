#pragma once
// The village scene's starter: when its object is created it loads the two catalogues, which
// must be filled before the first item is added to the village.
#include "platform/core/Component.h"

class Main : public platform::Component {
protected:
    // Loads the item and the sprite catalogues.
    void Awake() override;
};
