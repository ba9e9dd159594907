/*
 * Holds the fill between 0 and 1 and uses it as the disc's width and depth, keeping its height.
 */
#include "combat/enemies/bosses/GiantHitAreaVisualizer.h"

#include <algorithm>

void GiantHitAreaVisualizer::UpdateFillAmount(float fillAmount) {
    _fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (eng::Transform* fill = _fillImage.Get()) {
        const glm::vec3 scale = fill->GetLocalScale();
        fill->SetLocalScale({_fillAmount, scale.y, _fillAmount});
    }
}
