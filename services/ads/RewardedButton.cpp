/*
 * Switches a rewarded offer between its content and its loading state; Initialize starts the
 * check, and while no video is available each check schedules the next.
 */
#include "services/ads/RewardedButton.h"

#include "engine/async/TaskWaits.h"
#include "engine/core/GameObject.h"
#include "services/analytics/CustomAnalyticsProvider.h"

void RewardedButton::Initialize(eng::Delegate<> pressAction) {
    _pressAction = std::move(pressAction);
    ++_checkGeneration;
    if (_button) _button->RemoveAllListeners();
    TryToActivateButton();
}

void RewardedButton::TryToActivateButton() {
    _active = false;
    if (_loadingContainer) _loadingContainer->GetGameObject().SetActive(false);
    if (_contentContainer) _contentContainer->GetGameObject().SetActive(false);
    if (CustomAnalyticsProvider::Instance()->IsRewardedAdAvailable()) {
        if (_contentContainer) _contentContainer->GetGameObject().SetActive(true);
        if (_button) {
            // Each activation clears the old listeners first, so the press action is not attached
            // twice.
            _button->RemoveAllListeners();
            _button->AddListener(_pressAction);
        }
        _active = true;
    } else {
        if (_loadingContainer) _loadingContainer->GetGameObject().SetActive(true);
        DelayButtonRecheck().Forget();
    }
}

eng::Task<> RewardedButton::DelayButtonRecheck() {
    eng::Ref<RewardedButton> self(this);
    // Taken before the wait, so that a check started under generation 1 ends without touching the
    // button once another Initialize has made it 2.
    const std::uint64_t generation = _checkGeneration;
    co_await eng::Delay(REFRESH_DELAY_MS / 1000.0f);
    // The button may be gone, or a later Initialize may have started a check of its own.
    if (!self || self->_checkGeneration != generation) co_return;
    self->TryToActivateButton();
}
