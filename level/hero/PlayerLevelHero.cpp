/*
 * Adapts the scene's hero to the interface the level works with. The hero is held by a reference
 * that is checked on each call, because the adapter may outlive the scene. Once the hero is gone,
 * commands do nothing and queries give neutral answers: false, an empty list, a factor of 1 or
 * null.
 */
#include "level/hero/PlayerLevelHero.h"

#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "level/hero/WallHero.h"

// Goes through the WallHero component to the controller it refers to. Either may be absent, and
// both cases give null, so a non-null result had a live hero when it was made.
std::shared_ptr<ILevelHero> PlayerLevelHero::FindInScene() {
    WallHero* wallHero = eng::SceneManager::FindObjectOfType<WallHero>();
    PlayerController* hero = wallHero != nullptr ? wallHero->Hero.Get() : nullptr;
    return hero != nullptr ? std::make_shared<PlayerLevelHero>(hero) : nullptr;
}

void PlayerLevelHero::Initialize(const std::shared_ptr<HeroDataConfig>& heroConfig,
                                 const std::shared_ptr<TalentsXP_ConfigsContainer>& talents,
                                 ILevelAbilityTarget* levelTarget,
                                 const std::vector<AbilityInPocketData>& abilities) {
    // The hero is given the talents as a plain pointer and gets no share in their ownership; the
    // caller has to keep them alive for as long as the hero uses them.
    if (PlayerController* hero = _hero.Get())
        hero->Initialize(heroConfig, talents.get(), levelTarget, abilities);
}

// The reference belongs either to the hero or to this adapter, so it must not be kept beyond the
// life of its owner. A listener added after the hero has gone lands on the spare event, which this
// class never raises.
eng::Event<>& PlayerLevelHero::OnLevelLost() {
    PlayerController* hero = _hero.Get();
    return hero != nullptr ? hero->OnLevelLost : _noHeroLost;
}

void PlayerLevelHero::BlockController() {
    if (PlayerController* hero = _hero.Get()) hero->BlockController();
}

void PlayerLevelHero::UnblockController() {
    if (PlayerController* hero = _hero.Get()) hero->UnblockController();
}

void PlayerLevelHero::StartShootingLogic() {
    if (PlayerController* hero = _hero.Get()) hero->StartShootingLogic();
}

bool PlayerLevelHero::CanGiveFreeAbility() const {
    PlayerController* hero = _hero.Get();
    return hero != nullptr && hero->CanGiveFreeAbility();
}

std::vector<AbilityInPocketData> PlayerLevelHero::PlayerAbilities() const {
    PlayerController* hero = _hero.Get();
    return hero != nullptr ? hero->PlayerAbilities() : std::vector<AbilityInPocketData>{};
}

void PlayerLevelHero::ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& abilities,
                                            bool withParticles) {
    if (PlayerController* hero = _hero.Get()) hero->ApplyNewPlayerAbility(abilities, withParticles);
}

void PlayerLevelHero::TryToApplyHealAbility() {
    if (PlayerController* hero = _hero.Get()) hero->TryToApplyHealAbility();
}

void PlayerLevelHero::ReviewPLayer() {
    if (PlayerController* hero = _hero.Get()) hero->ReviewPLayer();
}

void PlayerLevelHero::IncreasePlayerSpeed() {
    if (PlayerController* hero = _hero.Get()) hero->IncreasePlayerSpeed();
}

// Without a hero the factor is 1, so a value multiplied by it stays as it is; the coins and
// talents factors below do the same.
float PlayerLevelHero::GetMultiplyer_WallClimbTime() const {
    PlayerController* hero = _hero.Get();
    return hero != nullptr ? hero->GetMultiplyer_WallClimbTime() : 1.0f;
}

float PlayerLevelHero::GetMultiplyer_Coins() const {
    PlayerController* hero = _hero.Get();
    return hero != nullptr ? hero->GetMultiplyer_Coins() : 1.0f;
}

float PlayerLevelHero::GetMultiplyer_TalentsXP() const {
    PlayerController* hero = _hero.Get();
    return hero != nullptr ? hero->GetMultiplyer_TalentsXP() : 1.0f;
}

// Null once the hero has gone, so callers have to check it and should ask again rather than keep
// the pointer.
eng::Transform* PlayerLevelHero::PlayerTransform() const {
    PlayerController* hero = _hero.Get();
    return hero != nullptr ? &hero->GetTransform() : nullptr;
}
