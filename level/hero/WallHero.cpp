#include "level/hero/WallHero.h"

#include <cstdio>
#include <vector>

#include "combat/heroes/HeroDataConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/logging/CustomLogger.h"
#include "frame/startup/ProjectContext.h"
#include "level/hero/PracticeTargets.h"
#include "level/hero/WallHeroBuilder.h"

void WallHero::Start() {
    PlayerController* hero = Hero.Get();
    if (hero == nullptr) return;
    // Blocking twice or unblocking a running hero changes nothing, so the level's events and a level
    // controller that also blocks the hero directly agree.
    eng::Ref<PlayerController> ref(hero);
    LevelPauseEvents::OnPauseEmited().AddListener(*this, [ref] {
        if (ref) ref->PauseUnit();
    });
    LevelPauseEvents::OnResumeEmited().AddListener(*this, [ref] {
        if (ref) ref->ResumeUnit();
    });
    if (StartsItself) {
        std::shared_ptr<HeroDataConfig> config = WallHeroBuilder::SelectedHeroConfig();
        std::shared_ptr<TalentsXP_ConfigsContainer> talents;
        if (ProjectContext::Exists())
            talents = ProjectContext::Current().TryResolve<TalentsXP_ConfigsContainer>();
        std::vector<AbilityInPocketData> abilities;
        if (config->DefaultAbilityData) abilities.push_back(*config->DefaultAbilityData);
        hero->Initialize(config, talents.get(), nullptr, abilities);
        hero->UnblockController();
        hero->StartShootingLogic();
    }
    // Stood once the level runs, as the waves' units appear: a unit built with the scene that never moves
    // would not be seen by the sight built with it.
    PracticeTargets::Spawn(PracticeTargetsToStand, GetTransform().GetPosition().x);
    LogPosition();
}

void WallHero::Update() {
    _sinceLog += eng::Time::DeltaTime();
    if (_sinceLog + 1e-4f < POSITION_LOG_INTERVAL) return;
    _sinceLog -= POSITION_LOG_INTERVAL;
    LogPosition();
}

void WallHero::LogPosition() const {
    const glm::vec3 p = GetTransform().GetPosition();
    char text[96];
    std::snprintf(text, sizeof text, "Hero at (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    CustomLogger::LogPlayerController(text);
}
