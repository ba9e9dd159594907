#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class EnemyBossBrain;

// Picks a barrel up while turning to face the hero; its animation says when it is ready to throw.
class BossActionHandler_TakeBarrel : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float TURN_DURATION = 0.5f;

    void Initialize(EnemyBossBrain* bossBrain, eng::Transform* player);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

private:
    EnemyBossBrain* _bossBrain = nullptr;
    eng::Ref<eng::Transform> _player;
    eng::TweenPtr _turn;
};
