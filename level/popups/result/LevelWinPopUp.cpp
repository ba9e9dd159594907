/*
 * Fills the win screen with the level's income and forwards home presses unless they are blocked.
 * Initialize can run again for a new result: it lifts the block, rewires the button and overwrites
 * the labels.
 */
#include "level/popups/result/LevelWinPopUp.h"

#include <string>

#include "engine/core/GameObject.h"

void LevelWinPopUp::Initialize(const LevelIncomeResultData& income) {
    RemoveButtonsDetectingBlock();
    if (_homeButton) {
        _homeButton->RemoveAllListeners();
        _homeButton->AddListener(eng::Delegate<>(this, &LevelWinPopUp::HandleClickOnHomeButton));
    }
    // Hides the whole items area, not just the component.
    if (_itemsIncomeWidget) _itemsIncomeWidget->GetGameObject().SetActive(false);
    if (_crystalsIncomeLabel) _crystalsIncomeLabel->SetText(std::to_string(income.CrystalsIncome));
    if (_coinsIncomeLabel) _coinsIncomeLabel->SetText(std::to_string(income.CoinsIncome));
    if (_levelXPincomeLabel) _levelXPincomeLabel->SetText(std::to_string(income.LevelXPIncome));
}

void LevelWinPopUp::HandleClickOnHomeButton() {
    if (!_isButtonsBlocked) OnHomeButtonTriggered.Invoke();
}
