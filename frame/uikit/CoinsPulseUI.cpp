/*
 * Listens for currency changes while enabled and compares the coin count with the last one seen: a
 * rise plays a scale pulse, a fall only moves the baseline.
 */
#include "frame/uikit/CoinsPulseUI.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/progress/GameResourcesController.h"

void CoinsPulseUI::OnEnable() {
    if (_resourcesController)
        _resourcesController->OnCurrenciesUpdated.AddListener(
            eng::Delegate<>(this, &CoinsPulseUI::OnCoinsChanged));
}

void CoinsPulseUI::OnDisable() {
    if (_resourcesController)
        _resourcesController->OnCurrenciesUpdated.RemoveListener(
            eng::Delegate<>(this, &CoinsPulseUI::OnCoinsChanged));
}

void CoinsPulseUI::Start() {
    if (_resourcesController) previousCoinsCount = _resourcesController->Coins();
}

void CoinsPulseUI::OnCoinsChanged() {
    if (!_resourcesController) return;
    const int coins = _resourcesController->Coins();
    if (previousCoinsCount < coins) {
        // A gain during a pulse replaces it, so two sequences don't scale the same objects at
        // once.
        if (sequence) sequence->Kill(false);
        sequence = eng::Tweens::NewSequence();
        for (auto& object : pulseObjects) {
            if (!object) continue;
            sequence->Join(eng::TransformTweens::Scale(*object, pulseMinMax.y, pulseDuration)
                               ->From(glm::vec3(pulseMinMax.x))
                               .SetEase(eng::Ease::OutElastic)
                               .shared_from_this());
        }
        // The link tests a Ref, since a raw pointer would still read as non-null after the
        // component is destroyed.
        eng::Ref<CoinsPulseUI> self(this);
        sequence->SetLink([self] { return static_cast<bool>(self); });
    }
    // Stored on a fall too: with 50, 30, 40 the last step pulses, because 40 is compared with 30.
    previousCoinsCount = coins;
}
