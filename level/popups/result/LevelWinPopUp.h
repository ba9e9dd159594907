/*
 * Declares the win screen, with the same income labels and home event as the loss screen plus an
 * items area. Its template sets the references; Initialize skips those that are empty.
 */
#pragma once

#include "combat/areas/LevelIncomeResultData.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Label.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUp.h"
#include "level/popups/result/ItemsIncomeWidget.h"

// The level's win screen: its income and the way home.
class LevelWinPopUp : public PopUp {
public:
    eng::Ref<BasicButton> _homeButton;
    // While true, home presses are dropped; Initialize resets it.
    bool _isButtonsBlocked = false;
    eng::Ref<eng::Label> _coinsIncomeLabel;
    eng::Ref<eng::Label> _crystalsIncomeLabel;
    // Spelled with a small "i", unlike the loss screen's field, so shared template code cannot set
    // both.
    eng::Ref<eng::Label> _levelXPincomeLabel;
    eng::Ref<ItemsIncomeWidget> _itemsIncomeWidget;
    eng::Event<> OnHomeButtonTriggered;

    void Initialize(const LevelIncomeResultData& income);
    void HandleClickOnHomeButton();
    void StopButtonsDetectingDuringVideoShow() { _isButtonsBlocked = true; }
    void RemoveButtonsDetectingBlock() { _isButtonsBlocked = false; }
};
