/*
 * Fills or empties the line's image and sets the line's size, skipping whichever reference is
 * unset.
 */
#include "menu/talents/TalentWidgetConnection.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void TalentWidgetConnection::UpdateStatusOfConnection(bool isActive, bool animated) {
    if (!_fillImage) return;
    // A fill still running would go on overwriting the value set below.
    eng::Tweens::Kill(_fillImage.Get());
    if (!isActive) {
        _fillImage->SetFillAmount(0.0f);
        return;
    }
    if (animated)
        eng::UiTweens::FillAmount(*_fillImage, 1.0f, FILL_DURATION_SECONDS);
    else
        _fillImage->SetFillAmount(1.0f);
}

void TalentWidgetConnection::SetSize(glm::vec2 size) {
    if (_thisWidgetRect) _thisWidgetRect->SetSizeDelta(size);
}
