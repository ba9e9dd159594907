#include "combat/siege/SiegeSceneInstaller.h"

#include <string>

#include "combat/enemies/EnemyTemplates.h"
#include "combat/siege/BarricadeController.h"
#include "combat/siege/DynamicLadderStatsConfig.h"
#include "combat/siege/ExplosionConfig.h"
#include "combat/siege/ProjectileConfigCollection.h"
#include "combat/siege/ProjectileThrowConfig.h"
#include "combat/siege/SiegeTemplates.h"
#include "combat/siege/WallController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serial/json/ContentLoader.h"

namespace {

eng::Transform* FindNamed(eng::Transform& root, const std::string& name) {
    if (root.GetGameObject().GetName() == name) return &root;
    for (eng::Transform* child : root.Children())
        if (eng::Transform* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// Lives with the scene: once the scene (and its container) is gone, no enemy template may reach it.
class SceneFactoriesScope : public eng::Component {
protected:
    void OnDestroy() override {
        EnemyTemplates::AddProjectileThrower = nullptr;
        EnemyTemplates::AddExplosionCharge = nullptr;
    }
};

}  // namespace

SiegeSceneInstaller::Installed SiegeSceneInstaller::Install(eng::Container& container) {
    Installed installed;
    // A missing or bad file keeps the defaults: ladders with the shipped timing, a table with no
    // projectiles (throwers then log once and never throw).
    installed.LadderStats = eng::ContentLoader::Load<DynamicLadderStatsConfig>(
        eng::Application::ContentPath() / "DynamicLadderStatsConfig.json");
    installed.Projectiles = eng::ContentLoader::Load<ProjectileConfigCollection>(
        eng::Application::ContentPath() / ProjectileConfigCollection::CONTENT_FILE);
    container.BindInstance(installed.LadderStats).AsSingle();
    container.BindInstance(installed.Projectiles).AsSingle();
    SiegeTemplates::Register();

    // The enemy templates take their launchers and charges from here; the scene's container outlives
    // every unit it spawns.
    eng::Container* scene = &container;
    EnemyTemplates::AddProjectileThrower = [scene](eng::GameObject& enemy,
                                                   EnemyType type) -> eng::Component* {
        const PrijectileType kind = type == EnemyType::Archer ? PrijectileType::Arrow
                                    : type == EnemyType::Boss ? PrijectileType::BossArrow
                                                              : PrijectileType::Barrel;
        eng::Transform* held =
            kind == PrijectileType::Barrel ? FindNamed(enemy.GetTransform(), "Barrel") : nullptr;
        return SiegeTemplates::AddProjectileThrower(enemy, *scene, kind, held);
    };
    EnemyTemplates::AddExplosionCharge = [scene](eng::GameObject& enemy,
                                                 EnemyType /*type*/) -> eng::Component* {
        eng::Transform* bomb = FindNamed(enemy.GetTransform(), "Bomb");
        eng::MeshRenderer* barrel = bomb ? bomb->GetGameObject().GetComponent<eng::MeshRenderer>() : nullptr;
        return SiegeTemplates::AddExplosionCharge(enemy, *scene, barrel);
    };

    eng::GameObject::Create("SiegeTemplatesScope")->AddComponent<SceneFactoriesScope>();

    installed.Wall = WallBuilder::Build(container);
    container.BindInstance(installed.Wall.Wall).AsSingle();
    container.BindInstance(installed.Wall.Barricade).AsSingle();
    return installed;
}
