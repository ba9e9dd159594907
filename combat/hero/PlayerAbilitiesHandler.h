/*
 * Holds the list of abilities the hero owns, together with the two receivers its methods can act
 * on: the hero and the level. Initialize supplies both receivers and the saved list.
 * ApplyNewPlayerAbility then takes whole batches, TryToApplyIncomeAbility takes a single entry,
 * and UniversalApplyAbility takes a kind's own step as a callback. PlayerController creates that
 * link at the end of its own set-up.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "frame/save/AbilityInPocketData.h"

class IAbilityHolder;
class ILevelAbilityTarget;

// The hero's owned abilities: decides whether an incoming ability is new, an upgrade or a duplicate, and
// applies the absolute values of one level of one kind, so nothing compounds.
class PlayerAbilitiesHandler : public eng::Component {
public:
    // The first argument is the hero itself when PlayerController calls this.
    void Initialize(IAbilityHolder* playerController, ILevelAbilityTarget* gameSceneController,
                    const std::vector<AbilityInPocketData>& savedAbilities);
    void ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>* newAbilitiesIncome,
                               bool isRuntimeUpgrade);
    void TryToApplyIncomeAbility(const AbilityInPocketData& abilityToApply);
    void UniversalApplyAbility(AbilityCardType incomeAbilityType, int incomeAbilityLevelIndex,
                               const std::function<void(int)>& applyAbilityAction);

    // The owned list itself.
    std::vector<AbilityInPocketData>& PlayerAbilities() { return _availableAbilitiesOnPlayer; }

    void TryToApplyIncreaseFireSpeed(int targetLevelIndex);
    void TryToApply_IncreaseDamage(int targetLevelIndex);
    void TryToApply_IncreaseMaxHealth(int targetLevelIndex);
    void TryToApply_CriticalDamageChance(int targetLevelIndex);
    void TryToApply_PlayerShield(int targetLevelIndex);
    void TryToApply_WallImprovement(int targetLevelIndex);
    void TryToApply_Barricade(int targetLevelIndex);
    void TryToApply_Ricochet(int targetLevelIndex);
    void TryToApply_MultipleArrows(int targetLevelIndex);
    // PlayerController casts buffType back to EnemyBuffType, so it must hold one of that enum's
    // values.
    void TryToApply_WeaponBuff(int buffType, int targetLevelIndex);
    void TryToApply_MoveSpeed(int targetLevelIndex);
    void TryToApply_LifeDrain(int targetLevelIndex);
    void TryToApply_CoinsIncome(int targetLevelIndex);
    void TryToApply_CircleBlade(int targetLevelIndex);

private:
    // Plain pointers without ownership; the hero and the level must outlive their use here.
    IAbilityHolder* _playerController = nullptr;
    ILevelAbilityTarget* _gameSceneController = nullptr;
    // Handed out by mutable reference, so adding entries can invalidate references to its
    // elements.
    std::vector<AbilityInPocketData> _availableAbilitiesOnPlayer;
    bool _isAbilitiesInitialized = false;
};
