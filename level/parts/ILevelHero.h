#pragma once

#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "frame/save/AbilityInPocketData.h"

namespace eng {
class Transform;
}
class HeroDataConfig;
class ILevelAbilityTarget;
class TalentsXP_ConfigsContainer;

// What the level controller and the pause ask of the hero in the game scene.
class ILevelHero {
public:
    virtual ~ILevelHero() = default;

    // Builds the hero's stats and owned abilities; `abilities` is the level's own copy of the saved list.
    virtual void Initialize(const std::shared_ptr<HeroDataConfig>& heroConfig,
                            const std::shared_ptr<TalentsXP_ConfigsContainer>& talents,
                            ILevelAbilityTarget* levelTarget,
                            const std::vector<AbilityInPocketData>& abilities) = 0;
    // Raised once when the hero falls.
    virtual eng::Event<>& OnLevelLost() = 0;
    virtual void BlockController() = 0;
    virtual void UnblockController() = 0;
    virtual void StartShootingLogic() = 0;
    // True when the hero owns the super talent that grants a free card at the level start.
    virtual bool CanGiveFreeAbility() const = 0;
    virtual std::vector<AbilityInPocketData> PlayerAbilities() const = 0;
    virtual void ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& abilities,
                                       bool withParticles) = 0;
    virtual void TryToApplyHealAbility() = 0;
    virtual void ReviewPLayer() = 0;
    // Developer button: a faster hero.
    virtual void IncreasePlayerSpeed() = 0;
    virtual float GetMultiplyer_WallClimbTime() const = 0;
    // The level-end income multipliers of the hero, its items and talents.
    virtual float GetMultiplyer_Coins() const = 0;
    virtual float GetMultiplyer_TalentsXP() const = 0;
    virtual eng::Transform* PlayerTransform() const = 0;
};
