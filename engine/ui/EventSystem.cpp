/*
 * Turns the frame's pointer events into calls on UI handlers. Process replays the events in order;
 * PointerDown, PointerMove and PointerUp share one PointerEventData per pointer id in _pointers,
 * created by the down and erased by the up, so moves and ups without a down are ignored. Raycast
 * finds the topmost graphic under the point, HandlerObject climbs from it to the nearest object
 * with the wanted handler, and Execute calls that handler. The press and drag targets are fixed at
 * the down, so later events reach them even when the pointer has left.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Graphics of a canvas in drawing order; nested canvases that sort on their own are left out.
void Collect(GameObject& object, std::vector<Graphic*>& out, bool root) {
    if (!object.ActiveSelf()) return;
    // The starting canvas may itself override sorting, so the test applies only below it.
    if (!root) {
        if (auto* canvas = object.GetComponent<Canvas>();
            canvas && canvas->IsEnabled() && canvas->OverrideSorting)
            return;
    }
    // An object's own graphics come before its children's, and so lie beneath them.
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->IsEnabled()) out.push_back(g);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out, false);
}

bool Hits(const Graphic& graphic, const Canvas& canvas, glm::vec2 screen) {
    const RectTransform& rect = graphic.GetRectTransform();
    if (canvas.RenderMode == CanvasRenderMode::ScreenSpaceOverlay) return graphic.Raycast(screen);
    Camera* camera = Camera::Main();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    // Two points on the ray are converted and subtracted, which gives a local direction that
    // includes the rectangle's rotation and scale.
    const glm::vec3 origin = rect.InverseTransformPoint(ray.Origin);
    const glm::vec3 through = rect.InverseTransformPoint(ray.Origin + ray.Direction);
    const glm::vec3 dir = through - origin;
    if (std::abs(dir.z) < 1e-9f) return false;
    // The rectangle lies in local z = 0. With origin.z = -10 and dir.z = 2, t is 5; a negative t
    // means the plane is behind the ray's start.
    const float t = -origin.z / dir.z;
    if (t < 0.0f) return false;
    const glm::vec3 p = origin + dir * t;
    const glm::vec4 r = rect.GetRect();
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

template <typename T>
T* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->IsDestroyRequested() || !c->IsActiveAndEnabled()) continue;
            if (auto* handler = ComponentTypes::As<T>(c.get(), c->TypeId())) return handler;
        }
    }
    return nullptr;
}

template <typename T>
GameObject* HandlerObject(GameObject* start) {
    T* handler = FindHandler<T>(start);
    return handler ? &dynamic_cast<Component*>(handler)->GetGameObject() : nullptr;
}

template <typename T, typename F>
void Execute(GameObject* target, F&& call) {
    if (!target) return;
    for (const auto& c : target->Components()) {
        if (c->IsDestroyRequested() || !c->IsActiveAndEnabled()) continue;
        if (auto* handler = ComponentTypes::As<T>(c.get(), c->TypeId())) {
            try {
                call(*handler);
            } catch (const std::exception& e) {
                Log::Exception(std::string("Exception in a pointer handler: ") + e.what());
            }
            // Only the first enabled handler on the object is called. Leaving here also avoids
            // going on through a component list the handler may have changed.
            return;
        }
    }
}

}  // namespace

EventSystem& EventSystem::Instance() {
    return Application::System<EventSystem>();
}

void EventSystem::Reset() {
    _pointers.clear();
}

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) const {
    auto roots = Canvas::DrawRoots();
    // Both loops run backwards through drawing order, so what was drawn last, on top, is hit
    // first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas& canvas = **it;
        std::vector<Graphic*> graphics;
        Collect(canvas.GetGameObject(), graphics, true);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic& graphic = **g;
            if (!graphic.RaycastTarget || !graphic.IsActiveAndEnabled()) continue;
            if (!CanvasGroup::AllowsRaycasts(graphic.GetGameObject())) continue;
            if (Hits(graphic, canvas, screenPoint) && RectMask::IsVisibleAt(graphic, canvas, screenPoint))
                return &graphic;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : _pointers) {
        if ((pointerId < 0 || id == pointerId) && data.PointerEnter) return true;
    }
    // Ids of 0 and below fall back on the mouse position, since a pointer that is not pressed has
    // no entry recording what it is over.
    if (pointerId <= 0) return Raycast(glm::vec2(Input::MousePosition())) != nullptr;
    return false;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    PointerEventData& data = _pointers[pointerId];
    data = PointerEventData{};
    data.PointerId = pointerId;
    data.Position = data.PressPosition = position;
    Graphic* hit = Raycast(position);
    GameObject* over = hit ? &hit->GetGameObject() : nullptr;
    data.PointerEnter = over;
    GameObject* press = HandlerObject<IPointerDownHandler>(over);
    GameObject* click = HandlerObject<IPointerClickHandler>(over);
    // An object that takes clicks but no downs still becomes the press target, which PointerUp
    // compares against.
    data.PointerPress = press ? press : click;
    data.EligibleForClick = true;
    data.ClickCount = 1;
    data.PointerDrag = HandlerObject<IDragHandler>(over);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData& data = it->second;
    data.Delta = position - data.Position;
    data.Position = position;
    Graphic* hit = Raycast(position);
    data.PointerEnter = hit ? &hit->GetGameObject() : nullptr;
    GameObject* drag = data.PointerDrag.Get();
    if (!drag) return;
    // The distance is measured from the press point, not the last move, so many small moves in one
    // direction add up to a drag.
    if (!data.Dragging && glm::length(position - data.PressPosition) >= DragThreshold) {
        data.Dragging = true;
        // A drag handled elsewhere ends the press's chance of a click.
        if (data.PointerPress.Get() != drag) data.EligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (data.Dragging && data.Delta != glm::vec2(0.0f)) {
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    // A copy is taken so that the entry can be erased before the handlers run, while they still
    // get the full press data.
    PointerEventData data = it->second;
    _pointers.erase(it);
    data.Delta = position - data.Position;
    data.Position = position;
    Graphic* hit = Raycast(position);
    GameObject* over = hit ? &hit->GetGameObject() : nullptr;
    data.PointerEnter = over;
    GameObject* press = data.PointerPress.Get();
    // The up goes to the pressed object wherever the release lands, so a Button can clear its held
    // state.
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = HandlerObject<IPointerClickHandler>(over);
    // A click needs the release over the same object as the press: down on A and up on B gives A
    // an up and no click.
    if (press && click == press && data.EligibleForClick) {
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.Dragging) {
        if (GameObject* drag = data.PointerDrag.Get()) {
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
    }
}

void EventSystem::Process() {
    // Handlers may destroy objects or start loads; the copy keeps the frame's list stable.
    const std::vector<PointerEvent> events = Input::PointerEvents();
    // A down and an up in one frame can still make a click, because the down's entry exists when
    // the up is handled.
    for (const PointerEvent& e : events) {
        switch (e.Type) {
            case PointerEvent::Kind::Down:
                PointerDown(e.PointerId, e.Position);
                break;
            case PointerEvent::Kind::Move:
                PointerMove(e.PointerId, e.Position);
                break;
            case PointerEvent::Kind::Up:
                PointerUp(e.PointerId, e.Position);
                break;
        }
    }
}

}  // namespace eng
