#pragma once

#include "combat/units/BasicEnemy.h"
#include "engine/core/Ref.h"

class EnemyMasterBrain;

// A regular enemy: the unit base steered by its brain.
class Enemy : public BasicEnemy {
public:
    eng::Ref<EnemyMasterBrain> _brain;

    void Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                    std::function<void(int)> action) override;
    void EnemyAdditionalLogic_Death() override;
    void EnemyAdditionalLogic_Damage() override;
    void LaunchAdditionalActions_Pause() override;
    void LaunchAdditionalActions_Resume() override;
    void UpdateMaxSpeed(float speedMultiplyer) override;
    void TryToApplyKnockback(const ElectrickShotConfig& config) override;
    void ReturnbOriginalSpeed() override;

    bool CanLaunchInCatapult() const;
    // The catapult has already seated it in its bucket.
    void SitInCatapult();
    void CatapultLaunchFly(const glm::vec3& landPoint, float flyDuration);
    // The train it pushed is gone: it runs on from where it stands.
    void ReleaseFromTrain();

    EnemyMasterBrain* Brain() const { return _brain.Get(); }
};
