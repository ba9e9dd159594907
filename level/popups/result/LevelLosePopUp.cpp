/*
 * Writes the level's income into the labels and passes home presses on as an event unless they are
 * blocked. Initialize lifts a block left by an earlier showing.
 */
#include "level/popups/result/LevelLosePopUp.h"

#include <string>

#include "engine/core/GameObject.h"

void LevelLosePopUp::Initialize(const LevelIncomeResultData& income) {
    RemoveButtonsDetectingBlock();
    if (_homeButton) {
        // Without this, another Initialize would add a second listener to the button.
        _homeButton->RemoveAllListeners();
        _homeButton->AddListener(eng::Delegate<>(this, &LevelLosePopUp::HandleClickOnHomeButton));
    }

    if (_crystalsIncomeLabel) _crystalsIncomeLabel->SetText(std::to_string(income.CrystalsIncome));
    if (_coinsIncomeLabel) _coinsIncomeLabel->SetText(std::to_string(income.CoinsIncome));
    if (_levelXPIncomeLabel) _levelXPIncomeLabel->SetText(std::to_string(income.LevelXPIncome));
}

void LevelLosePopUp::HandleClickOnHomeButton() {
    if (!_isButtonsBlocked) OnHomeButtonTriggered.Invoke();
}
