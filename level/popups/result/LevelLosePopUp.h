/*
 * Declares the loss screen, whose references are set by its template and may be empty: Initialize
 * skips a missing button or label.
 */
#pragma once

#include "combat/areas/LevelIncomeResultData.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Label.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUp.h"

// The level's loss screen: its income and the way home.
class LevelLosePopUp : public PopUp {
public:
    eng::Ref<BasicButton> _homeButton;
    // Set by the route on the first home press, so later ones are ignored until Initialize clears
    // it.
    bool _isButtonsBlocked = false;
    eng::Ref<eng::Label> _coinsIncomeLabel;
    eng::Ref<eng::Label> _crystalsIncomeLabel;
    eng::Ref<eng::Label> _levelXPIncomeLabel;

    eng::Event<> OnHomeButtonTriggered;

    void Initialize(const LevelIncomeResultData& income);
    void HandleClickOnHomeButton();
    void StopButtonsDetectingDuringVideoShow() { _isButtonsBlocked = true; }
    void RemoveButtonsDetectingBlock() { _isButtonsBlocked = false; }
};
