#pragma once

#include <memory>

#include "combat/areas/LevelIncomeResultData.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "level/popups/result/LevelLosePopUp.h"

// One showing of the loss screen; reports the home press once. The pop-up stays up: the main menu opens over
// it.
class LevelLosePopUpRoute {
public:
    eng::Event<> CallbackResult;

    void Initialize(LevelLosePopUp* popUp) { _popUp = popUp; }
    void StartRoute(const LevelIncomeResultData& income);
    void DetectHomeButtonClick();

private:
    eng::Ref<LevelLosePopUp> _popUp;
    std::shared_ptr<char> _life = std::make_shared<char>();
};
