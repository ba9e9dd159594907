#pragma once

#include "combat/units/BasicEnemy.h"
#include "engine/core/Ref.h"

class EnemyBossBrain;

// Boss unit of the barrel thrower: a unit of its wave like any other, steered by its brain.
class Boss : public BasicEnemy {
public:
    eng::Ref<EnemyBossBrain> _brain;

    void Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                    std::function<void(int)> action) override;
    void LaunchAdditionalActions_Pause() override;
    void LaunchAdditionalActions_Resume() override;
    void UpdateMaxSpeed(float speedMultiplyer) override;
    // Bosses stand their ground against electric shots.
    void TryToApplyKnockback(const ElectrickShotConfig& config) override;
    void ReturnbOriginalSpeed() override;
};
