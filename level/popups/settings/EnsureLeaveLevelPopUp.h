#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUp.h"

// "Leave the level?" with a confirm and an abort button.
class EnsureLeaveLevelPopUp : public PopUp {
public:
    eng::Ref<BasicButton> _confirmLeaveButton;
    eng::Ref<BasicButton> _abortLeaveButton;
    eng::Event<> OnConfirmLeave;
    eng::Event<> OnAbortLeave;

    // Rewires both buttons to the two events.
    void Initialize();
};
