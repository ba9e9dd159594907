#pragma once

#include "engine/core/Component.h"

// Keeps a world-space bar turned like the camera, so its numbers read the right way round whichever way
// the unit faces.
class HealthBarBillboard : public eng::Component {
public:
    void LateUpdate() override;
};
