#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/ItemCategory.h"
#include "frame/save/UniversalItemInPocket.h"
#include "frame/widgets/BasicButton.h"

// One item in the pockets: its icon on its rarity's colour.
class UniversalItemWIdget : public eng::Component {
public:
    eng::Ref<eng::Image> _itemIcon;
    eng::Ref<eng::Image> _background;
    eng::Ref<BasicButton> _widgetButton;
    eng::Ref<eng::Label> _levelLabel;  // optional: the stored level

    eng::Event<> OnWidgetClicked;

    // Shows `record` (the pocket record itself); without item or rarity data the widget stays as made.
    void Initialize(std::shared_ptr<UniversalItemInPocket> record);
    void DetectClickOnWidget() { OnWidgetClicked.Invoke(); }

    ::ItemCategory ItemCategory() const { return _itemCategory; }
    const std::shared_ptr<UniversalItemInPocket>& WidgetData() const { return _widgetData; }

private:
    ::ItemCategory _itemCategory = ::ItemCategory::Weapon;
    std::shared_ptr<UniversalItemInPocket> _widgetData;
};
