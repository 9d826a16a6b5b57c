#pragma once
// Routes the pointers to the UI: the control under a press takes it, a release over the same
// control clicks it, drags go to the control that began them and drop onto the one under the
// pointer. The pressed control becomes the selected one. Also answers "is the pointer over UI".
//
// Runs right after input is read each frame, before Start and Update.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

class Canvas;
class Graphic;
class RectTransform;

class EventSystem : public Component, public System {
public:
    // The event system in charge (the last one enabled).
    static EventSystem* current();
    // The selected object of the event system in charge (the control tapped last), or nullptr
    // when there is none or no event system.
    static GameObject* currentSelected() {
        EventSystem* events = current();
        return events ? events->currentSelectedGameObject() : nullptr;
    }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);
    // Whether the pointer (a finger id, or -1 for the mouse / primary pointer) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The topmost graphic that catches the pointer at a screen point, or nullptr. The graphics in
    // drawing order are gathered once and kept until the UI changes (an object or component
    // switched on or off, made, destroyed or moved in the tree, a canvas order changed).
    GameObject* raycast(glm::vec2 screenPoint) const;
    // Every visible graphic in drawing order (bottom first): canvases by sorting order, then their
    // trees depth first. The renderer draws in the same order.
    static std::vector<Graphic*> graphicsInDrawOrder(Scene& scene);

    // Distance in pixels a pointer must move before a press turns into a drag.
    float dragThreshold = 10.0f;

    void afterInput() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void pointerDown(PointerEventData& e);
    void pointerMove(PointerEventData& e);
    void pointerUp(PointerEventData& e);
    void updateHover(PointerEventData& e, GameObject* over);

    // A graphic that may catch the pointer, with its rectangle.
    struct HitTarget {
        Graphic* graphic;
        RectTransform* rect;
    };
    // The graphics in drawing order, gathered again when the tree or the canvases changed.
    const std::vector<HitTarget>& hitTargets() const;

    Ref<GameObject> selected_;
    std::map<int, PointerEventData> pointers_;
    mutable std::vector<HitTarget> hitTargets_;
    mutable std::vector<std::pair<const Canvas*, int>> hitCanvases_;  // with their sorting order
    mutable uint64_t hitTreeVersion_ = 0;                             // 0: never gathered
};

// Finds the first component on the object or its parents that handles events of kind H.
template <class H>
H* findHandler(GameObject* start);

}  // namespace platform::ui

#include "platform/core/GameObject.h"

template <class H>
H* platform::ui::findHandler(GameObject* start) {
    for (GameObject* at = start; at;
         at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : at->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = detail::as<H>(c.get())) return h;
        }
    }
    return nullptr;
}
