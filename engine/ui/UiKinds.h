#pragma once

#include <cstdint>

namespace eng {

class Component;
class GameObject;
class Transform;
class RectTransform;

/// Which UI roles a component's class plays, found once per class: the UI passes visit every
/// object each frame, and asking dynamic_cast of every component there costs more than the
/// drawing itself.
class UiKinds {
public:
    enum Kind : std::uint32_t {
        RECT = 1u << 0,
        GRAPHIC = 1u << 1,
        CANVAS_GROUP = 1u << 2,
        CANVAS = 1u << 3,
        LAYOUT_GROUP = 1u << 4,
        LAYOUT_ELEMENT = 1u << 5,
        SIZE_FITTER = 1u << 6,
        MASK = 1u << 7,
    };
    /// The roles of `component`'s class (a mask of Kind).
    static std::uint32_t Of(const Component& component);
    /// The first live component of `object` with role `kind` (null when none), as T.
    template <typename T>
    static T* First(const GameObject& object, Kind kind);
    /// `transform` as a rect transform, or null.
    static const RectTransform* AsRect(const Transform* transform);
};

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {

template <typename T>
T* UiKinds::First(const GameObject& object, Kind kind) {
    for (const auto& c : object.Components()) {
        if ((Of(*c) & kind) && !c->IsDestroyRequested()) return static_cast<T*>(c.get());
    }
    return nullptr;
}

}  // namespace eng
