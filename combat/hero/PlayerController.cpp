/*
 * Runs the hero: computes its stats from config, equipped items and talents, then passes calls
 * between its weapon, animations, shield, blades, health bar and visuals. A missing component just
 * skips its step. For a shot, StartShootLogic starts the draw animation, whose shoot event returns
 * to LaunchShootAction, where the weapon fires. Damage passes the death check and the shield
 * before it reaches health. Initialize must come first, since it sets the config, the base health
 * and the components that the other methods rely on.
 */
#include "combat/hero/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/hero/CircleBladeHandler.h"
#include "combat/hero/PlayerAbilitiesHandler.h"
#include "combat/hero/PlayerAnimationsHandler.h"
#include "combat/hero/PlayerShieldHandler.h"
#include "combat/hero/skins/PlayerSkinsHandler.h"
#include "combat/heroes/HeroDataConfig.h"
#include "combat/heroes/HeroStats.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/HealthBarHandler.h"
#include "combat/units/VisualsHandler_Player.h"
#include "combat/units/buffs/EnemyBuffType.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/audio/SoundsHandler_Player.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"
#include "movement/mover/CharacterDirectionMovement.h"

namespace {

// Dereferences the singleton without a check, so the helper must exist before the hero is
// initialized or asked for its weapon type.
CharacterSelectionTabConfigsHelper& Items() {
    return *CharacterSelectionTabConfigsHelper::Instance();
}

// Wraps the item lookups as callbacks that take a base value and return the adjusted one, so the
// stats computation receives them as parameters instead of reaching for the singleton.
HeroItemModifiers EquippedItemModifiers() {
    HeroItemModifiers modifiers;
    modifiers.Health = [](int value) { return Items().UpdateWithItemsAbilityLogic_Health(value); };
    modifiers.Damage = [](int value) { return Items().UpdateWithItemsAbilityLogic_Damage(value); };
    modifiers.MoveSpeed = [](float value) { return Items().UpdateWithItemsAbilityLogic_MoveSpeed(value); };
    modifiers.ReloadTime = [](float value) { return Items().UpdateWithItemsAbilityLogic_ReloadTime(value); };
    modifiers.Coins = [](float value) { return Items().UpdateWithItemsAbilityLogic_Coins(value); };
    return modifiers;
}

// Static, so the reference returned stays valid after the call; it stands in for the ranks when
// there is no talents container.
const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>>& NoRanks() {
    static const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>> none;
    return none;
}

// Yaw only: the hero never tips toward a target above or below it.
std::optional<glm::quat> FlatLookRotation(const glm::vec3& direction) {
    const glm::vec3 flat(direction.x, 0.0f, direction.z);
    // A target straight above or below leaves no horizontal direction, and normalizing a zero
    // vector would give an invalid rotation. The limit is on the squared length, so it equals a
    // length of 0.00001.
    if (glm::dot(flat, flat) < 1e-10f) return std::nullopt;
    return glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

// Order matters here: the config and stats come first, then the components that read them, and the
// abilities near the end because they change what the others have set up.
void PlayerController::Initialize(std::shared_ptr<HeroDataConfig> heroDataConfig,
                                  const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer,
                                  ILevelAbilityTarget* gameSceneController,
                                  const std::vector<AbilityInPocketData>& savedAbilities) {
    // A null config is replaced by a default one, so the rest of the set-up can use it without
    // checks.
    _thisHeroConfig = heroDataConfig ? std::move(heroDataConfig) : std::make_shared<HeroDataConfig>();
    const HeroDataConfig& hero = *_thisHeroConfig;

    // The talents cache is filled by the main menu's first talents lookup; the hero only reads it.
    const auto& ranks = talentsXP_ConfigsContainer != nullptr
                            ? talentsXP_ConfigsContainer->LevelNumber_to_xpLevelConfig()
                            : NoRanks();
    // Without a save helper each rank looks up as null, that is, with no saved record.
    const HeroStats::TalentRecordLookup talentRecord = [](int rankIndex) {
        return GameSaveDataHelper::Instance != nullptr
                   ? GameSaveDataHelper::Instance->GetSaveDataForTalentLevel(rankIndex)
                   : nullptr;
    };
    const HeroStats stats = HeroStats::Compute(hero, Items().CalculateEquippedItemsStatsIncome(),
                                               EquippedItemModifiers(), ranks, talentRecord);
    _healthCalculated = stats.HealthCalculated;
    _damageCalculated = stats.DamageCalculated;
    _coinsMultiplyer_Final = stats.CoinsMultiplyer_Final;
    _canGiveStartGoldenTalent = stats.CanGiveStartGoldenTalent;
    _canHealAfterAbilityIncome = stats.CanHealAfterAbilityIncome;
    for (const std::string& line : stats.IntroLogLines(hero)) CustomLogger::LogPlayerController(line);

    // _originalMaxHP stays at this value as the base for health abilities, while Health_Max moves
    // with them.
    Health_Max = Health_Current = _originalMaxHP = _healthCalculated;
    _isDead = false;

    if (VisualsHandler_Player* visuals = _visualsHandler.Get()) visuals->Initialize();
    // This asks back for CurrentWeaponType, which may fall back to _thisHeroConfig, so the config
    // must already be set.
    if (PlayerAnimationsHandler* animations = _animationsHandler.Get()) animations->Initialize(this);

    // Equally fast in every direction relative to the facing.
    hero.MovementData->SetCorrectMoveSpeed(stats.MoveSpeed, stats.MoveSpeed);
    // The movement gets a raw pointer into the config, which _thisHeroConfig keeps alive, and it
    // gets it before its own Initialize calls. Later speed changes are written to that same data.
    if (CharacterDirectionMovement* movement = _movement.Get()) {
        movement->SetMovementData(hero.MovementData.get());
        movement->Initialize();
        movement->Initialize(this);
    }

    if (PlayerWeaponHandler* weapons = _weaponHandler.Get())
        weapons->Initialize(this, _damageCalculated, stats.ReloadTime);
    if (HealthBarHandler* bar = _healthIndicator.Get()) bar->Initialize(Health_Max, Health_Current);
    // Both start switched off. Doing this after the abilities step would undo whatever a saved
    // ability had turned on.
    if (PlayerShieldHandler* shield = _playerShieldHandler.Get()) shield->EnsureIsDisabled();
    if (CircleBladeHandler* blades = _circleBladeHandler.Get()) blades->EnsureIsDisabled();
    // After the weapon, the bar, the shield and the blades are ready: an owned health level rescales at once.
    if (PlayerAbilitiesHandler* abilities = _playerAbilitiesHandler.Get())
        abilities->Initialize(this, gameSceneController, savedAbilities);
    if (PlayerSkinsHandler* skins = playerSkinsHandler.Get()) skins->Init();
}

void PlayerController::StartShootingLogic() {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->StartWeaponUse();
}

// Blocks are not counted: a repeated call is ignored, and one UnblockController ends the block.
// Without the check, a second call would make the animations save a speed of 0 as the one to
// restore.
void PlayerController::BlockController() {
    if (_isPaused) return;
    if (CharacterDirectionMovement* movement = _movement.Get()) movement->DisableLogic();
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) {
        // Block status and pause are set separately; StopShooting uses just the pause.
        weapons->UpdateBlockStatus(true);
        weapons->PauseWeaponHandler();
    }
    if (PlayerAnimationsHandler* animations = _animationsHandler.Get()) animations->PauseHandler();
    _isPaused = true;
}

// Undoes each step of BlockController and does nothing if the hero is not blocked.
void PlayerController::UnblockController() {
    if (!_isPaused) return;
    if (CharacterDirectionMovement* movement = _movement.Get()) movement->EnableLogic();
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) {
        weapons->UpdateBlockStatus(false);
        weapons->ResumeWeaponHandler();
    }
    if (PlayerAnimationsHandler* animations = _animationsHandler.Get()) animations->ResumeHandler();
    _isPaused = false;
}

// An absorbed hit costs no health whatever its size, and shows neither on the bar nor as a flash.
void PlayerController::AcceptDamage(int damagePoints, bool animateDamag, bool isCritical, bool /*needSound*/,
                                    WeaponType /*weaponType*/) {
    // A hit that lands after the killing one in the same frame (or while the last chance is offered)
    // must neither kill again nor show on the bar.
    if (_isDead) return;
    if (PlayerShieldHandler* shield = _playerShieldHandler.Get();
        shield != nullptr && shield->TryToAbsorbHit())
        return;
    Health_Current -= damagePoints;
    // The killing hit returns before the bar update. With 30 health and 40 damage, Health_Current
    // stays at -10 until ReviewPLayer refills it.
    if (Health_Current <= 0) {
        Die();
        return;
    }
    if (HealthBarHandler* bar = _healthIndicator.Get())
        bar->UpdateHealthSlider(Health_Current, animateDamag, damagePoints, isCritical);
    if (VisualsHandler_Player* visuals = _visualsHandler.Get()) visuals->LaunchEnemyModelHitAnimation();
}

void PlayerController::Die() {
    if (_isDead) {
        CustomLogger::LogError("TRY TO DIE PLAYER MULTIPLE TIMES");
        return;
    }
    // Set before the event, so damage dealt by a listener while the loss is being handled is
    // ignored.
    _isDead = true;
    if (VisualsHandler_Player* visuals = _visualsHandler.Get()) {
        visuals->PlayDeathParticles();
        visuals->TryToPlayParticles(visuals->_playerDeathParticles.Get());
    }
    OnLevelLost.Invoke();
}

// Clearing _isDead lets AcceptDamage count hits again. Health returns to the current maximum,
// including any gain from abilities, not to the starting value.
void PlayerController::ReviewPLayer() {
    _isDead = false;
    Health_Current = Health_Max;
    if (VisualsHandler_Player* visuals = _visualsHandler.Get()) {
        visuals->ResetEmission();
        visuals->TryToPlayParticles_Review();
    }
    if (HealthBarHandler* bar = _healthIndicator.Get()) bar->RebalanceProgressBar(Health_Max, Health_Current);
}

// Healing is capped at the maximum: with 95 of 100 and an income of 10, health becomes 100. The
// particles and sound play even when health was already full.
void PlayerController::GiveHealthLifeDrain(int healthIncome) {
    Health_Current = std::min(Health_Max, Health_Current + healthIncome);
    if (HealthBarHandler* bar = _healthIndicator.Get()) bar->UpdateHealthSlider_IncomeHealth(Health_Current);
    if (VisualsHandler_Player* visuals = _visualsHandler.Get()) visuals->TryToPlayParticles_LifeDrain();
    if (SoundsHandler_Player* sounds = _soundsHandler.Get()) sounds->PlayLifeDrainSound();
}

// Works only if the stats computed in Initialize allowed it; otherwise the call has no effect, not
// even particles.
void PlayerController::TryToApplyHealAbility() {
    if (!_canHealAfterAbilityIncome) return;
    Health_Current = Health_Max;
    if (HealthBarHandler* bar = _healthIndicator.Get()) bar->RebalanceProgressBar(Health_Max, Health_Max);
    if (VisualsHandler_Player* visuals = _visualsHandler.Get()) visuals->TryToPlayParticles_HealTalent();
}

// The list is passed on by address, so the pointer the handler receives is never null here.
void PlayerController::ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& newAbilitiesIncome,
                                             bool isRuntimeUpgrade) {
    if (PlayerAbilitiesHandler* abilities = _playerAbilitiesHandler.Get())
        abilities->ApplyNewPlayerAbility(&newAbilitiesIncome, isRuntimeUpgrade);
}

// The result can be edited in place. Without a handler the caller gets a fallback list that is
// emptied on each call, so entries written to it do not last.
std::vector<AbilityInPocketData>& PlayerController::PlayerAbilities() {
    if (PlayerAbilitiesHandler* abilities = _playerAbilitiesHandler.Get())
        return abilities->PlayerAbilities();
    _noAbilities.clear();
    return _noAbilities;
}

// Computed from _originalMaxHP rather than the current maximum, so a higher level replaces the
// lower one instead of multiplying it. Current health is filled to the new maximum as well.
void PlayerController::IncreasePlayerHP(float multiplyer) {
    Health_Max = Health_Current = HeroStats::HealthForAbilityLevel(_originalMaxHP, multiplyer);
    if (HealthBarHandler* bar = _healthIndicator.Get()) bar->RebalanceProgressBar(Health_Max, Health_Current);
}

// Both speeds get the same value, which keeps the hero equally fast in each direction, as
// Initialize set it.
void PlayerController::IncreasePlayerSpeed(float moveSpeedMultiplyer) {
    if (!_thisHeroConfig) return;
    MovementData& data = *_thisHeroConfig->MovementData;
    const float speed =
        HeroStats::MoveSpeedForAbilityLevel(data.Original_ForwardMoveSpeed(), moveSpeedMultiplyer);
    data.SetCorrectMoveSpeed(speed, speed);
}

// Fixed boost of one half over the original forward speed: 4 becomes 6.
void PlayerController::IncreasePlayerSpeed() {
    if (!_thisHeroConfig) return;
    MovementData& data = *_thisHeroConfig->MovementData;
    const float f = data.Original_ForwardMoveSpeed();
    data.SetCorrectMoveSpeed(f + f * 0.5f, f + f * 0.5f);
}

void PlayerController::SetLookAtTarget(eng::Transform* target) {
    if (CharacterDirectionMovement* movement = _movement.Get()) movement->SetLookAtTarget(target);
}

void PlayerController::RemoveLookToTarget() {
    if (CharacterDirectionMovement* movement = _movement.Get()) movement->RemoveLookToTarget();
}

// Only the animation starts here; no arrow leaves until its shoot event arrives.
void PlayerController::StartShootLogic() {
    if (PlayerAnimationsHandler* animations = _animationsHandler.Get()) animations->LaunchShotAnimation();
}

// Called by PlayerAnimationsHandler when the clip reaches its shoot event, after the shot layer
// has begun to fade out.
void PlayerController::LaunchShootAction() {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->TryToShoot();
    // Whether or not arrows left: the draw was heard.
    if (SoundsHandler_Player* sounds = _soundsHandler.Get()) sounds->PlayAttackSound(CurrentWeaponType());
}

void PlayerController::UpdateRunAnimationStatus(float moveValue, float strafe) {
    if (PlayerAnimationsHandler* animations = _animationsHandler.Get())
        animations->UpdateRunAnimationStatus(moveValue, strafe);
}

// Pauses the weapon alone. Movement and animations go on, and _isPaused is untouched, so
// BlockController still works afterwards.
void PlayerController::StopShooting() {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->PauseWeaponHandler();
}

void PlayerController::ResumneShooting() {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->ResumeWeaponHandler();
}

// The selected hero's weapon wins over the config given to Initialize. That config is used when
// nothing is selected, there is no collection or no entry matches, and Bow is the answer before
// any config is set.
WeaponType PlayerController::CurrentWeaponType() const {
    const std::optional<HeroType> selected = PlayerSkinsHandler::SelectedHeroType();
    const auto& collection = Items().HeroDataConfigCollection();
    if (selected && collection)
        for (const auto& hero : collection->AvailableHeroes)
            if (hero && hero->HeroType == *selected) return hero->WeaponType;
    return _thisHeroConfig ? _thisHeroConfig->WeaponType : WeaponType::Bow;
}

// Turns rotator toward the weapon's closest target, or toward the joystick when there is none. An
// enemy takes priority even if it gives no flat direction; the rotation then stays as it is and
// the input is not consulted.
void PlayerController::TryToRotateTowardsInput(eng::Transform& rotator, const glm::vec2& joystickInput) {
    std::optional<glm::quat> target;
    float speed = ROTATION_SPEED;
    PlayerWeaponHandler* weapons = _weaponHandler.Get();
    if (BasicEnemy* closest = weapons != nullptr ? weapons->ClosestTarget() : nullptr) {
        target = FlatLookRotation(closest->GetTransform().GetPosition() - GetTransform().GetPosition());
    } else if (glm::dot(joystickInput, joystickInput) >= 1e-10f) {
        // The stick's y becomes the world's z, so pushing it up faces the hero along positive z.
        target = FlatLookRotation({joystickInput.x, 0.0f, joystickInput.y});
        speed = INPUT_ROTATION_SPEED;
    }
    if (!target) return;
    const glm::quat current = rotator.GetRotation();
    // Close enough, within about 0.16 degrees, so it snaps and avoids dividing by a tiny angle
    // below. The absolute value is needed because a quaternion and its negative are the same
    // rotation.
    if (std::abs(glm::dot(current, *target)) > 0.999999f) {
        rotator.SetRotation(*target);
        return;
    }
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * *target));
    // Converts a turn speed in degrees into a slerp fraction. At speed 360, a frame time of 0.02
    // and a gap of 90 degrees, the step is 7.2 degrees and t is 0.08. The cap at 1 stops it from
    // passing the target.
    const float t = angle > 0.0f ? std::min(1.0f, eng::Time::DeltaTime() * speed / angle) : 1.0f;
    rotator.SetRotation(glm::slerp(current, *target, t));
}

// This and the weapon upgrades below store nothing here; the weapon holds the result, so it must
// have been initialized first.
void PlayerController::IncreaseWeaponSpeed(float multiplyer) {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->IncreaseWeaponSpeed(multiplyer);
}

void PlayerController::IncreaseWeaponDamage(float multiplyer) {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->IncreaseWeaponDamage(multiplyer);
}

void PlayerController::IncreaseCriticalChanceHit(float newCritChanceValue) {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get())
        weapons->IncreaseCriticalChanceHit(newCritChanceValue);
}

void PlayerController::IncreaseRicochet(const RicochetMultiplicatorData& config) {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->IncreaseRicochet(config);
}

void PlayerController::IncreaseArrowsFromOneShot(const MultipleArrowShootConfig& config) {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->IncreaseArrowsFromOneShot(config);
}

void PlayerController::TryToApply_LifeDrain(const LifeDrainConfig& config) {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get()) weapons->ApplyLifeDrain(config);
}

// Initialize disables the shield before the abilities are applied, so a saved shield level can
// come through here during set-up.
void PlayerController::UpgradeShieldHandler(const ShieldAbilityConfig& config) {
    if (PlayerShieldHandler* shield = _playerShieldHandler.Get()) shield->UpgradeShieldHandler(config);
}

void PlayerController::UpgradeBladeCircle(const CircleBladeConfig& config) {
    if (CircleBladeHandler* blades = _circleBladeHandler.Get()) blades->SetCircleBladeConfig(config);
}

void PlayerController::PlayAbilitiesParticles() {
    if (VisualsHandler_Player* visuals = _visualsHandler.Get()) visuals->TryToPlayParticles_ApplyAbilities();
}

// buffType is cast without a range check, so callers must pass a valid EnemyBuffType value. The
// weapon receives the kind and its level index as one entry.
void PlayerController::TryToApplyWeaponBuff(int buffType, int targetLevelIndex) {
    if (PlayerWeaponHandler* weapons = _weaponHandler.Get())
        weapons->TryToAddWeaponBuff({static_cast<EnemyBuffType>(buffType), targetLevelIndex});
}

// This and the similar methods below fix the buff kind and share the path through
// TryToApplyWeaponBuff; the argument is the level index.
void PlayerController::TryToApply_ToxicArrow(int i) {
    TryToApplyWeaponBuff(static_cast<int>(EnemyBuffType::Poison), i);
}
void PlayerController::TryToApply_FrostArrow(int i) {
    TryToApplyWeaponBuff(static_cast<int>(EnemyBuffType::FrostBite), i);
}
void PlayerController::TryToApply_FireArrow(int i) {
    TryToApplyWeaponBuff(static_cast<int>(EnemyBuffType::FireDamage), i);
}
void PlayerController::TryToApply_ElectricShot(int i) {
    TryToApplyWeaponBuff(static_cast<int>(EnemyBuffType::ElectricShot), i);
}
void PlayerController::TryToApply_ExplosionShot(int i) {
    TryToApplyWeaponBuff(static_cast<int>(EnemyBuffType::ExplosionShot), i);
}
void PlayerController::TryToApply_HeadShot(int i) {
    TryToApplyWeaponBuff(static_cast<int>(EnemyBuffType::HeadShotInstantKill), i);
}

// Passing 1.0 into the item lookup, which adjusts a given value, yields a bare factor instead of
// an adjusted stat.
float PlayerController::ItemsChanceFactor_FireShot() const {
    return Items().UpdateWithItemsAbilityLogic_FireShot(1.0f);
}

float PlayerController::ItemsChanceFactor_ElectricShot() const {
    return Items().UpdateWithItemsAbilityLogic_ElectricShot(1.0f);
}

// Read from the transform on each call, so it follows the hero as it moves.
glm::vec3 PlayerController::HolderPosition() const {
    return GetTransform().GetPosition();
}

// Can be null when no weapon is attached, so callers must check; the same holds for the shield and
// blade getters below.
PlayerWeaponHandler* PlayerController::WeaponHandler() {
    return _weaponHandler.Get();
}

PlayerShieldHandler* PlayerController::ShieldHandler() {
    return _playerShieldHandler.Get();
}

CircleBladeHandler* PlayerController::BladeHandler() {
    return _circleBladeHandler.Get();
}
