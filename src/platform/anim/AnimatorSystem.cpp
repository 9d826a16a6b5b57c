/*
 * Steps a runtime's animators by index, so that they can join or leave while the pass runs.
 * Additions then land beyond the counted end, and removals only empty their slot, which keeps the
 * indices steady. The empty slots are dropped after the loop.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/SharedSystem.h"

namespace platform {

std::shared_ptr<AnimatorSystem> AnimatorSystem::of(Runtime& runtime) {
    return SharedSystem<AnimatorSystem>::acquire(runtime);
}

void AnimatorSystem::add(Animator& a) {
    const Ref<Animator> ref(&a);
    // Adding twice keeps one entry, so an animator is not advanced twice a frame.
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimatorSystem::remove(Animator& a) {
    const Ref<Animator> ref(&a);
    auto it = std::find(animators_.begin(), animators_.end(), ref);
    if (it == animators_.end()) return;
    if (running_)
        it->reset();  // compacted after the pass
    else
        animators_.erase(it);
}

void AnimatorSystem::afterUpdate(float dt) {
    running_ = true;
    // Animators that become active during the pass start with the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        // Null when the animator was removed earlier in this pass.
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled()) a->advance(dt);
    }
    running_ = false;
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& r) { return !r; }),
                     animators_.end());
}

}  // namespace platform
