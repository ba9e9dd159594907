#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DetachableShield;
class EnemyMasterBrain;

// The shield a robot holds: it flies off when the robot's health falls to a share of its maximum, or
// before the robot climbs.
class RuntimeShieldHandler : public eng::Component {
public:
    eng::Ref<DetachableShield> _detachanbleUnit;
    eng::Ref<eng::Transform> _originalModel;  // the shield in the hand
    eng::AudioClipPtr _breakShieldSound;
    float _dropShieldPercents = 0.5f;  // of maximum health

    void Initialize(EnemyMasterBrain* brain, int maxHealth, eng::Transform* playerTrans);
    void CheckForDetachableElements(int currenctHealth);
    void LaunchShieldRemoveAnimation();
    void ForceRemoveShield() { LaunchShieldRemoveAnimation(); }

    bool IsShieldAttached() const { return _isShieldAttached; }
    float HpLeftMinToDetach() const { return _enemyHpLeftMinToDetachPart; }

private:
    float _enemyHpLeftMinToDetachPart = 0.0f;
    bool _isShieldAttached = false;
    eng::Ref<eng::Transform> _playerTrans;
    EnemyMasterBrain* _brain = nullptr;
};
