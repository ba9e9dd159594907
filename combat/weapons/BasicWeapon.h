#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "combat/abilities/config/LifeDrainConfig.h"
#include "combat/units/buffs/WeaponBuffInPocket.h"
#include "combat/weapons/ArrowFlyConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/audio/WeaponType.h"

class BasicEnemy;
class IWeaponHolder;
class PlayerWeaponProjectile;
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// A hero weapon: makes one arrow per planned arrow, rolls the buff that arrow carries, flies it from target
// to target and lands each hit (critical, life drain, head shot, damage and buff).
class BasicWeapon : public eng::Component {
public:
    ::WeaponType WeaponType = ::WeaponType::Bow;
    float projectileSpeed = 130.0f;
    // Makes one arrow body (an object with a PlayerWeaponProjectile); a small tinted box when unset.
    std::function<eng::GameObject*()> _arrowPrefab;
    eng::Ref<eng::Transform> _arrowSpawnPosition;

    virtual void Initialize(IWeaponHolder* player);
    virtual void TryToAddWeaponBuffOnWeapon(const WeaponBuffInPocket& incomeWeaponBuff);
    virtual void TryToAddWeaponPlayerBuffOnWeapon(const LifeDrainConfig& lifeDrain);
    virtual void FireWeaponToTarget(const ArrowFlyConfig& flyConfig, float criticalHitProbability);
    virtual void PauseWeaponUse();
    virtual void ResumeWeaponUse();

    // Rolls the buff of one arrow: one roll for all buffs, the candidates are those whose chance reaches it.
    std::optional<WeaponBuffInPocket> TryToSpecifyImpactLogic() const;
    static glm::vec4 SpecifyTrailColor(const std::optional<WeaponBuffInPocket>& buff);
    void TryToLaunchArrowToTarget(PlayerWeaponProjectile* arrow, int currentTargetIndex);
    void LaunchImpactLogic(BasicEnemy* target, int damagePoints, float criticalHitProbability,
                           const std::optional<WeaponBuffInPocket>& arrowBuff);
    void LogAllWeaponBuffs() const;
    // The chance of a buff at its level, from the validated ability data.
    float BuffChance(const WeaponBuffInPocket& buff) const;

    const std::vector<eng::Ref<PlayerWeaponProjectile>>& ArrowsInAir() const { return _arrowsInAir; }
    const std::vector<WeaponBuffInPocket>& WeaponBuffs() const { return _weaponBuffInPockets; }
    // The roll of the last arrow fired (what it carries is kept on that arrow).
    const std::optional<WeaponBuffInPocket>& ProckedWeaponBuff() const { return _prockedWeaponBuff; }

    // The rolls, uniform in [0, 1]; the engine's shared generator unless a test pins them.
    std::function<float()> RollSource;

private:
    void RemoveArrow(PlayerWeaponProjectile* arrow);
    float Roll() const;

    std::vector<eng::Ref<PlayerWeaponProjectile>> _arrowsInAir;
    std::vector<WeaponBuffInPocket> _weaponBuffInPockets;
    std::optional<WeaponBuffInPocket> _prockedWeaponBuff;
    std::optional<LifeDrainConfig> _lifeDrain;
    IWeaponHolder* _playerController = nullptr;
};
