#pragma once

#include <vector>

#include "combat/enemies/bosses/BossRunHandlerBase.h"
#include "engine/core/Transform.h"

class EnemyBossBrain;

// The barrel thrower's run: first to the field's main point, then each time to another of its points.
class BossActionHandler_Run : public BossRunHandlerBase {
public:
    void Initialize(EnemyBossBrain* enemyBrain, float moveSpeed,
                    const std::vector<eng::Ref<eng::Transform>>& availablePointsToVisit,
                    eng::Transform* firstPoint);
    void Enter() override;

    // The next destination: the main point the first time, then a point other than the current one; with
    // no other point to go to, the current one (it throws from where it stands).
    eng::Transform* PickNextPoint();
    eng::Transform* CurrentMoveToPoint() const { return _currentMoveToPoint.Get(); }

protected:
    void Update() override;

private:
    EnemyBossBrain* _bossBrain = nullptr;
    std::vector<eng::Ref<eng::Transform>> _availablePointsToVisit;
    eng::Ref<eng::Transform> _firstMainPoint;
    eng::Ref<eng::Transform> _currentMoveToPoint;
    bool _isMainPointVisited = false;
    bool _warnedNoOtherPoint = false;
};
