#pragma once

#include <string>

#include "combat/siege/PrijectileType.h"

class ExplosionConfig;
class ProjectileThrowConfig;
namespace eng {
class Container;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace eng

// The templates of the siege objects the level makes while it runs (catapults, placed ladders, the
// siege train, projectiles and landing circles), and the parts enemy templates add for throwing and
// exploding.
class SiegeTemplates {
public:
    SiegeTemplates() = delete;

    static constexpr const char* CATAPULT = "EnemyCatapult";
    static constexpr const char* LADDER = "DynamicLadder";
    static constexpr const char* TRAIN = "Enemy_Train";
    static constexpr const char* BARREL = "Projectile_Barrel";
    static constexpr const char* ARROW = "Projectile_Arrow";
    static constexpr const char* BOSS_ARROW = "Projectile_BossArrow";
    static constexpr const char* TOUCH_DOWN_AREA = "TouchDownArea";
    static constexpr const char* BLAST = "SiegeBlastParticles";
    static constexpr const char* PUSHER = "Enemy_TrainPusher";  // the swordsmen riding the train

    static constexpr float LADDER_LENGTH = 5.2f;
    static constexpr float LADDER_FOOT_Z = 2.6f;  // in front of the wall face (z = 1.5)

    // Registers every template above (again after a new Application).
    static void Register();

    // A thrower's launcher on `thrower`, throwing `type` from `hand` (optional held model).
    static ProjectileThrowConfig* AddProjectileThrower(eng::GameObject& thrower, eng::Container& container,
                                                       PrijectileType type, eng::Transform* heldModel);
    // The exploder's charge on `exploder`: its blast area (a ring under it) and, when `barrelMesh` is
    // given, the blinking barrel.
    static ExplosionConfig* AddExplosionCharge(eng::GameObject& exploder, eng::Container& container,
                                               eng::MeshRenderer* barrelMesh);

    static eng::GameObject* BuildCatapult(eng::Container& container, eng::Transform* parent);
    static eng::GameObject* BuildLadder(eng::Container& container, eng::Transform* parent);
    static eng::GameObject* BuildTrain(eng::Container& container, eng::Transform* parent);
    static eng::GameObject* BuildTouchDownArea(eng::Container& container, eng::Transform* parent);
    static eng::GameObject* BuildBlast(eng::Container& container, eng::Transform* parent);
};
