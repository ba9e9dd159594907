#pragma once

#include "engine/core/Component.h"

// Faces the main camera every late frame.
class BillBoard : public eng::Component {
public:
    void LateUpdate() override;
};
