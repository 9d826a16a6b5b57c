#pragma once
// The screen fader: covers the screen with a colour, loads a scene at full cover, then uncovers
// it. Its opacity changes by `speed` per second of game time (0.1 takes ten seconds each way).
// Only one fade runs at a time; asking for another meanwhile writes "Already Fading". The cover
// catches the pointer until the scene is loaded, and lets it through while it clears.
#include <glm/vec4.hpp>

#include <string>

#include "platform/core/Component.h"

namespace platform::ui {

class Image;

class ScreenFader : public Component {
public:
    // Starts a fade that loads sceneName at full cover. Returns false when one is running.
    static bool fade(const std::string& sceneName, glm::vec4 color, float speed);
    // Whether a fade is running.
    static bool fading();

    std::string sceneName;
    glm::vec4 color{1.0f};
    float speed = 1.0f;
    float alpha() const { return alpha_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Ref<Image> cover_;
    float alpha_ = 0.0f;
    bool loaded_ = false;
    bool done_ = false;
};

}  // namespace platform::ui
