/*
 * Carries one opening of the pop-up from wiring to closing. Initializing stores the price and the
 * rank's save record, fills the pop-up and connects its events; LaunchPopUp then shows it. A
 * purchase changes the record and the balance, saves, refreshes the tree and raises the pop-up's
 * close event, so buying and plain closing end in the same coroutine. Two flags guard that ending:
 * _closing admits one closing and blocks later purchases, and _aborted silences a closing already
 * under way.
 */
#include "menu/talents/PurchaseTalentPopUpRoute.h"

#include "engine/core/GameObject.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "menu/talents/PurchaseTalentPopUp.h"
#include "menu/talents/TalentsLevelWidget.h"
#include "menu/talents/TalentsLevelsAreaController.h"

// Must run before WireClose, which needs _popUp. The save record comes from the level widget;
// without a widget it is null and Purchase does nothing.
void PurchaseTalentPopUpRoute::Keep(TalentsLevelsAreaController* areaController,
                                    TalentsLevelWidget* levelWidget, PurchaseTalentPopUp* popUp,
                                    const std::shared_ptr<CurrencyPrice>& price) {
    _areaController = areaController;
    _levelWidget = levelWidget;
    _popUp = popUp;
    _priceData = price;
    _thisTalentLevelSaveData = levelWidget != nullptr ? levelWidget->SaveData() : nullptr;
}

void PurchaseTalentPopUpRoute::Initialize(TalentsLevelsAreaController* areaController,
                                          TalentsLevelWidget* levelWidget, PurchaseTalentPopUp* popUp,
                                          PurchasePopUpState state, const TalentConfig& talent,
                                          const TalentIconsConfig& icons) {
    Keep(areaController, levelWidget, popUp, talent.PurchaseCost);
    if (popUp != nullptr) popUp->Initialize(state, talent, icons);
    WireClose(false);
}

void PurchaseTalentPopUpRoute::Initialize_SuperTalent(TalentsLevelsAreaController* areaController,
                                                      TalentsLevelWidget* levelWidget,
                                                      PurchaseTalentPopUp* popUp, PurchasePopUpState state,
                                                      const SuperTalentConfig& talent,
                                                      const TalentIconsConfig& icons) {
    Keep(areaController, levelWidget, popUp, talent.PurchaseCost);
    if (popUp != nullptr) popUp->Initialize_Super(state, talent, icons);
    WireClose(true);
}

void PurchaseTalentPopUpRoute::WireClose(bool super) {
    if (!_popUp) return;
    PurchaseTalentPopUp& popUp = *_popUp;
    // The pop-up outlives the route; its listeners reach the route only while it exists.
    std::weak_ptr<PurchaseTalentPopUpRoute> weak = weak_from_this();
    // The pop-up is shared between openings, so the listeners of an earlier route are removed
    // before this one adds its own.
    popUp.OnCloseButtonClicked.RemoveAllListeners();
    popUp.OnCloseButtonClicked.AddListener(popUp, [weak] {
        if (auto route = weak.lock()) route->DetectClosePopUpClick().Forget();
    });
    popUp.OnPurchaseButtonClick.RemoveAllListeners();
    popUp.OnPurchaseButtonClick.AddListener(popUp, [weak, super] {
        if (auto route = weak.lock())
            super ? route->DetectPurchaseClick_Super() : route->DetectPurchaseClick();
    });
}

void PurchaseTalentPopUpRoute::LaunchPopUp(std::function<void()> callback) {
    _callbackAction = std::move(callback);
    if (_popUp) _popUp->AnimatePopUpShow().Forget();
}

// A true result also proves that the price and the save helper exist, which lets Purchase
// dereference the helper without another check.
bool PurchaseTalentPopUpRoute::TryToRemoveCurrency() const {
    return _priceData && GameSaveDataHelper::Instance != nullptr &&
           GameSaveDataHelper::Instance->IsEnoughResources(_priceData);
}

void PurchaseTalentPopUpRoute::DetectPurchaseClick() {
    Purchase(false);
}

void PurchaseTalentPopUpRoute::DetectPurchaseClick_Super() {
    Purchase(true);
}

void PurchaseTalentPopUpRoute::Purchase(bool super) {
    // Once the closing has begun the talent is bought or abandoned: a late click must not buy twice.
    if (_closing || !TryToRemoveCurrency() || !_thisTalentLevelSaveData) return;
    GameSaveDataHelper& save = *GameSaveDataHelper::Instance;
    // A super talent is a yes-or-no flag, while ordinary talents are a count for the rank: with 2
    // bought, this purchase makes it 3.
    if (super)
        _thisTalentLevelSaveData->IsSUperTalentBought = true;
    else
        _thisTalentLevelSaveData->AmountOfTalentsPurchased += 1;
    // The record and the balance are both changed before the single SaveGame call, so one write
    // covers the talent and its payment.
    save.RemoveCurrencyPrice(_priceData);
    save.SaveGame();
    // The price buttons go first, then the tree is refreshed from the updated record while the
    // pop-up is still open.
    if (_popUp) _popUp->MakePopUpDisplayAfterPurchase();
    if (_areaController) _areaController->RefreshTalentWidgetsStatuses(true, false);
    // Goes through the same event as the close button, so its listener starts
    // DetectClosePopUpClick and sets _closing.
    if (_popUp) _popUp->OnCloseButtonClicked.Invoke();
}

eng::Task<> PurchaseTalentPopUpRoute::DetectClosePopUpClick() {
    if (_closing || !_popUp) co_return;
    _closing = true;
    // Keeps the route alive across the wait, even if its owner lets go of it meanwhile.
    auto self = shared_from_this();
    eng::Ref<PurchaseTalentPopUp> popUp = _popUp;
    // The wait is set up before the hiding starts, so a closed event raised during the
    // AnimatePopUpHide call is not missed.
    eng::Task<> closed = EventAwaitExtensions::WaitForEventAsync(popUp->OnPopUpClosed);
    popUp->AnimatePopUpHide();
    co_await closed;
    // An aborted route has already hidden the pop-up, and the tree has forgotten it.
    if (_aborted) co_return;
    // Checked again because the pop-up may have been destroyed during the wait; the event and the
    // callback below still run in that case.
    if (popUp) {
        popUp->GetGameObject().SetActive(false);
        popUp->EnsurePopUpReset();
    }
    OnPopUpClosed.Invoke();
    if (_callbackAction) _callbackAction();
}

// The flags are set even without a pop-up. _closing turns away later presses, and _aborted makes a
// coroutine still waiting for the closed event return before it touches the pop-up or notifies
// anyone.
void PurchaseTalentPopUpRoute::ForceAbortRoute() {
    _aborted = true;
    _closing = true;
    if (!_popUp) return;
    _popUp->ForceHidePopUpContent();
    _popUp->GetGameObject().SetActive(false);
}
