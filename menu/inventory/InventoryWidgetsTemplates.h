#pragma once

#include "frame/save/ItemCategory.h"

namespace eng {
class Transform;
}
class MaterialItemWidget;
class UniversalItemSlot;
class UniversalItemWIdget;

// The inventory's widget templates built in code: a pocket item, a scroll kind, an equipment slot.
class InventoryWidgetsTemplates {
public:
    static UniversalItemWIdget* PocketItem(eng::Transform& parent);
    // `withAmount`: the count label and its badge (the inventory's scrolls have them, prices do not).
    static MaterialItemWidget* Scroll(eng::Transform& parent, bool withAmount);
    // An empty slot of `category` showing `emptyIcon` greyed out.
    static UniversalItemSlot* Slot(eng::Transform& parent, ItemCategory category, const char* emptyIcon,
                                   float size);
};
