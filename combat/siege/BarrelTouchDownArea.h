#pragma once

#include <string>
#include <vector>

#include "combat/siege/LandingCircleFill.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {
class Container;
}

// The telegraphed landing spot of a thrown projectile: a red circle that fills during the flight and,
// when full, blasts the hero if the hero is still inside its sphere. Holds with the level's pause.
class BarrelTouchDownArea : public eng::Component {
public:
    static constexpr float SCALE_DURATION = LandingCircleFill::POP_DURATION;

    float _damageSphereScale = 1.6f;  // radius of the damage sphere
    eng::Ref<eng::Transform> _visualsContainer;
    eng::Ref<eng::Transform> _fillCircle;
    std::string _explosionParticles;  // particle template placed one unit above the area
    std::vector<eng::AudioClipPtr> _explosionSounds;

    void Construct(eng::Container& container) { _container = &container; }
    void Initialize(float barrelFlyTime_Seconds, int damagePoints);
    void AnimateTouchDownArea(float barrelFlyTime_Seconds);
    void HandleBarrelTouchDownLogic();
    void LaunchBarrelExplosionSound();
    void HandlePauseLogic();
    void HandleResumeLogic();

    int DamagePoints() const { return _damagePoints; }
    bool IsFilling() const { return static_cast<bool>(_touchDownFillAnimation); }

private:
    void DamageHeroInSphere();

    int _damagePoints = 0;
    eng::TweenPtr _touchDownFillAnimation;
    eng::Container* _container = nullptr;
    bool _listening = false;
};
