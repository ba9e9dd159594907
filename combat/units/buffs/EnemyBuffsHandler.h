#pragma once

#include <map>

#include "combat/units/buffs/EnemyBasicBuff.h"
#include "combat/units/buffs/EnemyBuffType.h"
#include "combat/units/buffs/WeaponBuffInPocket.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BasicEnemy;

// Turns the effect a hero shot carries into an effect on this enemy: a lasting poison or frost, a burning
// patch, an electric push-back, an explosion splash or a head-shot kill.
class EnemyBuffsHandler : public eng::Component {
public:
    void Initialize(BasicEnemy* enemyUnit);
    // `damagePoints` is the damage of the hit that carried the buff.
    void RegisterNewWeaponBuff(const WeaponBuffInPocket& weaponBuff, int damagePoints);
    void RemoveBuffFromPlayer(EnemyBuffType buffType);
    void PauseBuffsLogic();
    void ResumeBuffsLogic();
    bool HasBuff(EnemyBuffType buffType) const { return _appliedEnemyBuff.count(buffType) > 0; }

    // Template data.
    bool _canApplyFrost = true;
    bool _canApplyPoison = true;
    bool _canApplyFire = true;
    bool _canApplyElectric = false;
    bool _canApplyExplosionShot = true;
    bool _canApplyHeadShot = true;

    std::map<EnemyBuffType, eng::Ref<EnemyBasicBuff>> _appliedEnemyBuff;
    BasicEnemy* _thisEnemy = nullptr;

private:
    template <typename TBuff>
    void AddLastingBuff(EnemyBuffType type, int levelIndex);
    void CreateFireArea(int levelIndex);
    void ApplyElectricShot(int levelIndex);
    void ApplyExplosionShot(int levelIndex, int damagePoints);
    void ApplyHeadShot();
};
