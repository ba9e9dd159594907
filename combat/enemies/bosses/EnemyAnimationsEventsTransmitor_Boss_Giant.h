#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Ref.h"

class BossActionHandler_Attack_Giant;

// On the giant's model: the end of each punch; its hit-box events are heard and ignored.
class EnemyAnimationsEventsTransmitor_Boss_Giant : public eng::AnimationEventReceiver {
public:
    eng::Ref<BossActionHandler_Attack_Giant> _attackHandler;

protected:
    void Awake() override;
};
