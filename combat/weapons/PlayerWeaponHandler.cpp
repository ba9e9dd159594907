/*
 * Decides when the hero shoots and at whom, and leaves the flight to the active weapon. Triggers
 * keep the list of enemies in sight, and Update sorts it by distance, runs the cooldown and starts
 * the shot animation. The animation's event returns through TryToShoot, which plans a volley over
 * the targetable enemies and fires it. Initialize must come first, since it picks the weapon that
 * receives later upgrades, and shooting stays blocked until StartWeaponUse.
 */
#include "combat/weapons/PlayerWeaponHandler.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <sstream>

#include "combat/units/BasicEnemy.h"
#include "combat/weapons/BasicWeapon.h"
#include "combat/weapons/IWeaponHolder.h"
#include "combat/weapons/VolleyPlanner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "frame/logging/CustomLogger.h"

namespace {

// Stream output drops trailing zeros, so 0.5 is logged as 0.5, where std::to_string would give
// 0.500000.
std::string Short(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void PlayerWeaponHandler::Initialize(IWeaponHolder* player, int default_damagePoints,
                                     float default_coolDown) {
    _player = player;
    _isBlocked = true;
    _isHandlerPaused = false;
    _isShootAnimationLaunched = false;
    _enemiesInSight.clear();
    _weaponBuffInPockets.clear();
    _activeWeapon = nullptr;
    // The first weapon of the hero's type wins. Without a match the active weapon stays null, and
    // the calls to it further down are skipped.
    for (auto& weapon : weapons) {
        BasicWeapon* candidate = weapon.Get();
        if (candidate != nullptr && player != nullptr &&
            candidate->WeaponType == player->CurrentWeaponType()) {
            _activeWeapon = candidate;
            break;
        }
    }
    if (BasicWeapon* active = _activeWeapon.Get()) active->Initialize(player);
    // The original value stays as the base for later multipliers, and the final one is what shots
    // use. Critical chance and cooldown are split the same way.
    _playerWeaponDamage_final = _playerWeaponDamage_original = default_damagePoints;
    _currentShootCooldown = 0.0f;
    _criticalDamageChance_final = _criticalDamageChance_original = CRUITICAL_DAMAGE_ORIGINAL_CHANCE;
    _fireCoolDown_final = _fireCoolDown_original = default_coolDown;
    // A single factor of 1 in each list is the starting state: one arrow with one hit at full
    // damage.
    _shootConfig.ArrowDamageMultiplyer = {1.0f};
    _ricochetConfig.RicochetDamageMultiplyer = {1.0f};
}

void PlayerWeaponHandler::StartWeaponUse() {
    _isBlocked = false;
    _currentShootCooldown = 0.0f;
}

void PlayerWeaponHandler::PauseWeaponHandler() {
    _isHandlerPaused = true;
    if (BasicWeapon* active = _activeWeapon.Get()) active->PauseWeaponUse();
}

void PlayerWeaponHandler::ResumeWeaponHandler() {
    _isHandlerPaused = false;
    if (BasicWeapon* active = _activeWeapon.Get()) active->ResumeWeaponUse();
}

void PlayerWeaponHandler::AddEnemyInSight(BasicEnemy* enemy) {
    if (enemy == nullptr) return;
    // An enemy listed twice would become two separate targets in the volley plan.
    for (const auto& seen : _enemiesInSight)
        if (seen.Get() == enemy) return;
    _enemiesInSight.emplace_back(enemy);
}

void PlayerWeaponHandler::RemoveEnemyFromSight(BasicEnemy* enemy) {
    // A collider without an enemy passes null here, which matches and clears the references whose
    // enemy is gone.
    std::erase_if(_enemiesInSight, [enemy](const eng::Ref<BasicEnemy>& seen) { return seen.Get() == enemy; });
}

void PlayerWeaponHandler::OnTriggerEnter(eng::Collider& other) {
    AddEnemyInSight(other.GetGameObject().GetComponent<BasicEnemy>());
}

void PlayerWeaponHandler::OnTriggerExit(eng::Collider& other) {
    RemoveEnemyFromSight(other.GetGameObject().GetComponent<BasicEnemy>());
}

// Rebuilds the sight list nearest first and drops enemies that no longer exist. The volley plan
// relies on this order, because its target indices follow it.
void PlayerWeaponHandler::SortEnemiesByTarget() {
    _sortScratch.clear();
    const glm::vec3 from = _player != nullptr ? _player->HolderPosition() : GetTransform().GetPosition();
    for (const auto& seen : _enemiesInSight)
        if (BasicEnemy* enemy = seen.Get())
            _sortScratch.emplace_back(glm::length(enemy->GetTransform().GetPosition() - from), enemy);
    // Compares distances alone, so that pointer values do not decide between enemies equally far
    // away.
    std::sort(_sortScratch.begin(), _sortScratch.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    _enemiesInSight.resize(_sortScratch.size());
    for (std::size_t i = 0; i < _sortScratch.size(); ++i) _enemiesInSight[i] = _sortScratch[i].second;

    if (_enemiesInSight.empty()) {
        _closestTarget = nullptr;
        if (_player != nullptr) _player->RemoveLookToTarget();
        return;
    }
    _closestTarget = nullptr;
    // The nearest enemy may not be targetable; the first one that is, going outward, gets the
    // hero's look.
    for (const auto& [distance, enemy] : _sortScratch)
        if (enemy->CanBeTarget()) {
            _closestTarget = enemy;
            break;
        }
    // With enemies in sight but none targetable the look-at target stays as it was.
    if (BasicEnemy* closest = _closestTarget.Get(); closest != nullptr && _player != nullptr)
        _player->SetLookAtTarget(&closest->GetTransform());
}

bool PlayerWeaponHandler::AnyTargetable() const {
    for (const auto& seen : _enemiesInSight)
        if (BasicEnemy* enemy = seen.Get(); enemy != nullptr && enemy->CanBeTarget()) return true;
    return false;
}

void PlayerWeaponHandler::Update() {
    // Runs even when paused or blocked, so the list and the look-at target stay current. The
    // cooldown below stands still meanwhile.
    SortEnemiesByTarget();
    if (_isHandlerPaused || _isBlocked) return;
    if (_currentShootCooldown > 0.0f) {
        // With 0.01 seconds left and a frame of 0.016, the result of -0.006 becomes 0, and the
        // shot can start in this same frame.
        _currentShootCooldown -= eng::Time::DeltaTime();
        if (_currentShootCooldown <= 0.0f) _currentShootCooldown = 0.0f;
    }
    if (_currentShootCooldown <= 0.0f && !_isShootAnimationLaunched && AnyTargetable()) {
        // Prevents a second animation while one is running. It is set before the call, so a shoot
        // event raised inside that call can clear it without being overwritten.
        _isShootAnimationLaunched = true;
        if (_player != nullptr) _player->StartShootLogic();
    }
}

void PlayerWeaponHandler::TryToShoot() {
    // Cleared before the checks. If a pause or a lost target cancels this shot, Update can still
    // start another; otherwise the handler would wait forever.
    _isShootAnimationLaunched = false;
    if (_isHandlerPaused || _isBlocked) return;
    if (AnyTargetable()) TryToShootProjectile();
}

void PlayerWeaponHandler::TryToShootProjectile() {
    // Collected anew at the shoot event, since targets may have changed since the animation began.
    // A planned TargetIndex is a position in this vector, not in the sight list.
    std::vector<BasicEnemy*> targets;
    for (const auto& seen : _enemiesInSight)
        if (BasicEnemy* enemy = seen.Get(); enemy != nullptr && enemy->CanBeTarget())
            targets.push_back(enemy);
    const std::vector<PlannedArrow> plan =
        VolleyPlanner::Plan(static_cast<int>(targets.size()), _playerWeaponDamage_final,
                            _shootConfig.ArrowDamageMultiplyer, _ricochetConfig.RicochetDamageMultiplyer);
    // No arrow: the cooldown is not restarted.
    if (plan.empty()) return;
    BasicWeapon* active = _activeWeapon.Get();
    for (const PlannedArrow& arrow : plan) {
        ArrowFlyConfig config;
        for (const PlannedHit& hit : arrow)
            config.EnemiesToHit.push_back({eng::Ref<BasicEnemy>(targets[hit.TargetIndex]), hit.DamagePoints});
        if (active != nullptr) active->FireWeaponToTarget(config, _criticalDamageChance_final);
    }
    // One cooldown covers the whole volley, however many arrows it has.
    _currentShootCooldown = _fireCoolDown_final;
}

void PlayerWeaponHandler::TryToAddWeaponBuff(const WeaponBuffInPocket& weaponBuff) {
    const std::string kind = eng::EnumToString(weaponBuff.EnemyBuffType);
    auto owned = std::find_if(
        _weaponBuffInPockets.begin(), _weaponBuffInPockets.end(),
        [&](const WeaponBuffInPocket& b) { return b.EnemyBuffType == weaponBuff.EnemyBuffType; });
    if (owned != _weaponBuffInPockets.end()) {
        // An owned level 2 ignores an incoming 1 or 2 and accepts 3. The early return also keeps
        // the weapon's own list from being lowered.
        if (owned->LevelIndex >= weaponBuff.LevelIndex) {
            CustomLogger::LogPlayerController(
                "TRY TO GIVE TO PLAYER [WEAPON BUFF] THAT IS LOWER OR EQUAL LEVEL AS PLAYER HAVE");
            return;
        }
        CustomLogger::LogPlayerController("Increase level for weapon buff: " + kind + " " +
                                          std::to_string(weaponBuff.LevelIndex));
        owned->LevelIndex = weaponBuff.LevelIndex;
    } else {
        CustomLogger::LogPlayerController("Add new weapon buff: " + kind + " " +
                                          std::to_string(weaponBuff.LevelIndex));
        _weaponBuffInPockets.push_back(weaponBuff);
    }
    if (BasicWeapon* active = _activeWeapon.Get()) active->TryToAddWeaponBuffOnWeapon(weaponBuff);
}

void PlayerWeaponHandler::IncreaseWeaponDamage(float multiplyer) {
    // Multiplies the original damage, so upgrades replace each other instead of stacking: from 10,
    // a factor of 1.5 gives 15 and a later 2 gives 20, not 30. Fractions are cut off, so 22.5
    // becomes 22.
    _playerWeaponDamage_final =
        static_cast<int>(static_cast<float>(_playerWeaponDamage_original) * multiplyer);
    CustomLogger::LogPlayerController("NOW DAMAGE is: " + std::to_string(_playerWeaponDamage_final));
}

void PlayerWeaponHandler::IncreaseWeaponSpeed(float multiplyer) {
    // A factor below 1 makes shooting faster: 1 second times 0.8 gives 0.8. A cooldown already
    // running keeps its remaining time.
    _fireCoolDown_final = _fireCoolDown_original * multiplyer;
    CustomLogger::LogPlayerController("NOW COOL-DOWN is: " + Short(_fireCoolDown_final));
}

void PlayerWeaponHandler::IncreaseCriticalChanceHit(float newCritChanceValue) {
    // The value replaces the old chance rather than adding to it. Arrows already in the air keep
    // the chance they were fired with.
    _criticalDamageChance_final = newCritChanceValue;
    CustomLogger::LogPlayerController("NOW CRITICAL DAMAGE PROBABILITY is: " +
                                      Short(_criticalDamageChance_final));
}

void PlayerWeaponHandler::IncreaseRicochet(const RicochetMultiplicatorData& config) {
    // Replaces the whole list, whose length is the number of enemies one arrow may hit.
    _ricochetConfig = config;
    CustomLogger::LogPlayerController(
        "NOW ONE ARROW HITS: " + std::to_string(config.RicochetDamageMultiplyer.size()) +
        "   enemies if can");
}

void PlayerWeaponHandler::IncreaseArrowsFromOneShot(const MultipleArrowShootConfig& config) {
    _shootConfig = config;
    CustomLogger::LogPlayerController("ARROWS AMOUNT: " +
                                      std::to_string(config.ArrowDamageMultiplyer.size()));
}

void PlayerWeaponHandler::ApplyLifeDrain(const LifeDrainConfig& config) {
    // The handler keeps no copy, so without an active weapon the setting is only logged.
    if (BasicWeapon* active = _activeWeapon.Get()) active->TryToAddWeaponPlayerBuffOnWeapon(config);
    CustomLogger::LogPlayerController(
        "APPLY LIFE DRAIN:    MULTIPLYER: " + Short(config.DamageMultiplyerToPlayerHealth) +
        "     CHANCE: " + Short(config.ChanceToProk));
}
