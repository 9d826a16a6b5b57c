#pragma once
// The runner's figure on the move: it bobs with its stride while the runner runs, leans back
// while it is stopped after a bump, and glides across to a new lane over a fifth of a second
// instead of jumping (the runner itself changes lane at once; only the figure follows).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace runner {

class MainPlayer;

class RunnerStride : public platform::Component {
public:
    platform::Ref<MainPlayer> player;
    // Strides a second, and how high each one lifts the figure.
    float stridesPerSecond = 2.6f;
    float lift = 0.18f;
    // Fraction of the way to the lane closed each second.
    float glide = 14.0f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float x_ = 0.0f;
    float phase_ = 0.0f;
    float lean_ = 0.0f;
};

}  // namespace runner
