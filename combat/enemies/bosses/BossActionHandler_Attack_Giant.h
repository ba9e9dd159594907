#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemyBossBrain_Giant;
class GiantMeleeAttackConfig;
class GiantHitAreaWidget;
namespace eng {
class Container;
}

// The giant's punches: each one turns it to the hero and places a filling mark on the wall where the fist
// will land.
class BossActionHandler_Attack_Giant : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float TURN_DURATION = 0.2f;
    static constexpr float MARK_HEIGHT = 5.1f;

    eng::Ref<GiantMeleeAttackConfig> _meleeConfig;
    std::string _hitAreaTemplate;  // template carrying a GiantHitAreaWidget
    float _hitDuration = 1.2f;
    eng::Container* _container = nullptr;  // the scene container the marks are built from

    void Initialize(EnemyBossBrain_Giant* enemyBrain, eng::Transform* playerTarget, int damagePoints);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

    void LaunchAttackLogic();
    void DetectAttackFinished();
    GiantHitAreaWidget* PlaceHitArea();

    // Where the punch from `giant` at `hero` lands on the mark line at depth `markZ`: on the line from the
    // giant through the hero; when that line runs along the mark line, at the hero's own spot on it.
    static glm::vec3 MarkPosition(const glm::vec3& hero, const glm::vec3& giant, float markZ);

private:
    EnemyBossBrain_Giant* _enemyBrain = nullptr;
    eng::Ref<eng::Transform> _playerTarget;
    int _damagePoints = 0;
};
