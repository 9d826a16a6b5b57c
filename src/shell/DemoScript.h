#pragma once
// A button that fades the screen to a colour (one second) and loads a scene.
#include <glm/vec4.hpp>
#include <string>

#include "platform/core/Component.h"

namespace shell {

class DemoScript : public platform::Component {
public:
    std::string scene;
    glm::vec4 loadToColor{1.0f, 1.0f, 1.0f, 1.0f};
    void goFade();
};

}  // namespace shell
