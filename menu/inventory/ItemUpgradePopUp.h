/*
 * Declares the item pop-up as a set of widget references, filled in by ItemUpgradePopUpTemplate,
 * and a set of events for its owner. The owner subscribes to the events, then calls
 * InitializeVisualsForItem_Universal for each item to show. The other Initialize methods are its
 * steps and do not check the whole item themselves.
 */
#pragma once

#include <memory>

#include "combat/items/ItemStatData.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/save/RarityType.h"
#include "frame/save/ScrollPrice.h"
#include "frame/save/UniversalItemInPocket.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUp.h"
#include "menu/inventory/CurrencyRequiredForUpgradeWidget.h"
#include "menu/inventory/ItemAbilitiesInfoWidget.h"
#include "menu/inventory/ItemUpgradePopUpType.h"
#include "menu/inventory/RequiredScrollWidget.h"

// The pop-up of one owned item: rarity, level, stat, abilities and the next upgrade's price, with upgrade and
// equip (for a pocket item) or remove (for an equipped item).
class ItemUpgradePopUp : public PopUp {
public:
    eng::Ref<eng::Label> _rarityLabel;
    eng::Ref<eng::Image> _rarityImage;
    eng::Ref<eng::Label> _itemLevel_fullText;
    // The bare level number on the card's pin; the full text above also carries the cap.
    eng::Ref<eng::Label> _itemLevel_pinText;
    eng::Ref<eng::Image> _levelPinBackground;
    eng::Ref<eng::Image> _itemIcon;
    eng::Ref<eng::Image> _itemBackground;
    eng::Ref<eng::Image> _itemBackgroundFrame;
    // Frame, shine and level pin take the rarity's additional colour, while the background and the
    // ribbon take its main one.
    eng::Ref<eng::Image> _itemBackgroundShine;
    eng::Ref<eng::Image> _statsBackground;
    eng::Ref<eng::Image> _statsIcon;
    eng::Ref<eng::Label> _statValue;
    eng::Ref<RequiredScrollWidget> _requiredScrollWidget;
    eng::Ref<CurrencyRequiredForUpgradeWidget> _requiredCurrencyWidget;
    eng::Ref<ItemAbilitiesInfoWidget> _abilitiesWidget;
    eng::Ref<eng::Label> _itemName;
    eng::Ref<eng::Label> _itemDescription;
    // Two buttons for one action: at most one is visible, chosen by SpecifyButtonsLayout.
    eng::Ref<BasicButton> _priceButton_Active;
    eng::Ref<BasicButton> _priceButton_Passive;
    eng::Ref<BasicButton> _removeItemButton;
    eng::Ref<BasicButton> _equipButton;

    // These carry no arguments, so a listener has to know by itself which item is shown.
    eng::Event<> OnUpgradeClick;
    eng::Event<> OnRemoveItemClicked;
    eng::Event<> TriggerCloseButtonClick;
    eng::Event<> OnEquipClicked;

    void InitializeVisualsForItem_Universal(const std::shared_ptr<UniversalItemInPocket>& item,
                                            ItemUpgradePopUpType type);
    void InitializeRarity(RarityType rarity);
    void InitializeItemStat(const std::shared_ptr<ItemStatData>& stat);
    void InitializeRequiredScrollWidget(const std::shared_ptr<ScrollPrice>& price);
    void InitializeCurrencyPrice(const std::shared_ptr<CurrencyPrice>& price);
    // `isLastLevel` overrides both prices and forces the passive upgrade button.
    void SpecifyButtonsLayout(ItemUpgradePopUpType type, const std::shared_ptr<CurrencyPrice>& currencyPrice,
                              const std::shared_ptr<ScrollPrice>& scrollPrice, bool isLastLevel);
    void InitializeButtons();

    void DetectClickOnUpgradeButton();
    void DetectEquipClicked();
    void DetectRemoveItemClick();
    void TriggerClickOnCloseButton();
    void DetectClickOnPassiveButton();
};
