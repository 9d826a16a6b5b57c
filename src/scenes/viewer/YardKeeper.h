#pragma once
// Keeps the fighter yard going: when a lane walker has no health left it falls, and a little
// later the lane's pair is sent again from the start; it also writes the name of the fighter the
// viewer shows.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace battle {
class WalkingOrc;
}

namespace scenes {

class YardKeeper : public platform::Component {
public:
    // Sends one lane's pair (the builder's own function); the old pair is taken away first.
    struct Lane {
        std::vector<platform::Ref<platform::GameObject>> walkers;
        std::function<std::vector<platform::Ref<platform::GameObject>>()> send;
        float downFor = 0.0f;
    };
    std::vector<Lane> lanes;
    // Seconds a fallen pair lies before the lane is sent again.
    float restSeconds = 3.0f;

    platform::Ref<::battle::WalkingOrc> viewer;
    platform::Ref<platform::ui::Text> fighterName;
    // The names of the viewer's fighters, in its order.
    std::vector<std::string> names;

protected:
    void Update() override;
};

}  // namespace scenes
