/*
 * Turns the frame's touches, or the mouse when there are none, into handler calls on UI objects.
 * One PointerEventData per pointer id lives in pointers_, and each press, move or release raycasts
 * its position, then climbs from the object hit to the nearest enabled handler. A press records
 * which objects took it and may be dragged; later moves and the release work from that record, not
 * only from what lies under the pointer. Raycasts share a cached list of graphics that is checked
 * against the tree version and the canvases before use.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Scene.h"
#include "platform/core/TreeVersion.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform::ui {
namespace {
EventSystem* currentSystem = nullptr;
constexpr int kMousePointer = -1;

// Passes null through, so the result of findHandler can be cross-cast to Component and handed here
// unchecked. The handler interfaces do not derive from Component, hence the dynamic_cast at the
// callers.
GameObject* objectOf(Component* c) { return c ? &c->gameObject() : nullptr; }

// Appends an object's graphics before its children's, so children draw over their parent and later
// siblings over earlier ones. An inactive object drops its whole subtree; a disabled graphic drops
// only itself.
void collect(GameObject& obj, std::vector<Graphic*>& out) {
    if (!obj.activeInHierarchy()) return;
    for (Graphic* g : obj.getComponents<Graphic>()) {
        if (g->visible()) out.push_back(g);
    }
    for (Transform* child : obj.transform().children()) {
        if (child->gameObject().getComponent<Canvas>()) continue;  // nested canvases sort on their own
        collect(child->gameObject(), out);
    }
}
}  // namespace

EventSystem* EventSystem::current() { return currentSystem; }

void EventSystem::OnEnable() {
    currentSystem = this;
    scene().runtime().addSystem(this);
}

void EventSystem::OnDisable() {
    scene().runtime().removeSystem(this);
    // A system enabled later may already be in charge, and disabling this one must not remove it.
    if (currentSystem == this) currentSystem = nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    if (old) {
        for (const auto& c : old->components()) {
            if (auto* h = dynamic_cast<IDeselectHandler*>(c.get())) h->OnDeselect();
        }
    }
    // OnDeselect has run with the old object still selected; OnSelect runs with the new one
    // already in place. Both reach only the object's own components, not its parents.
    selected_ = object;
    if (object) {
        for (const auto& c : object->components()) {
            if (auto* h = dynamic_cast<ISelectHandler*>(c.get())) h->OnSelect();
        }
    }
}

std::vector<Graphic*> EventSystem::graphicsInDrawOrder(Scene& scene) {
    std::vector<Graphic*> out;
    for (Canvas* c : Canvas::activeInDrawOrder()) {
        // The canvas list spans scenes, so those of other scenes are filtered out here.
        if (&c->scene() == &scene && c->isActiveAndEnabled()) collect(c->gameObject(), out);
    }
    return out;
}

// The cache holds raw pointers, so it relies on the tree version changing whenever an object or
// component goes away. With canvases A (order 0) and B (order 5) cached, setting A to 10 makes the
// list B, A; the first pair differs and everything is gathered again.
const std::vector<EventSystem::HitTarget>& EventSystem::hitTargets() const {
    // A canvas's sorting order is a plain field: the canvases are compared with the last ones.
    const std::vector<Canvas*> canvases = Canvas::activeInDrawOrder();
    bool same = hitTreeVersion_ == TreeVersion::current() && canvases.size() == hitCanvases_.size();
    for (size_t i = 0; same && i < canvases.size(); ++i) {
        same = hitCanvases_[i].first == canvases[i] && hitCanvases_[i].second == canvases[i]->sortingOrder;
    }
    if (same) return hitTargets_;
    hitCanvases_.clear();
    for (const Canvas* c : canvases) hitCanvases_.emplace_back(c, c->sortingOrder);
    hitTargets_.clear();
    for (Graphic* g : graphicsInDrawOrder(scene())) hitTargets_.push_back({g, g->rectTransform()});
    hitTreeVersion_ = TreeVersion::current();
    return hitTargets_;
}

GameObject* EventSystem::raycast(glm::vec2 screenPoint) const {
    const std::vector<HitTarget>& targets = hitTargets();
    // Walks backwards because the graphic drawn last is on top. The raycastTarget flag and the
    // rectangle are read on every call, so changing them needs no new gathering.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget) continue;
        RectTransform* rt = it->rect;
        if (!rt || !rt->screenRect().contains(screenPoint)) continue;
        // Content scrolled out of its scroll view cannot be touched.
        if (const ScrollRect* s = ScrollRect::clipping(g->gameObject()); s && !s->clipRect().contains(screenPoint))
            continue;
        return &g->gameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    glm::vec2 at = Input::mousePosition();
    if (pointerId >= 0) {
        bool found = false;
        for (const Touch& t : Input::touches()) {
            if (t.fingerId == pointerId) {
                at = t.position;
                found = true;
            }
        }
        // A finger that is not among the current touches is over nothing; falling through would
        // test the mouse position instead.
        if (!found) return false;
    }
    return raycast(at) != nullptr;
}

void EventSystem::afterInput() {
    // Touches when there are any, else the mouse.
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            PointerEventData& e = pointers_[t.fingerId];
            e.pointerId = t.fingerId;
            e.delta = t.position - e.position;
            e.position = t.position;
            switch (t.phase) {
                case TouchPhase::Began:
                    pointerDown(e);
                    break;
                case TouchPhase::Moved:
                    pointerMove(e);
                    break;
                case TouchPhase::Stationary:
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    pointerUp(e);
                    // The reference e points into this map entry, so the erase must come after
                    // pointerUp and e must not be used afterwards. A reused finger id then starts
                    // with a blank record.
                    pointers_.erase(t.fingerId);
                    break;
            }
        }
        return;
    }
    PointerEventData& e = pointers_[kMousePointer];
    e.pointerId = kMousePointer;
    const glm::vec2 pos = Input::mousePosition();
    e.delta = pos - e.position;
    e.position = pos;
    if (Input::getMouseButtonDown(0))
        pointerDown(e);
    else if (Input::getMouseButtonUp(0))
        pointerUp(e);
    else if (e.delta != glm::vec2(0.0f))
        pointerMove(e);
}

void EventSystem::updateHover(PointerEventData& e, GameObject* over) {
    GameObject* old = e.pointerEnter.get();
    IPointerExitHandler* oldH = findHandler<IPointerExitHandler>(old);
    IPointerEnterHandler* newH = findHandler<IPointerEnterHandler>(over);
    // Set before the callbacks, so OnPointerExit already sees the new object in the event.
    e.pointerEnter = over;
    if (static_cast<void*>(oldH) == static_cast<void*>(newH)) return;
    if (oldH) oldH->OnPointerExit(e);
    if (newH) newH->OnPointerEnter(e);
}

void EventSystem::pointerDown(PointerEventData& e) {
    GameObject* hit = raycast(e.position);
    updateHover(e, hit);
    e.pressPosition = e.position;
    e.dragging = false;
    e.used = false;

    IPointerDownHandler* down = findHandler<IPointerDownHandler>(hit);
    IPointerClickHandler* click = findHandler<IPointerClickHandler>(hit);
    GameObject* pressObj = objectOf(dynamic_cast<Component*>(down));
    // A control that handles clicks but not presses still counts as pressed, or pointerUp could
    // never click it.
    if (!pressObj) pressObj = objectOf(dynamic_cast<Component*>(click));
    // Pressing something other than the selected control takes the selection away from it.
    if (pressObj != selected_.get()) SetSelectedGameObject(nullptr);
    e.pointerPress = pressObj;
    // A pressed control selects itself (Selectable::OnPointerDown).
    if (down) down->OnPointerDown(e);
    IDragHandler* drag = findHandler<IDragHandler>(hit);
    IBeginDragHandler* begin = findHandler<IBeginDragHandler>(hit);
    GameObject* dragObj = objectOf(dynamic_cast<Component*>(begin));
    // The drag object is found separately from the pressed one: pressing a button inside a
    // draggable panel can give the press to the button and the drag to the panel. A control with
    // only IDragHandler, such as Joystick, also qualifies.
    if (!dragObj) dragObj = objectOf(dynamic_cast<Component*>(drag));
    e.pointerDrag = dragObj;
}

void EventSystem::pointerMove(PointerEventData& e) {
    GameObject* over = raycast(e.position);
    updateHover(e, over);
    GameObject* dragObj = e.pointerDrag.get();
    if (!dragObj) return;
    if (!e.dragging) {
        // Measured from the press, not the last frame, so slow movement adds up. With the
        // threshold at 10, a press at (100, 100) moved to (106, 100) is 6 away and waits; at (112,
        // 100) it is 12 away, and OnBeginDrag and OnDrag both run in this call.
        if (glm::length(e.position - e.pressPosition) < dragThreshold) return;
        e.dragging = true;
        if (auto* h = findHandler<IBeginDragHandler>(dragObj)) h->OnBeginDrag(e);
    }
    if (auto* h = findHandler<IDragHandler>(dragObj)) h->OnDrag(e);
}

void EventSystem::pointerUp(PointerEventData& e) {
    GameObject* over = raycast(e.position);
    if (e.dragging && e.pointerDrag) {
        // A release does not go through pointerMove, so this last OnDrag delivers the final
        // position before the drag ends.
        if (auto* h = findHandler<IDragHandler>(e.pointerDrag.get())) h->OnDrag(e);
    }
    GameObject* pressObj = e.pointerPress.get();
    if (pressObj) {
        if (auto* h = findHandler<IPointerUpHandler>(pressObj)) h->OnPointerUp(e);
        // A click needs the release over the control that took the press (and no drag).
        IPointerClickHandler* click = findHandler<IPointerClickHandler>(over);
        if (click && objectOf(dynamic_cast<Component*>(click)) == pressObj && !e.dragging) click->OnPointerClick(e);
    }
    if (e.dragging) {
        // The drop comes before OnEndDrag, so the target acts while the source is still in its
        // drag. Both need pointerDrag, which is why the record is cleared only below.
        if (auto* drop = findHandler<IDropHandler>(over)) drop->OnDrop(e);
        if (auto* h = findHandler<IEndDragHandler>(e.pointerDrag.get())) h->OnEndDrag(e);
    }
    e.pointerPress.reset();
    e.pointerDrag.reset();
    e.dragging = false;
    // A lifted finger is over nothing, while the mouse still rests on what it was released over.
    updateHover(e, Input::touchCount() > 0 ? nullptr : over);
}

}  // namespace platform::ui
