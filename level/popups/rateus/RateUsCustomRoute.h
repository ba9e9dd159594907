#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "level/popups/rateus/RateUsCustomPopUp.h"

// One showing of the rating prompt: four or five stars open the store page; reports once closed.
class RateUsCustomRoute {
public:
    eng::Event<> OnRateUsFinished;

    void Initialize(RateUsCustomPopUp* popUp) { _popUp = popUp; }
    void StartRoute();
    void DetectCloseOfPopUpClick();
    void DetectClickOnSubmit(int rating);
    eng::Task<> DetectClosePopUpClick();

private:
    eng::Ref<RateUsCustomPopUp> _popUp;
    bool _closing = false;
    std::shared_ptr<char> _life = std::make_shared<char>();
};
