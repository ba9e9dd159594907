#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "level/popups/lastchance/LastChanceToContinuePopUp.h"

// One revive offer. Reports true once the hero may get up (a rewarded video paid), false when the
// countdown ran out; exactly once.
class LastChancePopUpRoute {
public:
    static constexpr const char* PLACEMENT = "review-player-placement";

    eng::Event<bool> CallbackResult;

    void Initialize(LastChanceToContinuePopUp* popUp) { _popUp = popUp; }
    void StartRoute();
    void DetectReviewButtonClick();
    void HandleTimeIsUp();

private:
    void Finish(bool revived);

    eng::Ref<LastChanceToContinuePopUp> _popUp;
    bool _reported = false;
    std::shared_ptr<char> _life = std::make_shared<char>();
};
