#pragma once
// The player's gold on a label: it follows the stored "gold" and counts up (or down) to a new
// amount one unit a frame, so a prize or a reward is seen arriving.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ValuePanel.h"

namespace progression {

class GoldCounter : public platform::Component {
public:
    // The label it drives.
    platform::Ref<platform::ui::ValuePanel> panel;

protected:
    void Start() override;
    void Update() override;

private:
    int shown_ = 0;
    bool known_ = false;
};

}  // namespace progression
