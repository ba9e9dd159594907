/*
 * Takes progress as a fraction or as a count, both driving the same image and label.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// A fill bar with a percentage or count label.
class ProgressBar : public eng::Component {
public:
    eng::Ref<eng::Image> bar;
    eng::Ref<eng::Label> text;
    // {0} is the percentage or the current number; {1} is filled only by the count overload.
    std::string format = "{0} %";
    float fillDuration = 0.25f;

    void ResetProgress() { SetProgress(0.0f); }
    void SetProgress(float progress);
    void SetProgress(int current, int count);
};
