#pragma once
// Keeps a figure's drawing upright: a king turns to face whatever touches it, a missile overhead
// included, and would lie down on its back; the shapes on the listed parts keep the way the king
// faces over the ground and stay standing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace scenes::battle {

class StandUpright final : public platform::Component {
public:
    // The parts that carry the figure's shapes (objects with no children of their own).
    std::vector<platform::Ref<platform::GameObject>> parts;

protected:
    void LateUpdate() override;
};

}  // namespace scenes::battle
