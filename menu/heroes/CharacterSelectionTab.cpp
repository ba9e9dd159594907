/*
 * Links the hero display and the inventory with the two pop-ups: clicks on the widgets open a
 * pop-up, and changes made there redraw the widgets. Initialize has to run before clicks can
 * arrive, since it adds the widget listeners; those of the pop-ups are added at each opening. A
 * new hero also raises OnSelectedHeroModelChanghed for listeners outside the tab. The display and
 * the inventory are tested separately, so one works without the other.
 */
#include "menu/heroes/CharacterSelectionTab.h"

#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/di/Container.h"
#include "frame/logging/CustomLogger.h"
#include "frame/startup/ProjectContext.h"
#include "menu/heroes/CharacterSelectionTabTemplate.h"
#include "menu/inventory/BootsUpgradePopUpRoute_Universal.h"

// Without a project context `areas` stays null and the tab is built all the same. The template
// returns a reference, so the caller gets a pointer that is never null and that it doesn't own.
CharacterSelectionTab* CharacterSelectionTab::Build(eng::RectTransform& tabArea) {
    // The hero lock texts name areas; the application binds their configuration.
    std::shared_ptr<GameAreaConfigContainer> areas =
        ProjectContext::Exists() ? ProjectContext::Current().TryResolve<GameAreaConfigContainer>() : nullptr;
    return &CharacterSelectionTabTemplate::Build(tabArea, std::move(areas));
}

void CharacterSelectionTab::Initialize() {
    if (_heroDisplayWidget) {
        // Clearing before adding keeps one listener per event when Initialize runs again;
        // otherwise one click would be handled twice.
        _heroDisplayWidget->TriggerHeroSelection.RemoveAllListeners();
        _heroDisplayWidget->TriggerHeroSelection.AddListener(
            eng::Delegate<>(this, &CharacterSelectionTab::LaunchHeroSelectionPopUp));
        _heroDisplayWidget->OnItemSlotClicked.RemoveAllListeners();
        _heroDisplayWidget->OnItemSlotClicked.AddListener(
            eng::Delegate<UniversalItemSlot*>(this, &CharacterSelectionTab::DetectClickOnUniversalItemSlot));
    }
    if (_inventoryWidget) {
        _inventoryWidget->OnScrollClicked.RemoveAllListeners();
        _inventoryWidget->OnScrollClicked.AddListener(
            eng::Delegate<MaterialItemWidget*>(this, &CharacterSelectionTab::DetectClickOnScrollWidget));
        _inventoryWidget->OnItemInPocketClicked_Universal.RemoveAllListeners();
        _inventoryWidget->OnItemInPocketClicked_Universal.AddListener(eng::Delegate<UniversalItemWIdget*>(
            this, &CharacterSelectionTab::DetectClickOnUniversalItemWidget));
    }
    // Filled after the listeners are in place, so the slots and items drawn here can answer clicks
    // at once.
    if (_heroDisplayWidget) _heroDisplayWidget->DisplayActualInfoAboutPlayerHero();
    if (_inventoryWidget) {
        _inventoryWidget->CreateAllItemsInPockets();
        _inventoryWidget->CreateAllScrolls();
    }
}

void CharacterSelectionTab::AnimateTab_Hide() {
    MainMenuTabContent::AnimateTab_Hide();
    if (_heroSelectionPopUp) _heroSelectionPopUp->GetGameObject().SetActive(false);
}

void CharacterSelectionTab::LaunchHeroSelectionPopUp() {
    if (!_heroSelectionPopUp) return;
    // Runs at every opening, so the old listeners are cleared or they would pile up with each
    // visit to the pop-up.
    _heroSelectionPopUp->OnReturnButtonPressed.RemoveAllListeners();
    _heroSelectionPopUp->OnReturnButtonPressed.AddListener(
        eng::Delegate<>(this, &CharacterSelectionTab::DetectCloseOfPopUp));
    _heroSelectionPopUp->OnNewHeroTypeSelected.RemoveAllListeners();
    _heroSelectionPopUp->OnNewHeroTypeSelected.AddListener(
        eng::Delegate<HeroType>(this, &CharacterSelectionTab::DetectNewHeroSelected));
    // Shown and hidden at once, without the pop-up animations.
    _heroSelectionPopUp->GetGameObject().SetActive(true);
    _heroSelectionPopUp->Initialize();
}

void CharacterSelectionTab::DetectCloseOfPopUp() {
    if (_heroSelectionPopUp) _heroSelectionPopUp->GetGameObject().SetActive(false);
}

void CharacterSelectionTab::DetectNewHeroSelected(HeroType /*heroType*/) {
    // The hero type passed in isn't used: the display looks up the current hero itself, so the
    // choice must be stored before this event fires.
    if (_heroDisplayWidget) _heroDisplayWidget->DisplayActualInfoAboutPlayerHero();
    // The menu's controller listens to this and runs PlayerSkinsHandler::Init again.
    OnSelectedHeroModelChanghed.Invoke();
}

void CharacterSelectionTab::DetectClickOnUniversalItemSlot(UniversalItemSlot* slot) {
    // A null slot and a slot without an item both end here, so LaunchPopUp_Universal gets an item
    // whenever it is called from a click.
    if (slot == nullptr || !slot->SlotData()) {
        CustomLogger::LogUI("CLICK ON EMPTY UNIVERSAL-ITEM-SLOT");
        return;
    }
    // The last argument tells the pop-up where the item was clicked: SlotDisplay for the hero's
    // slots, ItemFromPocket for the inventory.
    LaunchPopUp_Universal(slot->ItemCategory(), slot->SlotData(), ItemUpgradePopUpType::SlotDisplay);
}

void CharacterSelectionTab::DetectClickOnUniversalItemWidget(UniversalItemWIdget* widget) {
    if (widget == nullptr || !widget->WidgetData()) {
        CustomLogger::LogUI("CLICK ON EMPTY UNIVERSAL-ITEM-WIDGET");
        return;
    }
    LaunchPopUp_Universal(widget->ItemCategory(), widget->WidgetData(), ItemUpgradePopUpType::ItemFromPocket);
}

void CharacterSelectionTab::DetectClickOnScrollWidget(MaterialItemWidget* /*widget*/) {
    CustomLogger::LogUI("DETECT CLICK ON SCROLL WIDGET");
}

void CharacterSelectionTab::LaunchPopUp_Universal(ItemCategory category,
                                                  std::shared_ptr<UniversalItemInPocket> item,
                                                  ItemUpgradePopUpType type) {
    // Each opening makes a new route, so no category, item or type carries over from the previous
    // one.
    auto route = std::make_shared<BootsUpgradePopUpRoute_Universal>();
    route->Initialize(category, _itemUpgradePopUp.Get(), std::move(item), type);
    route->OnArmourInPocketUpdated.RemoveAllListeners();
    // Added before the launch, so that an update made as soon as the pop-up opens still redraws
    // the tab.
    route->OnArmourInPocketUpdated.AddListener(
        eng::Delegate<>(this, &CharacterSelectionTab::UpdateInfoAboutInventoryu));
    route->LaunchPopUpLogicToOpen();
}

// Repeats the drawing steps of Initialize without touching the listeners, so the hero's totals and
// the inventory are both redrawn after an item changes.
void CharacterSelectionTab::UpdateInfoAboutInventoryu() {
    if (_heroDisplayWidget) _heroDisplayWidget->DisplayActualInfoAboutPlayerHero();
    if (_inventoryWidget) {
        _inventoryWidget->CreateAllItemsInPockets();
        _inventoryWidget->CreateAllScrolls();
    }
}
