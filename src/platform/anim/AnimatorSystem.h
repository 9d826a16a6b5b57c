#pragma once
// The animation pass of one runtime: advances every active Animator once a frame after Update,
// routines and timers (afterUpdate), in the order the animators became active.
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace platform {

class Animator;

class AnimatorSystem final : public System {
public:
    explicit AnimatorSystem(Runtime& runtime) : runtime_(runtime) {}
    static std::shared_ptr<AnimatorSystem> of(Runtime& runtime);
    Runtime& runtime() const { return runtime_; }

    void afterUpdate(float dt) override;
    void add(Animator& a);
    void remove(Animator& a);

private:
    Runtime& runtime_;
    std::vector<Ref<Animator>> animators_;
    bool running_ = false;
};

}  // namespace platform
