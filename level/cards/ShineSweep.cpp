/*
 * Moves a band across its card once and makes it brighten and fade on the way. Play stops an
 * earlier sweep and starts a tween whose updates set the position and, through SetEffectFactor,
 * the alpha. Stop kills the tween and leaves the band invisible.
 */
#include "level/cards/ShineSweep.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void ShineSweep::Play() {
    Stop();
    if (!_band) return;
    auto& rect = _band->GetRectTransform();
    auto* card = dynamic_cast<eng::RectTransform*>(rect.GetParent());
    const float width = card ? card->GetSizeDelta().x : 300.0f;
    rect.SetAnchoredPosition({-width * 0.6f, 0.0f});
    // The callbacks are held by the tween, so they check this reference before touching the
    // component.
    eng::Ref<ShineSweep> self(this);
    auto sweep = eng::Tweens::To<float>(
        [] { return 0.0f; },
        [self, width](const float& t) {
            if (!self || !self->_band) return;
            // For a width of 274 the band runs from -164.4 to 164.4, beyond both edges. Brightness
            // peaks at t = 0.5.
            self->_band->GetRectTransform().SetAnchoredPosition({-width * 0.6f + width * 1.2f * t, 0.0f});
            self->SetEffectFactor(t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f);
        },
        1.0f, _duration);
    // Stop finds the tween by this target.
    sweep->SetTarget(this);
    sweep->OnComplete([self] {
        if (self) self->SetEffectFactor(0.0f);
    });
}

void ShineSweep::Stop() {
    eng::Tweens::Kill(this);
    SetEffectFactor(0.0f);
}

void ShineSweep::SetEffectFactor(float factor) {
    _effectFactor = factor;
    if (!_band) return;
    glm::vec4 color = _band->GetColor();
    color.a = 0.55f * factor;
    _band->SetColor(color);
}
