/*
 * Runs a ladder through one life: it swings onto the wall, stands there to be climbed, falls, lies
 * on the ground, then shrinks and is destroyed. The end of one stage's tween starts the next,
 * except for the fall, which waits for the destroy area's event. The state guards that fall, and
 * the list of climbers, kept up to date by callers, decides who is knocked out and later killed.
 * Construct has to run before LaunchLadderLogic, which needs the timing.
 */
#include "combat/siege/DynamicLadder.h"

#include <algorithm>

#include "combat/siege/DynamicLadderStatsConfig.h"
#include "combat/siege/SiegeSceneContext.h"
#include "combat/siege/SiegeSounds.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/CustomLogger.h"

void DynamicLadder::Construct(eng::Container& container) {
    _config = container.TryResolve<DynamicLadderStatsConfig>();
}

void DynamicLadder::LaunchLadderLogic() {
    // The later stages read _config without a check. That holds because they can be reached only
    // through the swing started below.
    if (!_config) {
        CustomLogger::LogError("Missing config for dynamic ladder");
        _state = LadderState::Gone;
        eng::Object::Destroy(&GetGameObject());
        return;
    }
    if (LadderDestroyArea* destroyer = _destroyer.Get())
        destroyer->PrepareBeforeStart(_config->LadderTime_Destroy_s);
    // Nobody may start up a ladder that is still moving; DetectLadderPlaced switches the area on
    // again.
    if (eng::SphereCollider* climbArea = _climbStartAreaCollider.Get()) climbArea->SetEnabled(false);
    SiegeSounds::Play(_placeLadderSound);
    _state = LadderState::Swinging;
    _placeAnimation =
        eng::TransformTweens::Rotate(GetTransform(), ON_WALL_LADDER_ROTATION, _config->LadderTime_Place_s);
    _placeAnimation->SetEase(eng::Ease::OutBounce).OnComplete([this] { DetectLadderPlaced(); });
    // The ladder listens from its first swing, so a pause during the swing holds it too.
    if (!_pauseListening) {
        // Set once, so launching again does not register the pause handlers a second time.
        _pauseListening = true;
        LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { PauseAnimations(); });
        LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { ResumeAnimations(); });
    }
}

void DynamicLadder::DetectLadderPlaced() {
    _state = LadderState::Placed;
    _enemiesOnLadder.clear();
    if (LadderDestroyArea* destroyer = _destroyer.Get()) {
        destroyer->Initialize();
        // Clearing first leaves one fall handler even if the ladder is placed twice. It also drops
        // listeners that anyone else has put on this event.
        destroyer->OnLadderDestroyTimerIsUp.RemoveAllListeners();
        destroyer->OnLadderDestroyTimerIsUp.AddListener(*this, [this] { HandleLadderDestroyLogic(); });
    }
    if (eng::SphereCollider* climbArea = _climbStartAreaCollider.Get()) climbArea->SetEnabled(true);
    LadderDestroyArea* destroyer = _destroyer.Get();
    // Announced last, when the ring and the climb area are already working. The transform passed
    // is null for a ladder without a destroy area.
    SiegeSceneContext::OnStairsSetup().Invoke(destroyer ? &destroyer->GetTransform() : nullptr, this);
}

void DynamicLadder::AddEnemyToLadder(BasicEnemy* enemy) {
    if (enemy == nullptr) return;
    // An enemy is listed once however often it is added, so EnemiesOnLadder does not count it
    // twice.
    for (const auto& on : _enemiesOnLadder)
        if (on.Get() == enemy) return;
    _enemiesOnLadder.emplace_back(enemy);
}

void DynamicLadder::RemoveEnemyFromLadder(BasicEnemy* enemy) {
    std::erase_if(_enemiesOnLadder, [enemy](const eng::Ref<BasicEnemy>& on) { return on.Get() == enemy; });
}

void DynamicLadder::HandleLadderDestroyLogic() {
    // Leaving Placed at once also means that the fall, its sound and OnLadderDrop happen once per
    // placing.
    if (_state != LadderState::Placed) return;  // a forced fall after the ring filled changes nothing
    _state = LadderState::Falling;
    if (LadderDestroyArea* destroyer = _destroyer.Get()) destroyer->GetGameObject().SetActive(false);
    if (eng::SphereCollider* climbArea = _climbStartAreaCollider.Get()) {
        climbArea->SetEnabled(false);
        climbArea->GetGameObject().SetActive(false);
    }
    for (const auto& on : _enemiesOnLadder) {
        BasicEnemy* enemy = on.Get();
        if (enemy == nullptr || enemy->IsDead()) continue;
        enemy->ComatoseEnemy();
        // Parented to the ladder so that the climbers swing down with it. They are only knocked
        // out here; death waits for HandleLogicOnTouchDown.
        enemy->GetTransform().SetParent(&GetTransform(), true);
    }
    SiegeSounds::Play(_ladderFallSound);
    _fallAnimation =
        eng::TransformTweens::Rotate(GetTransform(), DEAD_LADDER_ROTATION, _config->LadderTime_Fall_s);
    _fallAnimation->SetEase(eng::Ease::InExpo).OnComplete([this] { HandleLogicOnTouchDown(); });
    OnLadderDrop.Invoke();
}

void DynamicLadder::HandleLogicOnTouchDown() {
    _state = LadderState::Lying;
    if (LadderKillZone* zone = _killZone.Get()) zone->LaunchKillZone();
    if (eng::ParticleSystem* particles = _touchDownParticles.Get()) particles->Play();
    SiegeSounds::Play(_ladderTouchDownSound);
    // Climbers fall with the ladder whatever their ladder flag says.
    const std::vector<eng::Ref<BasicEnemy>> riders = _enemiesOnLadder;
    // The loop walks a copy because RemoveEnemyFromLadder erases from the live list, and a call to
    // it while an enemy dies would invalidate the iteration.
    for (const auto& on : riders)
        if (BasicEnemy* enemy = on.Get(); enemy != nullptr && !enemy->IsDead()) enemy->Die();
    DelayModelDestroy();
}

void DynamicLadder::DelayModelDestroy() {
    // With the default timing a fall of 0.7 s, a stay of 1.5 s and a shrink of 0.2 s put the
    // destruction 2.4 s after the fall begins, pauses not counted.
    _stayAnimation = eng::Tweens::DelayedCall(_config->LadderTime_StayAfterFall_s, [this] {
        if (eng::ParticleSystem* particles = _hideParticles.Get()) {
            // Detached so that the effect is not destroyed together with the ladder.
            particles->GetTransform().SetParent(nullptr, true);
            particles->Play();
        }
        eng::Transform* model = _ladderModel.Get();
        // Without a model there is nothing to shrink, so the ladder goes as soon as the stay is
        // over.
        if (model == nullptr) {
            _state = LadderState::Gone;
            eng::Object::Destroy(&GetGameObject());
            return;
        }
        // Takes the place of the finished delay in the same member, so a pause reaches the shrink
        // as well.
        _stayAnimation = eng::TransformTweens::Scale(*model, 0.0f, 0.2f);
        _stayAnimation->SetEase(eng::Ease::InBack).OnComplete([this] {
            _state = LadderState::Gone;
            eng::Object::Destroy(&GetGameObject());
        });
    });
    // The callback holds a bare this, so the delay is tied to a Ref that stops resolving once the
    // ladder is gone.
    _stayAnimation->SetLink([self = eng::Ref<DynamicLadder>(this)] { return self.Get() != nullptr; });
}

void DynamicLadder::PauseAnimations() {
    // A tween pointer stays null until its stage has begun, hence the separate tests.
    if (_placeAnimation) _placeAnimation->Pause();
    if (_fallAnimation) _fallAnimation->Pause();
    if (_stayAnimation) _stayAnimation->Pause();
}

void DynamicLadder::ResumeAnimations() {
    if (_placeAnimation) _placeAnimation->Play();
    if (_fallAnimation) _fallAnimation->Play();
    if (_stayAnimation) _stayAnimation->Play();
}
