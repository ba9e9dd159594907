/*
 * Runs the rating prompt from showing to closing. Both buttons end in DetectClosePopUpClick, which
 * hides the pop-up, waits for its closed event and then reports. The _life token expires with the
 * route, so listeners and the resumed coroutine can tell that the route is gone.
 */
#include "level/popups/rateus/RateUsCustomRoute.h"

#include "engine/core/GameObject.h"
#include "engine/sdk/ExternalUrl.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "services/rateus/CustomRatePopupUI.h"

void RateUsCustomRoute::StartRoute() {
    if (!_popUp) return;
    _popUp->Initialize();
    _popUp->AnimatePopUpShow().Forget();
    std::weak_ptr<char> alive = _life;
    // Added after Initialize, which clears both events.
    _popUp->OnCancelClicked.AddListener(*_popUp, [this, alive] {
        if (!alive.expired()) DetectCloseOfPopUpClick();
    });
    _popUp->OnSubmitClicked.AddListener(*_popUp, [this, alive](int rating) {
        if (!alive.expired()) DetectClickOnSubmit(rating);
    });
}

void RateUsCustomRoute::DetectCloseOfPopUpClick() {
    DetectClosePopUpClick().Forget();
}

void RateUsCustomRoute::DetectClickOnSubmit(int rating) {
    if (rating > 3) eng::ExternalUrl::Open(Nordvik::Features::RatePopup::CustomRatePopupUI::StorePageUrl());
    DetectClosePopUpClick().Forget();
}

eng::Task<> RateUsCustomRoute::DetectClosePopUpClick() {
    // A second press while it closes would report twice.
    if (!_popUp || _closing) co_return;
    _closing = true;
    eng::Ref<RateUsCustomPopUp> popUp = _popUp;
    std::weak_ptr<char> alive = _life;
    // The wait is set up before the hide starts, so an early close event is not missed.
    eng::Task<> closed = EventAwaitExtensions::WaitForEventAsync(popUp->OnPopUpClosed);
    popUp->AnimatePopUpHide();
    co_await closed;
    // After the wait the local reference is used, as the route's members may no longer exist.
    if (popUp) popUp->GetGameObject().SetActive(false);
    if (!alive.expired()) OnRateUsFinished.Invoke();
}
