#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class BasicEnemy;
namespace eng {
class Container;
}

// An exploder's blast: a circle fills for the detonation delay, then every unit in the blast capsule
// (hero and enemies alike) is hit once and the exploder dies. Killing the exploder first sets it off at
// once. Whichever comes first, the area blasts once.
class ExplosionArea : public eng::Component {
public:
    eng::Ref<eng::Transform> _visualsContainer;
    eng::Ref<eng::Transform> _fillCircle;
    std::string _explosionParticles;  // particle template placed one unit above the area
    eng::AudioClipPtr _detonationStartSound;
    eng::Ref<eng::Transform> cylinderTransform;  // base of the blast capsule; its up is the capsule's axis
    float capsuleHeight = 2.0f;
    float capsuleRadius = 2.2f;

    void Construct(eng::Container& container) { _container = &container; }
    void Initialize(float detonateDelay, int damagePoints, BasicEnemy* kamikadze);
    void AnimateExplosionArea();
    void LaunchExplosionDelayed() { AnimateExplosionArea(); }
    void HandleBarrelTouchDownLogic();
    void ForceExplode();
    void DamageAllEnemiesInArea();
    void LaunchExplosionParticles();
    void HandlePauseLogic();
    void HandleResumeLogic();

    bool IsExploded() const { return _isExploded; }
    bool IsFilling() const { return static_cast<bool>(_delayedExplosionTween); }
    int DamagePoints() const { return _damagePoints; }

private:
    int _damagePoints = 0;
    float _detonateDelay = 0.0f;
    eng::TweenPtr _delayedExplosionTween;
    eng::Ref<BasicEnemy> _kamikadze;
    bool _isExploded = false;
    bool _listening = false;
    eng::Container* _container = nullptr;
};
