/*
 * Declares the level's test panel, which knows nothing of the level itself: its owner fills in the
 * button references, subscribes to the events and calls Initiazlie to connect the two.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "frame/widgets/ButtonStatus.h"
#include "frame/widgets/OnOffButtonWithColor.h"

class IPlayerShootingSwitch;

// The level's test panel: pause and shooting switches and buttons that force level moments.
class PauseWidget_TEST : public eng::Component {
public:
    // Amounts sent per click through OnCoinsIncome and OnCrystalsIncome.
    static constexpr int COINS_INCOME = 1000;
    static constexpr int CRYSTALS_INCOME = 100;

    eng::Ref<OnOffButtonWithColor> _pauseResumeButton;
    eng::Ref<OnOffButtonWithColor> _stopResumeShootButton;
    eng::Ref<eng::Button> _forceLoose;
    eng::Ref<eng::Button> _forceWin;
    eng::Ref<eng::Button> _forceWheel;
    eng::Ref<eng::Button> _forceLevelUp;
    eng::Ref<eng::Button> _coinsIncomeButton;
    eng::Ref<eng::Button> _increaseSpeedButton;
    eng::Ref<eng::Button> _barricadeButton;
    eng::Ref<eng::Button> _crystalsIncomeButton;

    eng::Event<> OnPauseClicked;
    eng::Event<> OnResumeClicked;
    eng::Event<> OnForceLoose;
    eng::Event<> OnForceWin;
    eng::Event<> OnForceWheel;
    eng::Event<> OnForceLevelUp;
    eng::Event<> OnSpeedIncreaseClicked;
    eng::Event<> OnBarricadeClicked;
    eng::Event<int> OnCoinsIncome;
    eng::Event<int> OnCrystalsIncome;

    // Keeps only the pointer, so the controller must outlive its use here or be replaced by null.
    // It can be called after Initiazlie too, because the handler reads the pointer when a status
    // arrives.
    void Contruct(IPlayerShootingSwitch* playerController) { _playerController = playerController; }
    void Initiazlie();
    void HandlePauseButtonStatusUpdate(ButtonStatus status);
    void HandleStopResumeShoow(ButtonStatus status);

private:
    // Not owned; null leaves the shooting switch without effect.
    IPlayerShootingSwitch* _playerController = nullptr;
};
