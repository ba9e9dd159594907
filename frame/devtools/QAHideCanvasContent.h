/*
 * Flips the enabled state of a canvas, taken from its own object when none is assigned; the object
 * itself stays active.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "frame/devtools/QAHideContentBase.h"

// Hides a canvas by switching it off.
class QAHideCanvasContent : public QAHideContentBase {
public:
    eng::Ref<eng::Canvas> canvas;

    void Awake() override {
        if (!canvas) canvas = GetComponent<eng::Canvas>();
    }
    void ToggleContent() override {
        if (canvas) canvas->SetEnabled(!canvas->IsEnabled());
    }
};
