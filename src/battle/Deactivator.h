#pragma once
// Effects that go away by themselves: a Deactivator hides its object 1 s after the object first
// starts (and at once whenever it is shown again after that); a Destructor destroys it instead.
#include "platform/core/Component.h"

namespace battle {

class Deactivator : public platform::Component {
protected:
    void Start() override;
    void Update() override;
    // What happens once the second has passed.
    virtual void expire();
    bool trigger = false;

private:
    platform::Routine armAfterOneSecond();
};

class Destructor final : public Deactivator {
protected:
    void expire() override;
};

}  // namespace battle
