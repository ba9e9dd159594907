/*
 * Drives one revive offer from opening to a single result. The pop-up's revive click leads to a
 * rewarded video and its time-up event to a refusal, and both end in Finish, which closes the
 * pop-up and reports. A video without a reward hands control back to the countdown.
 */
#include "level/popups/lastchance/LastChancePopUpRoute.h"

#include "engine/core/GameObject.h"
#include "frame/logging/CustomLogger.h"
#include "services/analytics/CustomAnalyticsProvider.h"

void LastChancePopUpRoute::StartRoute() {
    if (!_popUp) return;
    _popUp->Initialize();
    _popUp->AnimatePopUpShow().Forget();
    // The handlers hold a plain pointer to the route. This weak pointer expires with the route, so
    // a late event does not reach a destroyed object.
    std::weak_ptr<char> alive = _life;
    // Clearing first keeps a second start from handling each click twice.
    _popUp->OnReviewClickTriggered.RemoveAllListeners();
    _popUp->OnReviewClickTriggered.AddListener(*_popUp, [this, alive] {
        if (!alive.expired()) DetectReviewButtonClick();
    });
    _popUp->OnTimeIsUp.RemoveAllListeners();
    _popUp->OnTimeIsUp.AddListener(*_popUp, [this, alive] {
        if (!alive.expired()) HandleTimeIsUp();
    });
}

void LastChancePopUpRoute::DetectReviewButtonClick() {
    if (!_popUp) return;
    CustomAnalyticsProvider* analytics = CustomAnalyticsProvider::Instance();
    // A request without a video to show is never answered: the countdown must keep its way out.
    if (!analytics->IsRewardedAdAvailable()) {
        CustomLogger::LogError("No rewarded video to revive with: the countdown goes on");
        _popUp->ResumeTheTimer();
        return;
    }
    _popUp->StopTheTimerForVideo();
    _popUp->StopButtonsDetectingDuringVideoShow();
    std::weak_ptr<char> alive = _life;
    analytics->ShowRewardedAd(PLACEMENT, [this, alive](bool rewarded) {
        // The life check must come first, as the other two read members of the route.
        if (alive.expired() || !_popUp || _reported) return;
        if (rewarded) {
            Finish(true);
            return;
        }
        // No reward: the countdown goes on from where it stopped.
        _popUp->ResumeTheTimer();
        _popUp->RemoveButtonsDetectingBlock();
    });
}

void LastChancePopUpRoute::HandleTimeIsUp() {
    if (_popUp && !_reported) Finish(false);
}

void LastChancePopUpRoute::Finish(bool revived) {
    // Set before anything else, so a late video answer or time-up finds the offer settled and
    // cannot report again.
    _reported = true;
    _popUp->StopTheTimerForVideo();
    _popUp->AnimatePopUpHide();
    _popUp->GetGameObject().SetActive(false);
    // Sent last, so listeners find the pop-up already inactive.
    CallbackResult.Invoke(revived);
}
