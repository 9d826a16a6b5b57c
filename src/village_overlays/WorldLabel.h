#pragma once
// A line of text that belongs to a point of the village: the name over a selected building, the
// seconds left of a build. It is drawn by the user interface, on the canvas "ItemOverlayCanvas"
// under the windows, at the point where its object shows through the main camera, so it keeps a
// readable size at every zoom. The label on the canvas carries this object's name (a script reads
// it with `text NAME`); it shows while this object is active and goes with it.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"

namespace village_overlays {

class WorldLabel : public platform::Component {
public:
    // Canvas units (1080 of them from the bottom of the screen to its top).
    int fontSize = 36;
    glm::vec4 color{1.0f};
    bool bold = true;
    // Moves the text from the object's screen point, in canvas units (right and up).
    glm::vec2 screenOffset{0.0f};

    void SetText(const std::string& text);
    const std::string& text() const { return _text; }
    // The label on the canvas, or nullptr before the object woke.
    platform::ui::Text* label() const { return _label.get(); }
    // Puts the label at its object's screen point now.
    void Place();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Place(); }
    void OnDestroy() override;

private:
    std::string _text;
    platform::Ref<platform::ui::Text> _label;
};

}  // namespace village_overlays
