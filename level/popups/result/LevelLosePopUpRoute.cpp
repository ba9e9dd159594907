/*
 * Shows the loss screen and turns its home press into CallbackResult.
 */
#include "level/popups/result/LevelLosePopUpRoute.h"

void LevelLosePopUpRoute::StartRoute(const LevelIncomeResultData& income) {
    if (!_popUp) return;
    _popUp->Initialize(income);
    _popUp->AnimatePopUpShow().Forget();
    std::weak_ptr<char> alive = _life;
    // The pop-up's Initialize leaves this event alone, so listeners of an earlier route are
    // dropped here.
    _popUp->OnHomeButtonTriggered.RemoveAllListeners();
    _popUp->OnHomeButtonTriggered.AddListener(*_popUp, [this, alive] {
        if (!alive.expired()) DetectHomeButtonClick();
    });
}

void LevelLosePopUpRoute::DetectHomeButtonClick() {
    if (_popUp) _popUp->StopButtonsDetectingDuringVideoShow();
    CallbackResult.Invoke();
}
