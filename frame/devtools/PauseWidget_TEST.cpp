/*
 * Translates the test panel's buttons into events: plain buttons raise theirs directly, while the
 * two on/off buttons report a status to a handler first. Shooting raises no event and goes
 * straight to the controller given to Contruct.
 */
#include "frame/devtools/PauseWidget_TEST.h"

#include "frame/devtools/IPlayerShootingSwitch.h"

void PauseWidget_TEST::Initiazlie() {
    if (_pauseResumeButton) {
        _pauseResumeButton->Initialize();
        // Clearing first lets Initiazlie run again without handling a change twice, but it also
        // drops listeners added elsewhere.
        _pauseResumeButton->OnStatusUpdated.RemoveAllListeners();
        _pauseResumeButton->OnStatusUpdated.AddListener(
            eng::Delegate<ButtonStatus>(this, &PauseWidget_TEST::HandlePauseButtonStatusUpdate));
    }
    if (_stopResumeShootButton) {
        _stopResumeShootButton->Initialize();
        _stopResumeShootButton->OnStatusUpdated.RemoveAllListeners();
        _stopResumeShootButton->OnStatusUpdated.AddListener(
            eng::Delegate<ButtonStatus>(this, &PauseWidget_TEST::HandleStopResumeShoow));
    }
    auto wire = [this](eng::Ref<eng::Button>& button, auto raise) {
        // A button left unset is skipped, so a panel may carry only some of them.
        if (!button) return;
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener(*this, raise);
    };
    wire(_forceLoose, [this] { OnForceLoose.Invoke(); });
    wire(_forceWin, [this] { OnForceWin.Invoke(); });
    wire(_forceWheel, [this] { OnForceWheel.Invoke(); });
    wire(_forceLevelUp, [this] { OnForceLevelUp.Invoke(); });
    // The amount travels with the event, so listeners receive 1000 here and 100 for crystals.
    wire(_coinsIncomeButton, [this] { OnCoinsIncome.Invoke(COINS_INCOME); });
    wire(_crystalsIncomeButton, [this] { OnCrystalsIncome.Invoke(CRYSTALS_INCOME); });
    wire(_increaseSpeedButton, [this] { OnSpeedIncreaseClicked.Invoke(); });
    wire(_barricadeButton, [this] { OnBarricadeClicked.Invoke(); });
}

void PauseWidget_TEST::HandlePauseButtonStatusUpdate(ButtonStatus status) {
    if (status == ButtonStatus::Passive) OnPauseClicked.Invoke();
    if (status == ButtonStatus::Active) OnResumeClicked.Invoke();
}

void PauseWidget_TEST::HandleStopResumeShoow(ButtonStatus status) {
    // Status changes are ignored while no controller is set.
    if (!_playerController) return;
    if (status == ButtonStatus::Passive) _playerController->StopShooting();
    if (status == ButtonStatus::Active) _playerController->ResumneShooting();
}
