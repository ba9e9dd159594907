#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/physics/Collider.h"

// A catapult's own trigger: reports meeting the field's "CatapultWorkArea".
class CatapulWorkAreaDetector : public eng::Component {
public:
    eng::Event<> OnCatapultAreaReached;

protected:
    void OnTriggerEnter(eng::Collider& other) override;
};
