#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "level/parts/ILevelHero.h"

class WallHero;

// The level's hero while the wall hero only moves: blocking stops its mover, abilities are kept as a list,
// and it never falls. The shooting hero takes its place in the scene installer.
class WallHeroLevelStandIn : public ILevelHero {
public:
    explicit WallHeroLevelStandIn(WallHero* hero);

    void Initialize(const std::shared_ptr<HeroDataConfig>& heroConfig,
                    const std::shared_ptr<TalentsXP_ConfigsContainer>& talents,
                    ILevelAbilityTarget* levelTarget,
                    const std::vector<AbilityInPocketData>& abilities) override;
    eng::Event<>& OnLevelLost() override { return _onLevelLost; }
    void BlockController() override;
    void UnblockController() override;
    void StartShootingLogic() override {}
    bool CanGiveFreeAbility() const override { return false; }
    std::vector<AbilityInPocketData> PlayerAbilities() const override { return _abilities; }
    void ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& abilities,
                               bool withParticles) override;
    void TryToApplyHealAbility() override {}
    void ReviewPLayer() override {}
    void IncreasePlayerSpeed() override {}
    float GetMultiplyer_WallClimbTime() const override { return 1.0f; }
    float GetMultiplyer_Coins() const override { return 1.0f; }
    float GetMultiplyer_TalentsXP() const override { return 1.0f; }
    eng::Transform* PlayerTransform() const override;

private:
    eng::Ref<WallHero> _hero;
    eng::Event<> _onLevelLost;
    std::vector<AbilityInPocketData> _abilities;
};
