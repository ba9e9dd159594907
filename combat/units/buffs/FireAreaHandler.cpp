/*
 * Runs a patch of fire on the ground that grows in, burns enemies as they enter and shrinks away
 * when its time is up. Initialize takes the values and starts the clock, and Update counts
 * unpaused time and starts the closing tween. The trigger callbacks work apart from that clock,
 * using _inside to tell a new entry from a further collider of the same enemy.
 */
#include "combat/units/buffs/FireAreaHandler.h"

#include "combat/units/BasicEnemy.h"
#include "combat/units/LevelPauseEvents.h"
#include "combat/units/buffs/BuffSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"

void FireAreaHandler::Initialize(const BuffData_Fire& buffData, const BuffData_Fire_LevelRelated& config) {
    _stayDuration = config.Duration_Seconds;
    _damagePerInterract = config.DamagePointsPerInterract;
    _currentStayDuration = 0.0f;
    _isBlocked = false;
    eng::Transform& trans = GetTransform();
    // The authored scale has to be read before it is zeroed, as it is the target of the growing
    // tween.
    const glm::vec3 scale = trans.GetLocalScale();
    trans.SetLocalScale(glm::vec3(0.0f));
    eng::TransformTweens::Scale(trans, scale, GROW_DURATION)->SetEase(eng::Ease::OutBack);
    LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { PauseFireAre(); });
    LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { ResumeFireArea(); });
    _createFireSounds = buffData.CreateFireSounds;
    _damageSound = buffData.DamageSound;
    PlayRandomBuffClip(_createFireSounds);
}

void FireAreaHandler::Update() {
    if (_isBlocked || _isEnding) return;
    _currentStayDuration += eng::Time::DeltaTime();
    if (_currentStayDuration < _stayDuration) return;
    // Latches the ending so that later frames do not start a second shrink. With a duration of 5 s
    // the patch starts shrinking at 5 s and is destroyed about 0.2 s later.
    _isEnding = true;
    // The tween finishes later, when the object may already be gone, so the callback holds a Ref
    // and tests it before destroying.
    eng::Ref<eng::GameObject> object(&GetGameObject());
    eng::TransformTweens::Scale(GetTransform(), 0.0f, SHRINK_DURATION)->OnComplete([object] {
        if (object) eng::Object::Destroy(object.Get());
    });
}

void FireAreaHandler::OnTriggerEnter(eng::Collider& other) {
    BasicEnemy* enemy = other.GetGameObject().GetComponent<BasicEnemy>();
    // An enemy whose second collider comes in is already burning from this entry.
    if (enemy == nullptr || !_inside.Enter(enemy)) return;
    enemy->AcceptDamage(_damagePerInterract, false, false, true, WeaponType::General);
    // An enemy killed by the burn gets no impact effect or damage sound.
    if (enemy->IsDead()) return;
    enemy->TryToCreateParticles(_impactParticles, false, 1.0f);
    PlayRandomBuffClip(_damageSound);
}

void FireAreaHandler::OnTriggerExit(eng::Collider& other) {
    if (BasicEnemy* enemy = other.GetGameObject().GetComponent<BasicEnemy>()) _inside.Exit(enemy);
}
