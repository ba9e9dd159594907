#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The mark's fill: a disc that grows from the centre to the mark's edge as the punch comes.
class GiantHitAreaVisualizer : public eng::Component {
public:
    eng::Ref<eng::Transform> _fillImage;

    void UpdateFillAmount(float fillAmount);
    float FillAmount() const { return _fillAmount; }

private:
    float _fillAmount = 0.0f;
};
