#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "combat/enemies/siege/IEnemyProjectileThrower.h"
#include "combat/siege/PrijectileType.h"
#include "combat/siege/ProjectileConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class ProjectileConfigCollection;
namespace eng {
class Container;
}

// A thrower's projectile: throws a visual projectile on an arc to where the hero stands and, at the
// same moment, puts the landing circle there; the circle deals the damage. Holds with the level's pause.
class ProjectileThrowConfig : public eng::Component, public IEnemyProjectileThrower {
public:
    static constexpr float WALL_TOP_HEIGHT = 5.2f;  // where landing circles lie

    eng::Ref<eng::Transform> _fakeProjectileModel;  // held in the hand, optional
    eng::Ref<eng::Transform> _additionalFakePart;   // a second held model, optional
    PrijectileType _prijectileType = PrijectileType::Barrel;

    // Takes the scene's projectile table (a ProjectileConfigCollection bound in `container`) and the
    // container the projectile and circle templates are built from.
    void Construct(eng::Container& container);
    void InitializeBarrelThrowTarget(eng::Transform* playerTarget) override;
    void LaunchProjectile() override;
    void UpdateStatusOfFakeModels(bool status) override;
    void ActivateFakeProjectile() { UpdateStatusOfFakeModels(true); }
    void HandlePauseLogic();
    void HandleResumeLogic();

    const std::shared_ptr<ProjectileConfig>& Config() const { return _config; }
    const eng::TweenPtr& FlightTween() const { return _barrelTossAnimation; }

private:
    std::shared_ptr<ProjectileConfig> _config;
    eng::Ref<eng::Transform> _playerTarget;
    eng::TweenPtr _barrelTossAnimation;  // the latest flight
    // Every flight still in the air: a shooter's earlier arrow must hold with the pause too.
    std::vector<eng::TweenPtr> _flightsInAir;
    std::shared_ptr<ProjectileConfigCollection> _collection;
    eng::Container* _container = nullptr;
    bool _listening = false;
};
