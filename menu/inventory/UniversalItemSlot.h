#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/ItemCategory.h"
#include "frame/save/UniversalItemInPocket.h"
#include "frame/widgets/BasicButton.h"

// One equipment slot of the hero: the equipped record on its rarity's colour, or the empty look.
class UniversalItemSlot : public eng::Component {
public:
    eng::Ref<eng::GameObject> _slotIcon_Default;
    eng::Ref<eng::GameObject> _slotBackground_Default;
    eng::Ref<eng::Image> _slotIcon_Correct;
    eng::Ref<eng::Image> _slotBackground_Correct;
    eng::Ref<BasicButton> _thisSlotButton;
    eng::Ref<eng::GameObject> _levelPin;  // optional: the badge with the stored level of a filled slot
    eng::Ref<eng::Label> _levelLabel;     // optional: its text

    eng::Event<> OnWidgetClicked;

    void Initialize(std::shared_ptr<UniversalItemInPocket> record);

    // The equipped record itself, null for an empty slot.
    const std::shared_ptr<UniversalItemInPocket>& SlotData() const { return _itemData; }
    ::ItemCategory ItemCategory() const { return _itemCategory; }
    void SetItemCategory(::ItemCategory category) { _itemCategory = category; }

private:
    void ShowDefault();

    std::shared_ptr<UniversalItemInPocket> _itemData;
    ::ItemCategory _itemCategory = ::ItemCategory::Weapon;
};
