#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Ref.h"

class BossActionHandler_TakeBarrel;
class BossActionHandler_ProjectileThrow;
class EnemyBossBrain;

// On the barrel thrower's model: the pick-up and throw clips' events.
class EnemyAnimationsEventsTransmitor_Boss_Barreler : public eng::AnimationEventReceiver {
public:
    eng::Ref<BossActionHandler_TakeBarrel> _takeBarrelHandler;
    eng::Ref<BossActionHandler_ProjectileThrow> _projectileThrowHandler;
    eng::Ref<EnemyBossBrain> _brain;

protected:
    void Awake() override;
};
