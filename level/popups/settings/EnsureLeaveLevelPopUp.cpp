/*
 * Forwards the two buttons of the leave confirmation to its events, replacing earlier button
 * listeners so that repeated calls do not stack.
 */
#include "level/popups/settings/EnsureLeaveLevelPopUp.h"

void EnsureLeaveLevelPopUp::Initialize() {
    if (_confirmLeaveButton) {
        _confirmLeaveButton->RemoveAllListeners();
        _confirmLeaveButton->AddListener(eng::Delegate<>(*this, [this] { OnConfirmLeave.Invoke(); }));
    }
    if (_abortLeaveButton) {
        _abortLeaveButton->RemoveAllListeners();
        _abortLeaveButton->AddListener(eng::Delegate<>(*this, [this] { OnAbortLeave.Invoke(); }));
    }
}
