#pragma once

#include "engine/ui/Label.h"
#include "frame/uikit/hints/TutorialItem.h"

// A text that types itself, one character at a time.
class Tutorial_TypeText : public TutorialItem {
public:
    enum class TimeType : std::int32_t { TimeForEachChar = 0, FullTime = 1 };

    eng::Ref<eng::Label> text;
    float time = 0.05f;
    TimeType timeType = TimeType::TimeForEachChar;

    void Play() override;
};
