#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The countdown of the revive screen: a number that ticks down each second and a bar that empties.
class ReviveTimerUI : public eng::Component {
public:
    eng::Ref<eng::Image> timerBar;
    eng::Ref<eng::Label> timerText;
    float reviveSeconds = 10.0f;
    eng::RoutineHandle timerRoutine;

    void StartTimer();
    void StopTimer();
    void SetTimerText(float remaimingTime);
    void ShakeTimerText();
    void FillTimerBar(float endValue, float duration);

private:
    eng::Routine Countdown();
};
