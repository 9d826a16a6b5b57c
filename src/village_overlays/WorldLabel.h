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
    // A dark see-through plate behind the text, so that it reads over light buildings and the
    // grass alike (made before the text, so a label made later is drawn over it too).
    bool plate = false;
    glm::vec4 plateColor{0.0f, 0.0f, 0.0f, 0.6f};
    // Moves the plate from the text (a shadow's plate sits under the label it shadows).
    glm::vec2 plateShift{0.0f};
    // The plate on the canvas, or nullptr.
    platform::ui::Image* plateImage() const { return _plate.get(); }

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
    void FitPlate();

    std::string _text;
    platform::Ref<platform::ui::Text> _label;
    platform::Ref<platform::ui::Image> _plate;
};

}  // namespace village_overlays
