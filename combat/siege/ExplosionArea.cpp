/*
 * Runs one blast from telegraph to damage. Initialize stores the settings and shrinks the circle
 * to nothing; AnimateExplosionArea starts the fill tween, whose completion calls
 * HandleBarrelTouchDownLogic, while ForceExplode skips the wait. Both routes share _isExploded,
 * which is set before anyone is hurt, so a death in the blast that calls back into ForceExplode
 * finds it spent. The timed route also destroys the area's object; the forced one stops the tween
 * and hides the circle.
 */
#include "combat/siege/ExplosionArea.h"

#include <algorithm>
#include <vector>

#include "combat/siege/LandingCircleFill.h"
#include "combat/siege/SiegeSounds.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ExplosionArea::Initialize(float detonateDelay, int damagePoints, BasicEnemy* kamikadze) {
    _detonateDelay = detonateDelay;
    _damagePoints = damagePoints;
    _kamikadze = kamikadze;
    if (eng::Transform* visuals = _visualsContainer.Get()) visuals->SetLocalScale(glm::vec3(0.0f));
    if (eng::Transform* fill = _fillCircle.Get()) fill->SetLocalScale(glm::vec3(0.0f));
    // Initialize may run again on the same area; without this flag each run would add another pair
    // of pause listeners.
    if (!_listening) {
        _listening = true;
        LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { HandlePauseLogic(); });
        LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { HandleResumeLogic(); });
    }
}

void ExplosionArea::AnimateExplosionArea() {
    if (_isExploded || _delayedExplosionTween) return;  // one telegraph per area
    SiegeSounds::Play(_detonationStartSound);
    _delayedExplosionTween =
        LandingCircleFill::Start(_visualsContainer.Get(), _fillCircle.Get(), _detonateDelay, *this);
    _delayedExplosionTween->OnComplete([this] { HandleBarrelTouchDownLogic(); });
}

void ExplosionArea::HandleBarrelTouchDownLogic() {
    // From here IsFilling is false and the pause listeners have no tween to act on.
    _delayedExplosionTween.reset();
    if (_isExploded) {
        // The exploder was killed first and the blast went off then; an area outliving it only goes.
        eng::Log::Info("[###] SKIP DOUBL EXPLOSION");
    } else {
        eng::Log::Info("[###] =========================================");
        _isExploded = true;
        LaunchExplosionParticles();
        DamageAllEnemiesInArea();
    }
    eng::Object::Destroy(&GetGameObject());
}

void ExplosionArea::ForceExplode() {
    if (_isExploded) {
        eng::Log::Info("[###] SKIP DOUBL EXPLOSION");
        return;
    }
    LaunchExplosionParticles();
    // This call sets _isExploded, which is what turns a second ForceExplode away above.
    DamageAllEnemiesInArea();
    // The blast has gone off: the telegraph has nothing left to count down.
    if (_delayedExplosionTween) _delayedExplosionTween->Kill();
    _delayedExplosionTween.reset();
    if (eng::Transform* visuals = _visualsContainer.Get()) visuals->SetLocalScale(glm::vec3(0.0f));
}

void ExplosionArea::LaunchExplosionParticles() {
    // Without a template or a container the blast merely goes unseen: both callers still deal the
    // damage.
    if (_explosionParticles.empty() || _container == nullptr) return;
    if (eng::GameObject* particles = eng::Prefabs::Instantiate(_explosionParticles, *_container))
        particles->GetTransform().SetPosition(GetTransform().GetPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
}

void ExplosionArea::DamageAllEnemiesInArea() {
    _isExploded = true;
    const eng::Transform* base = cylinderTransform.Get();
    const eng::Transform& from = base ? *base : GetTransform();
    const glm::vec3 bottom = from.GetPosition();
    // The height follows the base's own up axis, so a tilted base tilts the capsule. With the
    // default height of 2 and an upright base at y 0, the points passed are at y 0 and y 2.
    const glm::vec3 top = bottom + from.Up() * capsuleHeight;
    // Brings the colliders up to the current transforms, so that the overlap does not test places
    // that units have already left.
    eng::Physics::SyncTransforms();
    // Units, not colliders: a unit with several colliders in the capsule is hit once.
    std::vector<BasicAliveUnit*> units;
    for (eng::Collider* collider : eng::Physics::OverlapCapsule(bottom, top, capsuleRadius)) {
        BasicAliveUnit* unit = collider->GetGameObject().GetComponent<BasicAliveUnit>();
        if (unit != nullptr && std::find(units.begin(), units.end(), unit) == units.end())
            units.push_back(unit);
    }
    // Damage to one unit may destroy another further down the list. The raw pointers are therefore
    // turned into references before the first hit, and each is checked for null and death just
    // before its own.
    std::vector<eng::Ref<BasicAliveUnit>> alive(units.begin(), units.end());
    for (const auto& ref : alive)
        if (BasicAliveUnit* unit = ref.Get(); unit != nullptr && !unit->IsDead())
            unit->AcceptDamage(_damagePoints, false, false, true, WeaponType::General);
    // The exploder dies with its blast, unless the blast came from its death.
    if (BasicEnemy* kamikadze = _kamikadze.Get(); kamikadze != nullptr && !kamikadze->IsDead())
        kamikadze->Die();
}

void ExplosionArea::HandlePauseLogic() {
    if (_delayedExplosionTween) _delayedExplosionTween->Pause();
}

void ExplosionArea::HandleResumeLogic() {
    if (_delayedExplosionTween) _delayedExplosionTween->Play();
}
