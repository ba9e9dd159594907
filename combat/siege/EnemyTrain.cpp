/*
 * Sets up the train together with its two pushers and frees them when it dies. The pushers take
 * their stats from the SwordsMan entry of the catalogue, while the train's own stats go to the
 * base class and the brain. Pause and resume are handed on to the brain.
 */
#include "combat/siege/EnemyTrain.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/EnemyTypeConfig.h"
#include "combat/siege/ITrainPusher.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "frame/logging/CustomLogger.h"

void EnemyTrain::Construct(eng::Container& container) {
    _enemyConfigContainer = container.TryResolve<EnemyConfigContainer>();
}

void EnemyTrain::Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                            std::function<void(int)> action) {
    BasicEnemy::Initialize(stats, walltTarget, action);
    // Null both without a catalogue and without the entry, so one check below covers the two
    // cases.
    const auto swordsMan =
        _enemyConfigContainer ? _enemyConfigContainer->TryToGetEnemyConfig(EnemyType::SwordsMan) : nullptr;
    if (!swordsMan) CustomLogger::LogError("Train pushers have no SwordsMan entry in the enemy catalogue");
    // Default stats stand in for a missing entry, so the pushers are still initialized.
    const EnemyUnitStats pusherStats = swordsMan ? swordsMan->EnemyStats() : EnemyUnitStats{};
    for (const auto* pusher : {&_swordsMan_1, &_swordsMan_2})
        if (BasicEnemy* enemy = pusher->Get()) enemy->Initialize(pusherStats, walltTarget, action);
    if (EnemyTrainBrain* brain = _brain.Get()) brain->Initialize(this, stats, walltTarget);
}

void EnemyTrain::Release(BasicEnemy* pusher) {
    // A pusher killed earlier stays dead and is not released.
    if (pusher == nullptr || pusher->IsDead()) return;
    // Off the train before it goes, so the pusher is not destroyed with it.
    pusher->GetTransform().SetParent(nullptr, true);
    // Ordinary enemies are released directly; other units need an ITrainPusher component, and one
    // without it is only detached.
    if (auto* enemy = dynamic_cast<Enemy*>(pusher))
        enemy->ReleaseFromTrain();
    else if (auto* rider = pusher->GetGameObject().GetComponent<ITrainPusher>())
        rider->ReleaseFromTrain();
}

void EnemyTrain::EnemyAdditionalLogic_Death() {
    Release(_swordsMan_1.Get());
    Release(_swordsMan_2.Get());
}

void EnemyTrain::LaunchAdditionalActions_Pause() {
    if (EnemyTrainBrain* brain = _brain.Get()) brain->PauseLogic();
}

void EnemyTrain::LaunchAdditionalActions_Resume() {
    if (EnemyTrainBrain* brain = _brain.Get()) brain->ResumeLogic();
}

// Does nothing but log, so an electric shot does not push the train off its way.
void EnemyTrain::TryToApplyKnockback(const ElectrickShotConfig& /*config*/) {
    CustomLogger::LogMessage("Skip electric knockback for train");
}
