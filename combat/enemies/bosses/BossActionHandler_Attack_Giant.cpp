/*
 * Runs the giant's punches: each one restarts the attack animation, turns the giant to the hero
 * and spawns a hit area carrying the damage and duration. Enter starts the first punch, and every
 * finished one asks the brain whether another follows. Initialize must supply the brain and the
 * hero beforehand, because without a brain no punch starts and without a hero no mark is placed.
 */
#include "combat/enemies/bosses/BossActionHandler_Attack_Giant.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/bosses/BossAnimatorContract.h"
#include "combat/enemies/bosses/BossTurn.h"
#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "combat/enemies/bosses/GiantHitAreaWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "frame/logging/CustomLogger.h"

void BossActionHandler_Attack_Giant::Initialize(EnemyBossBrain_Giant* enemyBrain,
                                                eng::Transform* playerTarget, int damagePoints) {
    _enemyBrain = enemyBrain;
    _playerTarget = playerTarget;
    _damagePoints = damagePoints;
}

void BossActionHandler_Attack_Giant::Enter() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Attack(true);
    LaunchAttackLogic();
}

void BossActionHandler_Attack_Giant::Exit() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Attack(false);
}

void BossActionHandler_Attack_Giant::LaunchAttackLogic() {
    if (_enemyBrain == nullptr) return;
    _enemyBrain->LaunchAnimation_Attack(false);
    _enemyBrain->LaunchAnimation_Attack(true);
    // The flag was already on: the punch starts over from its first frame.
    if (eng::Animator* animator = _enemyBrain->_animator.Get()) animator->Play("Attack", 0, 0.0f);
    if (eng::Transform* hero = _playerTarget.Get())
        BossTurn::Toward(_enemyBrain->GetTransform(), hero->GetPosition(), TURN_DURATION);
    PlaceHitArea();
}

// Keeps the combo going without leaving the handler: each yes from the brain replays the punch and
// places a fresh mark at the hero's current position.
void BossActionHandler_Attack_Giant::DetectAttackFinished() {
    if (_enemyBrain && _enemyBrain->TryToContinuePucnhing()) LaunchAttackLogic();
}

// Finds where the line from the giant through the hero crosses the line of constant depth markZ.
// With the giant at x 0, z 10, the hero at x 2, z 0 and markZ -5, dir1 is (2, 0, -10) and the
// factor is 0.5, so the mark lands at x 3, z -5. The factor is not clamped, so the mark may lie
// beyond the hero, as here.
glm::vec3 BossActionHandler_Attack_Giant::MarkPosition(const glm::vec3& hero, const glm::vec3& giant,
                                                       float markZ) {
    const glm::vec3 point1(hero.x, MARK_HEIGHT, hero.z);
    const glm::vec3 dir1(hero.x - giant.x, 0.0f, hero.z - giant.z);
    const glm::vec3 point2(-100.0f, MARK_HEIGHT, markZ);
    const glm::vec3 dir2(200.0f, 0.0f, 0.0f);
    const glm::vec3 d3 = point2 - point1;
    const glm::vec3 c12 = glm::cross(dir1, dir2);
    const glm::vec3 c32 = glm::cross(d3, dir2);
    const float squared = glm::dot(c12, c12);
    // Both lines lie at MARK_HEIGHT, so the first product is zero and the second test decides. It
    // keeps the division below away from zero when giant and hero share almost the same depth.
    if (std::abs(glm::dot(d3, c12)) < 0.0001f && squared > 0.0001f)
        return point1 + dir1 * (glm::dot(c32, c12) / squared);
    // Parallel lines (the giant at the hero's depth): the punch lands where the hero stands on the line.
    return {hero.x, MARK_HEIGHT, markZ};
}

GiantHitAreaWidget* BossActionHandler_Attack_Giant::PlaceHitArea() {
    eng::Transform* hero = _playerTarget.Get();
    if (hero == nullptr || _enemyBrain == nullptr) return nullptr;
    const glm::vec3 giant = _enemyBrain->GetTransform().GetPosition();
    const eng::Transform* line = EnemiesSceneContext::GiantHitWidgetSpawnPoint.Get();
    // Without a spawn point the hero's own depth is used, which puts the mark right at the hero.
    const float markZ = line ? line->GetPosition().z : hero->GetPosition().z;
    const glm::vec3 at = MarkPosition(hero->GetPosition(), giant, markZ);
    eng::GameObject* mark =
        _container ? eng::Prefabs::Instantiate(_hitAreaTemplate, *_container, nullptr) : nullptr;
    GiantHitAreaWidget* widget = mark ? mark->GetComponent<GiantHitAreaWidget>() : nullptr;
    if (widget == nullptr) {
        CustomLogger::LogError("Giant hit area template is missing: " + _hitAreaTemplate);
        // An object spawned without the widget would otherwise stay in the scene with nothing set
        // up on it.
        if (mark) eng::Object::Destroy(mark);
        return nullptr;
    }
    mark->GetTransform().SetPosition(at);
    glm::vec3 look(hero->GetPosition().x - giant.x, 0.0f, hero->GetPosition().z - giant.z);
    // Normalizing a zero vector would give an invalid rotation, so a giant standing on the hero's
    // spot leaves the mark with the rotation it spawned with.
    if (glm::dot(look, look) > 1e-8f)
        mark->GetTransform().SetRotation(
            glm::quatLookAtLH(glm::normalize(look), glm::vec3(0.0f, 1.0f, 0.0f)));
    widget->Initialize(_hitDuration, _damagePoints);
    return widget;
}
