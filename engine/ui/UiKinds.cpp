#include "engine/ui/UiKinds.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

std::uint32_t UiKinds::Of(const Component& component) {
    // Keyed by the class's type_info object; a class seen under two type_info copies is only
    // worked out twice.
    static std::unordered_map<const std::type_info*, std::uint32_t> cache;
    // A direct-mapped front for the map: a frame asks about a handful of classes thousands of times.
    struct Slot {
        const std::type_info* Type = nullptr;
        std::uint32_t Kinds = 0;
    };
    static Slot slots[64];
    const std::type_info* type = &typeid(component);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63u];
    if (slot.Type == type) return slot.Kinds;
    auto it = cache.find(type);
    if (it != cache.end()) {
        slot = {type, it->second};
        return it->second;
    }
    std::uint32_t kinds = 0;
    if (dynamic_cast<const RectTransform*>(&component)) kinds |= RECT;
    if (dynamic_cast<const Graphic*>(&component)) kinds |= GRAPHIC;
    if (dynamic_cast<const CanvasGroup*>(&component)) kinds |= CANVAS_GROUP;
    if (dynamic_cast<const Canvas*>(&component)) kinds |= CANVAS;
    if (dynamic_cast<const LayoutGroup*>(&component)) kinds |= LAYOUT_GROUP;
    if (dynamic_cast<const LayoutElement*>(&component)) kinds |= LAYOUT_ELEMENT;
    if (dynamic_cast<const ContentSizeFitter*>(&component)) kinds |= SIZE_FITTER;
    if (dynamic_cast<const RectMask*>(&component)) kinds |= MASK;
    cache.emplace(type, kinds);
    slot = {type, kinds};
    return kinds;
}

const RectTransform* UiKinds::AsRect(const Transform* transform) {
    if (!transform || !(Of(*transform) & RECT)) return nullptr;
    return static_cast<const RectTransform*>(transform);
}

}  // namespace eng
