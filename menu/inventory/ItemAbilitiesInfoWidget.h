#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/save/UniversalItemInPocket.h"
#include "menu/inventory/ItemAbilityDisplayWidget.h"

// The ability rows of the item pop-up; their number is the most abilities shown.
class ItemAbilitiesInfoWidget : public eng::Component {
public:
    std::vector<eng::Ref<ItemAbilityDisplayWidget>> _abilitiesWidgets;

    void Initialize(const std::shared_ptr<UniversalItemInPocket>& item);
    void HideAllWidgets();
};
