/*
 * Toggles a graphic between alpha 0 and the alpha read in Awake, leaving red, green and blue
 * alone.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "frame/devtools/QAHideContentBase.h"

// Hides a graphic by making it transparent, and brings back its first alpha.
class QAHideGraphicElementContent : public QAHideContentBase {
public:
    eng::Ref<eng::Graphic> maskableGraphic;
    float defaultAlpha = 1.0f;

    void Awake() override {
        if (!maskableGraphic) maskableGraphic = GetComponent<eng::Graphic>();
        // Must be read before the first toggle: 0.6 then goes to 0 and back to 0.6.
        if (maskableGraphic) defaultAlpha = maskableGraphic->GetColor().a;
    }
    void ToggleContent() override {
        if (!maskableGraphic) return;
        glm::vec4 color = maskableGraphic->GetColor();
        color.a = color.a > 0.0f ? 0.0f : defaultAlpha;
        maskableGraphic->SetColor(color);
    }
};
