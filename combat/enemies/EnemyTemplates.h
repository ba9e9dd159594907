#pragma once

#include <functional>
#include <string>

#include "combat/enemies/EnemyType.h"

namespace eng {
class Component;
class Container;
class GameObject;
class Transform;
}  // namespace eng

// The enemy unit templates the catalogue spawns: "Enemy_<kind>" for every regular kind and boss, and
// "Enemy_TrainPusher" (a swordsman who pushes the siege train). Each is the kind's model with its unit,
// brain and the handlers of what the kind can do, its agent, body, melee reach and weapon hit box, health
// bar, visuals and debuffs.
class EnemyTemplates {
public:
    // Adds the launcher of a thrower, archer or barrel boss to `enemy` (a component carrying
    // IEnemyProjectileThrower), or of an exploder's charge (IEnemyExplosionCharge); set by the game scene
    // before units are spawned. Unset, those kinds simply never throw or blow up.
    using PartFactory = std::function<eng::Component*(eng::GameObject& enemy, EnemyType type)>;
    static inline PartFactory AddProjectileThrower;
    static inline PartFactory AddExplosionCharge;

    static constexpr float BODY_RADIUS = 0.4f;
    static constexpr float BODY_HEIGHT = 1.8f;
    static constexpr float SIGHT_RADIUS = 1.8f;
    static constexpr const char* TRAIN_PUSHER = "Enemy_TrainPusher";
    static constexpr const char* GIANT_HIT_AREA = "GiantHitArea";

    EnemyTemplates() = delete;

    static std::string TemplateName(EnemyType type) { return "Enemy_" + ToString(type); }
    // Registers every template with the running application (and the giant's mark).
    static void RegisterTemplates();
    // The agent speed a boss template starts with: its catalogue MoveSpeed.
    static float BossAgentSpeed(EnemyType boss);
    static eng::GameObject* Build(EnemyType type, eng::Container& container, eng::Transform* parent,
                                  bool pushesTrain = false);
    static eng::GameObject* BuildGiantHitArea(eng::Transform* parent);
};
