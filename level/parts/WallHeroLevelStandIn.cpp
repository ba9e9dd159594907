/*
 * Serves as the level's hero with nothing but movement control and an ability list. Blocking and
 * unblocking switch the hero's mover component, and abilities from the start of the level and from
 * later rewards collect in one vector. The hero reference is read and checked on each use, so
 * calls after the hero is gone do nothing or return null.
 */
#include "level/parts/WallHeroLevelStandIn.h"

#include "engine/core/GameObject.h"
#include "frame/logging/CustomLogger.h"
#include "level/hero/WallHero.h"
#include "movement/mover/CharacterDirectionMovement.h"

WallHeroLevelStandIn::WallHeroLevelStandIn(WallHero* hero) : _hero(hero) {}

void WallHeroLevelStandIn::Initialize(const std::shared_ptr<HeroDataConfig>& /*heroConfig*/,
                                      const std::shared_ptr<TalentsXP_ConfigsContainer>& /*talents*/,
                                      ILevelAbilityTarget* /*levelTarget*/,
                                      const std::vector<AbilityInPocketData>& abilities) {
    // Replaces the list rather than adding to it, so a second call drops abilities gained earlier.
    _abilities = abilities;
}

void WallHeroLevelStandIn::BlockController() {
    if (WallHero* hero = _hero.Get())
        if (auto* movement = hero->Movement.Get()) movement->SetEnabled(false);
}

void WallHeroLevelStandIn::UnblockController() {
    if (WallHero* hero = _hero.Get())
        if (auto* movement = hero->Movement.Get()) movement->SetEnabled(true);
}

void WallHeroLevelStandIn::ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& abilities,
                                                 bool /*withParticles*/) {
    // An empty batch is logged as an error and leaves the list as it was.
    if (abilities.empty()) {
        CustomLogger::LogError("NO ABILITIES TO APPLY");
        return;
    }
    // Appended without a duplicate check: applying an ability already held gives two entries.
    _abilities.insert(_abilities.end(), abilities.begin(), abilities.end());
}

eng::Transform* WallHeroLevelStandIn::PlayerTransform() const {
    WallHero* hero = _hero.Get();
    // Null once the hero is gone, so callers must check before following the pointer.
    return hero ? &hero->GetGameObject().GetTransform() : nullptr;
}
