#pragma once

#include "engine/core/Component.h"

// One circling blade: hurts every enemy that enters its trigger, each entry again.
class BladeWidget : public eng::Component {
public:
    void Initialize(int damagePoints) { _damagePoints = damagePoints; }
    int DamagePoints() const { return _damagePoints; }
    void OnTriggerEnter(eng::Collider& other) override;

private:
    int _damagePoints = 0;
};
