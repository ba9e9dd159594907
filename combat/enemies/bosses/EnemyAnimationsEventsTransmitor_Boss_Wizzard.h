#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Ref.h"

class BossActionHandler_Summon_Wizzard;

// On the wizard's model: the moment of each summon.
class EnemyAnimationsEventsTransmitor_Boss_Wizzard : public eng::AnimationEventReceiver {
public:
    eng::Ref<BossActionHandler_Summon_Wizzard> _summonHandler;

protected:
    void Awake() override;
};
