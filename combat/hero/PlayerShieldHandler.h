#pragma once

#include "combat/abilities/config/ShieldAbilityConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace eng {
class Transform;
}

// The shield ability: absorbs a number of hits, breaks on the last of them and reappears after its reload.
class PlayerShieldHandler : public eng::Component {
public:
    eng::Ref<eng::Transform> _shieldSphereVisuals;

    void EnsureIsDisabled();
    void UpgradeShieldHandler(const ShieldAbilityConfig& configData);
    // True when the hit is absorbed (the breaking hit too).
    bool TryToAbsorbHit();
    void ReactivateShield();
    void LaunchShieldReloadLogic();
    void AnimateShieldHit();
    void AnimateShieldDissappeare();
    void AnimateShieldAppear();

    void Start() override;
    void Update() override;

    bool IsAvailable() const { return _isAvailable; }
    bool IsReloading() const { return _isReloading; }
    int CurrentFreeHits() const { return _currentFreeHitsAmount; }

private:
    float _currentCoolDownTimer = 0.0f;
    float _configCoolDownTimer = 0.0f;
    int _currentFreeHitsAmount = 0;
    int _configFreeHits = 0;
    bool _isAvailable = false;
    bool _isReloading = false;
    bool _isPaused = false;
    eng::SequencePtr _shieldSequence;
};
