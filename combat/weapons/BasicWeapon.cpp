/*
 * Carries a shot from the buff roll to the last hit. FireWeaponToTarget rolls a buff, builds the
 * arrow, stores the plan and roll on it and launches its first leg. Each arrival lands the hit
 * through LaunchImpactLogic and launches the next leg, until the plan runs out or the next target
 * is gone. The list of arrows in the air holds references that may go empty, and serves pausing
 * and resuming.
 */
#include "combat/weapons/BasicWeapon.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/units/BasicEnemy.h"
#include "combat/weapons/IWeaponHolder.h"
#include "combat/weapons/PlayerWeaponProjectile.h"
#include "combat/weapons/ShotRolls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "frame/logging/CustomLogger.h"

namespace {

// A level's record of a package, or null when the package or the level is missing.
template <typename TPackage>
auto LevelData(const std::shared_ptr<TPackage>& package, int levelIndex)
    -> decltype(&package->LevelIndexToConfigData.at(0)) {
    // The result points into the package's own map, so it is for immediate use and must not be
    // kept beyond the package's life.
    if (!package) return nullptr;
    auto found = package->LevelIndexToConfigData.find(levelIndex);
    return found == package->LevelIndexToConfigData.end() ? nullptr : &found->second;
}

template <typename TData>
float ProbabilityOf(const TData* data) {
    // Missing data counts as a chance of 0, so callers need no null checks of their own.
    return data != nullptr && data->LevelConfigData != nullptr ? data->LevelConfigData->Probability : 0.0f;
}

}  // namespace

void BasicWeapon::Initialize(IWeaponHolder* player) {
    _playerController = player;
    // Forgets the references without destroying the arrows themselves, so arrows still flying are
    // no longer reached by pause and resume.
    _arrowsInAir.clear();
    _weaponBuffInPockets.clear();
}

void BasicWeapon::TryToAddWeaponBuffOnWeapon(const WeaponBuffInPocket& incomeWeaponBuff) {
    auto owned = std::find_if(
        _weaponBuffInPockets.begin(), _weaponBuffInPockets.end(),
        [&](const WeaponBuffInPocket& b) { return b.EnemyBuffType == incomeWeaponBuff.EnemyBuffType; });
    const std::string kind = eng::EnumToString(incomeWeaponBuff.EnemyBuffType);
    if (owned != _weaponBuffInPockets.end()) {
        CustomLogger::LogMessage("[===] Weapon handler -> increased level for: " + kind);
        // The incoming level is taken as it is, even a lower one; PlayerWeaponHandler drops lower
        // and equal levels before it calls this.
        owned->LevelIndex = incomeWeaponBuff.LevelIndex;
    } else {
        CustomLogger::LogMessage("[===] Weapon handler -> Added new weapon-buff: " + kind);
        _weaponBuffInPockets.push_back(incomeWeaponBuff);
    }
    LogAllWeaponBuffs();
}

void BasicWeapon::TryToAddWeaponPlayerBuffOnWeapon(const LifeDrainConfig& lifeDrain) {
    _lifeDrain = lifeDrain;
}

float BasicWeapon::Roll() const {
    return RollSource ? RollSource() : eng::Random::Value();
}

float BasicWeapon::BuffChance(const WeaponBuffInPocket& buff) const {
    auto* validator = AbilitiesValidatorController::Instance();
    const int level = buff.LevelIndex;
    switch (buff.EnemyBuffType) {
        case EnemyBuffType::Poison:
            return ProbabilityOf(LevelData(validator->ValidatedPackage_ToxicArrow, level));
        case EnemyBuffType::FrostBite:
            return ProbabilityOf(LevelData(validator->ValidatedPackage_FrostArrow, level));
        case EnemyBuffType::FireDamage:
            // The item factor scales the ability's chance: 0.2 with a factor of 1.5 gives 0.3.
            // Without a holder the factor is 1, which leaves the chance unchanged.
            return ProbabilityOf(LevelData(validator->ValidatedPackage_FireArrow, level)) *
                   (_playerController ? _playerController->ItemsChanceFactor_FireShot() : 1.0f);
        case EnemyBuffType::ElectricShot: {
            const auto* data = LevelData(validator->ValidatedPackage_ElectricPushBack, level);
            const float chance = data != nullptr && data->ElectrickShotConfig != nullptr
                                     ? data->ElectrickShotConfig->Probability
                                     : 0.0f;
            return chance * (_playerController ? _playerController->ItemsChanceFactor_ElectricShot() : 1.0f);
        }
        case EnemyBuffType::ExplosionShot:
            return ProbabilityOf(LevelData(validator->ValidatedPackage_ExplosionShot, level));
        case EnemyBuffType::HeadShotInstantKill:
            return ProbabilityOf(LevelData(validator->ValidatedPackage_HeadShot, level));
        default:
            return 0.0f;
    }
}

std::optional<WeaponBuffInPocket> BasicWeapon::TryToSpecifyImpactLogic() const {
    // Rolled before the empty check, so an arrow uses up one roll here whether or not the weapon
    // has buffs. A pinned roll source must count on that.
    const float x = Roll();
    if (_weaponBuffInPockets.empty()) return std::nullopt;
    std::vector<float> chances;
    chances.reserve(_weaponBuffInPockets.size());
    // Chances are pushed in the order of the buff list, so the picked index can be used on that
    // list directly.
    for (const WeaponBuffInPocket& buff : _weaponBuffInPockets) chances.push_back(BuffChance(buff));
    const auto picked =
        ShotRolls::PickBuff(chances, x, [](int count) { return eng::Random::Range(0, count); });
    if (!picked) return std::nullopt;
    return _weaponBuffInPockets[*picked];
}

glm::vec4 BasicWeapon::SpecifyTrailColor(const std::optional<WeaponBuffInPocket>& buff) {
    if (!buff) return {1.0f, 1.0f, 1.0f, 1.0f};
    switch (buff->EnemyBuffType) {
        case EnemyBuffType::Poison:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case EnemyBuffType::FrostBite:
        case EnemyBuffType::ElectricShot:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case EnemyBuffType::FireDamage:
        case EnemyBuffType::HeadShotInstantKill:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case EnemyBuffType::ExplosionShot:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void BasicWeapon::FireWeaponToTarget(const ArrowFlyConfig& flyConfig, float criticalHitProbability) {
    // The member holds just the latest roll and the next shot overwrites it. The arrow therefore
    // gets its own copy below, which its hits use later.
    _prockedWeaponBuff = TryToSpecifyImpactLogic();

    eng::GameObject* body = _arrowPrefab ? _arrowPrefab() : nullptr;
    PlayerWeaponProjectile* arrow = body ? body->GetComponent<PlayerWeaponProjectile>() : nullptr;
    // Covers an unset maker, one that returned null and a body without the projectile component;
    // each ends in the plain box.
    if (arrow == nullptr) {
        body = eng::GameObject::Create("Arrow");
        body->GetTransform().SetLocalScale({0.08f, 0.08f, 0.6f});
        arrow = body->AddComponent<PlayerWeaponProjectile>();
        arrow->_trailRenderer =
            eng::MeshRenderer::AddPrimitive(*body, eng::PrimitiveType::Box, glm::vec4(1.0f));
    }
    const eng::Transform* spawn = _arrowSpawnPosition.Get();
    body->GetTransform().SetPosition(spawn ? spawn->GetPosition() : GetTransform().GetPosition());
    body->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    arrow->FlyConfig = flyConfig;
    arrow->ProckedWeaponBuff = _prockedWeaponBuff;
    arrow->CriticalHitProbability = criticalHitProbability;
    arrow->OverrideCustomTrailColor(SpecifyTrailColor(_prockedWeaponBuff));
    // Listed before the launch, because the launch removes the arrow again at once when the plan
    // is empty or the first target is gone.
    _arrowsInAir.emplace_back(arrow);
    TryToLaunchArrowToTarget(arrow, 0);
}

// Flies one leg and calls itself from the arrival callback with the next index. Each leg starts
// from the arrow's current position, so a ricochet continues from where the previous hit left it.
void BasicWeapon::TryToLaunchArrowToTarget(PlayerWeaponProjectile* arrow, int currentTargetIndex) {
    const std::vector<EnemyHitData>& hits = arrow->FlyConfig.EnemiesToHit;
    BasicEnemy* enemy = currentTargetIndex < static_cast<int>(hits.size())
                            ? hits[currentTargetIndex].EnemyToHit.Get()
                            : nullptr;
    // A vanished target ends the chain as well, and those behind it are not tried. With three
    // planned hits and the second enemy gone when its leg should start, the arrow lands the first
    // hit and is removed.
    if (enemy == nullptr) {
        // The end of the chain.
        RemoveArrow(arrow);
        eng::Destroy(&arrow->GetGameObject());
        return;
    }
    // The callbacks hold this reference instead of the raw pointer, since the arrow may be
    // destroyed before they run.
    eng::Ref<PlayerWeaponProjectile> arrowRef(arrow);
    const glm::vec3 from = arrow->GetTransform().GetPosition();
    const glm::vec3 to = enemy->GetTransform().GetPosition();
    // At almost zero distance there is no direction to look along, so the arrow keeps its
    // rotation.
    if (glm::length(to - from) > 1e-5f) arrow->GetTransform().LookAt(to);
    // At the default speed of 130, a target 26 units away is reached in 0.2 seconds. The time is
    // fixed at launch, even if the target moves, and the speed must not be zero.
    const float duration = glm::length(to - from) / projectileSpeed;
    arrow->LaunchArrowToTarget(
        duration, enemy,
        [this, arrowRef, currentTargetIndex]() {
            PlayerWeaponProjectile* self = arrowRef.Get();
            if (self == nullptr) return;
            // The index is in range because this leg was launched only after the check against the
            // plan's size.
            const EnemyHitData& hit = self->FlyConfig.EnemiesToHit[currentTargetIndex];
            // The enemy may have gone during the flight. Then no damage is dealt, but the arrow
            // still moves on to the next planned target.
            if (BasicEnemy* target = hit.EnemyToHit.Get())
                LaunchImpactLogic(target, hit.DamagePoints, self->CriticalHitProbability,
                                  self->ProckedWeaponBuff);
            TryToLaunchArrowToTarget(self, currentTargetIndex + 1);
        },
        [this, arrowRef]() {
            if (PlayerWeaponProjectile* self = arrowRef.Get()) RemoveArrow(self);
        });
}

void BasicWeapon::LaunchImpactLogic(BasicEnemy* target, int damagePoints, float criticalHitProbability,
                                    const std::optional<WeaponBuffInPocket>& arrowBuff) {
    // One roll serves the whole impact: ResolveImpact gets it along with both the critical chance
    // and the life drain.
    const float y = Roll();
    const ImpactOutcome outcome = ShotRolls::ResolveImpact(damagePoints, criticalHitProbability, y,
                                                           _lifeDrain ? &*_lifeDrain : nullptr);
    if (outcome.LifeDrainProcked && _playerController != nullptr)
        _playerController->GiveHealthLifeDrain(outcome.LifeDrainHealth);
    // The leading colons name the enum type, which the member of the same name hides inside this
    // class. Without a holder the weapon's own type is reported.
    const ::WeaponType weaponType = _playerController ? _playerController->CurrentWeaponType() : WeaponType;

    // A head shot either kills through the buff or lands as ordinary damage, never both. The
    // return keeps it from reaching the general path below, which would apply the buff after the
    // damage.
    if (arrowBuff && arrowBuff->EnemyBuffType == EnemyBuffType::HeadShotInstantKill) {
        const auto* level = LevelData(AbilitiesValidatorController::Instance()->ValidatedPackage_HeadShot,
                                      arrowBuff->LevelIndex);
        // Missing level data leaves the health threshold at 0.
        const float threshold = level != nullptr && level->LevelConfigData != nullptr
                                    ? level->LevelConfigData->HealthPercentRequiredToProk
                                    : 0.0f;
        if (ShotRolls::HeadShotKills(target->Health_Current, target->Health_Max, threshold))
            target->TryToApplyBuff(*arrowBuff, outcome.DamagePoints);
        else
            target->AcceptDamage(outcome.DamagePoints, true, outcome.IsCritical, true, weaponType);
        return;
    }
    target->AcceptDamage(outcome.DamagePoints, true, outcome.IsCritical, true, weaponType);
    // The buff comes after the hit's damage and receives the resolved points, not the planned
    // ones.
    if (arrowBuff) target->TryToApplyBuff(*arrowBuff, outcome.DamagePoints);
}

void BasicWeapon::PauseWeaponUse() {
    for (auto& arrow : _arrowsInAir)
        if (PlayerWeaponProjectile* a = arrow.Get()) a->PauseArrow();
}

void BasicWeapon::ResumeWeaponUse() {
    for (auto& arrow : _arrowsInAir)
        if (PlayerWeaponProjectile* a = arrow.Get()) a->ResumeArrow();
}

void BasicWeapon::LogAllWeaponBuffs() const {
    for (const WeaponBuffInPocket& buff : _weaponBuffInPockets)
        CustomLogger::LogMessage("[===] BUFF: " + eng::EnumToString(buff.EnemyBuffType) +
                                 "  lvl: " + std::to_string(buff.LevelIndex));
}

void BasicWeapon::RemoveArrow(PlayerWeaponProjectile* arrow) {
    // Empty references are swept out in the same pass, so arrows destroyed elsewhere do not pile
    // up in the list.
    std::erase_if(_arrowsInAir,
                  [arrow](const eng::Ref<PlayerWeaponProjectile>& a) { return !a || a.Get() == arrow; });
}
