#pragma once

#include <memory>
#include <vector>

#include "combat/hero/PlayerController.h"
#include "engine/core/Ref.h"
#include "level/parts/ILevelHero.h"

// The level's view of the shooting hero on the wall.
class PlayerLevelHero : public ILevelHero {
public:
    explicit PlayerLevelHero(PlayerController* hero) : _hero(hero) {}

    // The hero the wall hero builder placed in the loaded scene; null when there is none.
    static std::shared_ptr<ILevelHero> FindInScene();

    void Initialize(const std::shared_ptr<HeroDataConfig>& heroConfig,
                    const std::shared_ptr<TalentsXP_ConfigsContainer>& talents,
                    ILevelAbilityTarget* levelTarget,
                    const std::vector<AbilityInPocketData>& abilities) override;
    eng::Event<>& OnLevelLost() override;
    void BlockController() override;
    void UnblockController() override;
    void StartShootingLogic() override;
    bool CanGiveFreeAbility() const override;
    std::vector<AbilityInPocketData> PlayerAbilities() const override;
    void ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& abilities,
                               bool withParticles) override;
    void TryToApplyHealAbility() override;
    void ReviewPLayer() override;
    void IncreasePlayerSpeed() override;
    float GetMultiplyer_WallClimbTime() const override;
    float GetMultiplyer_Coins() const override;
    float GetMultiplyer_TalentsXP() const override;
    eng::Transform* PlayerTransform() const override;

    PlayerController* Hero() const { return _hero.Get(); }

private:
    eng::Ref<PlayerController> _hero;
    eng::Event<> _noHeroLost;  // what OnLevelLost hands out once the hero has gone with its scene
};
