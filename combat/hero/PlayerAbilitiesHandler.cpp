/*
 * Applies ability cards to the hero and the level and remembers the highest level granted of each
 * kind. Saved and new cards take the same path: TryToApplyIncomeAbility picks the function for the
 * kind, UniversalApplyAbility decides whether the level is an advance, and the chosen function
 * passes the level's values or its index to the weapon, shield, blades, hero or scene. Initialize
 * has to come first, since the functions that reach the hero do not check its pointer.
 */
#include "combat/hero/PlayerAbilitiesHandler.h"

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/hero/CircleBladeHandler.h"
#include "combat/hero/IAbilityHolder.h"
#include "combat/hero/PlayerShieldHandler.h"
#include "combat/units/buffs/EnemyBuffType.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "frame/logging/CustomLogger.h"

namespace {

const char* const OUT_OF_BOUNDS = "[===] Try to apply income-ability that is out of config bounds";

// The level's validated values; with `rangeTest` an index outside the package logs the bounds error.
template <typename TPackage>
auto Level(const std::shared_ptr<TPackage>& package, int index, bool rangeTest)
    -> decltype(&package->LevelIndexToConfigData.at(0)) {
    if (!package) return nullptr;
    // Treats the valid keys as 0 to size - 1: with three levels, 2 passes while 3 or -1 is logged.
    // The later find still matters, because a key missing inside that range, or a bad index
    // without `rangeTest`, ends as null with no message.
    if (rangeTest && (index < 0 || index >= static_cast<int>(package->LevelIndexToConfigData.size()))) {
        CustomLogger::LogMessage(OUT_OF_BOUNDS);
        return nullptr;
    }
    auto found = package->LevelIndexToConfigData.find(index);
    return found == package->LevelIndexToConfigData.end() ? nullptr : &found->second;
}

AbilitiesValidatorController& Validator() {
    return *AbilitiesValidatorController::Instance();
}

}  // namespace

void PlayerAbilitiesHandler::Initialize(IAbilityHolder* playerController,
                                        ILevelAbilityTarget* gameSceneController,
                                        const std::vector<AbilityInPocketData>& savedAbilities) {
    _playerController = playerController;
    _gameSceneController = gameSceneController;
    // Left in place, the old entries would make UniversalApplyAbility refuse saved abilities of
    // the same level.
    _availableAbilitiesOnPlayer.clear();
    // False while the saved abilities are applied, so restored walls and barricades are requested
    // without particles; those gained later ask for them.
    _isAbilitiesInitialized = false;
    for (const AbilityInPocketData& ability : savedAbilities) TryToApplyIncomeAbility(ability);
    _isAbilitiesInitialized = true;
}

void PlayerAbilitiesHandler::ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>* newAbilitiesIncome,
                                                   bool isRuntimeUpgrade) {
    if (newAbilitiesIncome == nullptr || newAbilitiesIncome->empty()) {
        CustomLogger::LogError("ERROR ADDING NEW ABILITIES -> NO ABILITIES");
        return;
    }
    for (const AbilityInPocketData& ability : *newAbilitiesIncome) TryToApplyIncomeAbility(ability);
    // Played once per call, however many abilities the list holds and whether or not each was
    // accepted.
    if (isRuntimeUpgrade && _playerController != nullptr) _playerController->PlayAbilitiesParticles();
}

void PlayerAbilitiesHandler::TryToApplyIncomeAbility(const AbilityInPocketData& a) {
    // Only chosen here and called inside UniversalApplyAbility, so a refused level does not reach
    // the weapon, hero or scene.
    std::function<void(int)> operation;
    // Builds the action for the six cards that are weapon buffs; the type is captured by value
    // because the returned function outlives this call's parameter.
    auto buff = [this](EnemyBuffType type) {
        return [this, type](int level) { TryToApply_WeaponBuff(static_cast<int>(type), level); };
    };
    switch (a.AbilityType) {
        case AbilityCardType::ToxicArrow:
            operation = buff(EnemyBuffType::Poison);
            break;
        case AbilityCardType::FrostArrow:
            operation = buff(EnemyBuffType::FrostBite);
            break;
        case AbilityCardType::FireArrow:
            operation = buff(EnemyBuffType::FireDamage);
            break;
        case AbilityCardType::ElectricPushBack:
            operation = buff(EnemyBuffType::ElectricShot);
            break;
        case AbilityCardType::ExplosionShot:
            operation = buff(EnemyBuffType::ExplosionShot);
            break;
        case AbilityCardType::Headshot:
            operation = buff(EnemyBuffType::HeadShotInstantKill);
            break;
        case AbilityCardType::IncreaseFireSpeed:
            operation = [this](int l) { TryToApplyIncreaseFireSpeed(l); };
            break;
        case AbilityCardType::IncreasePlayerMaxHP:
            operation = [this](int l) { TryToApply_IncreaseMaxHealth(l); };
            break;
        case AbilityCardType::IncreasePlayerDamage:
            operation = [this](int l) { TryToApply_IncreaseDamage(l); };
            break;
        case AbilityCardType::IncreaseCriticalHitChance:
            operation = [this](int l) { TryToApply_CriticalDamageChance(l); };
            break;
        case AbilityCardType::PlayerShield:
            operation = [this](int l) { TryToApply_PlayerShield(l); };
            break;
        case AbilityCardType::WallsImprovement:
            operation = [this](int l) { TryToApply_WallImprovement(l); };
            break;
        case AbilityCardType::Ricochet:
            operation = [this](int l) { TryToApply_Ricochet(l); };
            break;
        case AbilityCardType::MultipleArrows:
            operation = [this](int l) { TryToApply_MultipleArrows(l); };
            break;
        case AbilityCardType::MoveSpeed:
            operation = [this](int l) { TryToApply_MoveSpeed(l); };
            break;
        case AbilityCardType::LifeDrain:
            operation = [this](int l) { TryToApply_LifeDrain(l); };
            break;
        case AbilityCardType::CoinsIncome:
            operation = [this](int l) { TryToApply_CoinsIncome(l); };
            break;
        case AbilityCardType::CircleBlade:
            operation = [this](int l) { TryToApply_CircleBlade(l); };
            break;
        case AbilityCardType::Barricade:
            operation = [this](int l) { TryToApply_Barricade(l); };
            break;
        default:
            return;  // None and unknown kinds are ignored without a message
    }
    UniversalApplyAbility(a.AbilityType, a.AbilityLevelIndex, operation);
}

// Keeps one entry per kind and lets its level only rise. With a kind owned at level 1, an income
// of 2 updates the entry and runs the action, while 1 or 0 is logged and changes nothing. A kind
// not yet owned is accepted at whatever level it comes, so levels can be skipped.
void PlayerAbilitiesHandler::UniversalApplyAbility(AbilityCardType incomeAbilityType,
                                                   int incomeAbilityLevelIndex,
                                                   const std::function<void(int)>& applyAbilityAction) {
    const std::string kind = ToString(incomeAbilityType);
    // A reference, because the new level has to be written into the stored entry.
    for (AbilityInPocketData& owned : _availableAbilitiesOnPlayer) {
        if (owned.AbilityType != incomeAbilityType) continue;
        if (owned.AbilityLevelIndex < incomeAbilityLevelIndex) {
            CustomLogger::LogPlayerController("TRY TO IMPROVE ABILITY: " + kind);
            owned.AbilityLevelIndex = incomeAbilityLevelIndex;
            applyAbilityAction(incomeAbilityLevelIndex);
        } else {
            CustomLogger::LogError(
                "TRY TO GIVE TO PLAYER ABILITY THAT IS LOWER OR EQUAL LEVEL AS PLAYER HAVE: " + kind);
        }
        // The search ends here for an accepted and a refused level alike; going on would add a
        // second entry for the kind.
        return;
    }
    CustomLogger::LogPlayerController("ADD NEW ABILITY: " + kind);
    applyAbilityAction(incomeAbilityLevelIndex);
    AbilityInPocketData added;
    added.AbilityType = incomeAbilityType;
    added.AbilityLevelIndex = incomeAbilityLevelIndex;
    _availableAbilitiesOnPlayer.push_back(added);
}

// Sets the pattern for the functions below: look up the level, then its receiver, and do nothing
// when either is null. The true flag makes an index outside the package leave a log line.
void PlayerAbilitiesHandler::TryToApplyIncreaseFireSpeed(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_IncreaseFireSpeed, i, true))
        if (auto* weapon = _playerController->WeaponHandler())
            weapon->IncreaseWeaponSpeed(data->SpeedIncreasePercentage);
}

void PlayerAbilitiesHandler::TryToApply_IncreaseDamage(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_IncreaseFireDamage, i, true))
        if (auto* weapon = _playerController->WeaponHandler())
            weapon->IncreaseWeaponDamage(data->DamageIncreasePercentage);
}

// The hero takes the multiplier directly, so the level is the only thing that can be absent here.
void PlayerAbilitiesHandler::TryToApply_IncreaseMaxHealth(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_IncreaseHP, i, true))
        _playerController->IncreasePlayerHP(data->LevelHPMultiplyer);
}

void PlayerAbilitiesHandler::TryToApply_CriticalDamageChance(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_CritialHitChance, i, true))
        if (auto* weapon = _playerController->WeaponHandler())
            weapon->IncreaseCriticalChanceHit(data->CriticalChanceNewPercentage);
}

// A level can exist without shield data, so both are tested before the data is dereferenced. The
// order of the two tests matters, since a null level has no field to read.
void PlayerAbilitiesHandler::TryToApply_PlayerShield(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_PlayerShield, i, true);
        data && data->ShieldLevelConfigData)
        if (auto* shield = _playerController->ShieldHandler())
            shield->UpgradeShieldHandler(*data->ShieldLevelConfigData);
}

// Splits one level in two: the hero gets the climb time multiplier and the scene gets the index.
// Without validated data neither happens; without a scene only the climb time changes.
void PlayerAbilitiesHandler::TryToApply_WallImprovement(int i) {
    auto* data = Level(Validator().ValidatedPackage_Walls, i, true);
    if (data == nullptr) return;
    _playerController->SetWallClimbTimeMultiplyer(data->ClimbTimeMultiplyer);
    if (_gameSceneController != nullptr)
        _gameSceneController->TryToImproveWallToLevel(i, _isAbilitiesInitialized);
}

// No package is consulted here: the index goes to the scene as it came.
void PlayerAbilitiesHandler::TryToApply_Barricade(int i) {
    if (_gameSceneController != nullptr)
        _gameSceneController->TryToApplyBarricade(i, _isAbilitiesInitialized);
}

// Passes false for the range test, as do the functions for arrows, move speed, life drain, coins
// and blades below: an unknown level is skipped without a log line.
void PlayerAbilitiesHandler::TryToApply_Ricochet(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_Ricochet, i, false); data && data->NewRicochetConfig)
        if (auto* weapon = _playerController->WeaponHandler())
            weapon->IncreaseRicochet(*data->NewRicochetConfig);
}

void PlayerAbilitiesHandler::TryToApply_MultipleArrows(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_MultipleArrows, i, false);
        data && data->NewShootConfig)
        if (auto* weapon = _playerController->WeaponHandler())
            weapon->IncreaseArrowsFromOneShot(*data->NewShootConfig);
}

// The level stays an index here and is handed to the weapon together with the buff type, cast back
// from the int it travelled as.
void PlayerAbilitiesHandler::TryToApply_WeaponBuff(int buffType, int i) {
    if (auto* weapon = _playerController->WeaponHandler())
        weapon->TryToAddWeaponBuff({static_cast<EnemyBuffType>(buffType), i});
}

void PlayerAbilitiesHandler::TryToApply_MoveSpeed(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_MoveSpeed, i, false))
        _playerController->IncreasePlayerSpeed(data->MoveSpeedMultiplyer);
}

void PlayerAbilitiesHandler::TryToApply_LifeDrain(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_LifeDrain, i, false); data && data->LifeDrainData)
        if (auto* weapon = _playerController->WeaponHandler()) weapon->ApplyLifeDrain(*data->LifeDrainData);
}

// The scene is the receiver here, so it is tested in place of a hero part; without it the income
// is dropped.
void PlayerAbilitiesHandler::TryToApply_CoinsIncome(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_CoinsIncome, i, false); data && _gameSceneController)
        _gameSceneController->AddAbilityCoinsIncome(data->CoinsIncome);
}

// A raise from 2 to 3 blades ends with 3, not 5, because SetCircleBladeConfig clears the ring
// first.
void PlayerAbilitiesHandler::TryToApply_CircleBlade(int i) {
    if (auto* data = Level(Validator().ValidatedPackage_CircleBlade, i, false);
        data && data->CircleBladeConfig)
        if (auto* blades = _playerController->BladeHandler())
            blades->SetCircleBladeConfig(*data->CircleBladeConfig);
}
