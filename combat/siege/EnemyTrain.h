#pragma once

#include <functional>
#include <memory>

#include "combat/siege/EnemyTrainBrain.h"
#include "combat/units/BasicEnemy.h"

class EnemyConfigContainer;
namespace eng {
class Container;
}

// The siege train: rolls straight to the wall pushed by two swordsmen riding on it, and dies at the
// wall's area. Its death, whatever the cause, lets the pushers go on as ordinary enemies; the train and
// its two pushers are three deaths of the wave.
class EnemyTrain : public BasicEnemy {
public:
    eng::Ref<EnemyTrainBrain> _brain;
    eng::Ref<BasicEnemy> _swordsMan_1;
    eng::Ref<BasicEnemy> _swordsMan_2;

    // Takes the enemy catalogue the pushers' stats come from.
    void Construct(eng::Container& container);
    void Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                    std::function<void(int)> action) override;
    void EnemyAdditionalLogic_Death() override;
    void EnemyAdditionalLogic_Damage() override {}
    void LaunchAdditionalActions_Pause() override;
    void LaunchAdditionalActions_Resume() override;
    void UpdateMaxSpeed(float /*speedMultiplyer*/) override {}
    void TryToApplyKnockback(const ElectrickShotConfig& config) override;
    void ReturnbOriginalSpeed() override {}

private:
    void Release(BasicEnemy* pusher);

    std::shared_ptr<EnemyConfigContainer> _enemyConfigContainer;
};
