#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "frame/save/ItemCategory.h"
#include "frame/save/UniversalItemInPocket.h"
#include "menu/heroes/HeroSelectionPopUp.h"
#include "menu/heroes/HeroTotalDisplayWidget.h"
#include "menu/inventory/AvailableItemsInPocketArea.h"
#include "menu/inventory/ItemUpgradePopUp.h"
#include "menu/inventory/ItemUpgradePopUpType.h"
#include "menu/tabs/MainMenuTabContent.h"

// The hero tab: the selected hero with its slots and totals, the inventory below it, the hero selection
// pop-up and the item pop-up.
class CharacterSelectionTab : public MainMenuTabContent {
public:
    // Builds the tab over the menu's tab area (between the top bar and the tab bar).
    static CharacterSelectionTab* Build(eng::RectTransform& tabArea);

    eng::Ref<HeroTotalDisplayWidget> _heroDisplayWidget;
    eng::Ref<AvailableItemsInPocketArea> _inventoryWidget;
    eng::Ref<HeroSelectionPopUp> _heroSelectionPopUp;
    eng::Ref<ItemUpgradePopUp> _itemUpgradePopUp;

    eng::Event<> OnSelectedHeroModelChanghed;

    void Initialize();
    // Hides the tab, then closes the hero selection pop-up.
    void AnimateTab_Hide() override;
    void LaunchHeroSelectionPopUp();
    void DetectCloseOfPopUp();
    void DetectNewHeroSelected(HeroType heroType);
    void DetectClickOnUniversalItemSlot(UniversalItemSlot* slot);
    void DetectClickOnUniversalItemWidget(UniversalItemWIdget* widget);
    void DetectClickOnScrollWidget(MaterialItemWidget* widget);
    void LaunchPopUp_Universal(ItemCategory category, std::shared_ptr<UniversalItemInPocket> item,
                               ItemUpgradePopUpType type);
    void UpdateInfoAboutInventoryu();
};
