/*
 * Times the giant's ground mark from its first empty frame to its removal. Initialize starts the
 * clock, Update fills the mark until the time is up, and Impact then deals the damage once and
 * schedules the shrinking and the destruction.
 */
#include "combat/enemies/bosses/GiantHitAreaWidget.h"

#include <algorithm>

#include "combat/enemies/bosses/GiantHitArea.h"
#include "combat/enemies/bosses/GiantHitAreaVisualizer.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

// Must be called before the mark does anything, since Update returns at once while it is inactive.
// A time of zero lands the hit on the first unpaused Update.
void GiantHitAreaWidget::Initialize(float time_seconds, int damagePoints) {
    if (GiantHitArea* box = _hitAre.Get()) box->_damagePoints = damagePoints;
    if (GiantHitAreaVisualizer* visualizer = _visualizer.Get()) visualizer->UpdateFillAmount(0.0f);
    _hitDuration = time_seconds;
    _timeSpend = 0.0f;
    _isActive = true;
    _isPaused = false;
    LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { Pause(); });
    LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { Resume(); });
}

void GiantHitAreaWidget::Update() {
    if (!_isActive || _isPaused) return;
    _timeSpend += eng::Time::DeltaTime();
    if (_timeSpend >= _hitDuration) {
        _timeSpend = _hitDuration;
        Impact();
        // Ends the countdown, so Impact runs only once.
        _isActive = false;
        if (GiantHitAreaVisualizer* visualizer = _visualizer.Get()) visualizer->UpdateFillAmount(1.0f);
        return;
    }
    // With 0.75 of 1.5 seconds spent the fill is 0.5.
    if (GiantHitAreaVisualizer* visualizer = _visualizer.Get())
        visualizer->UpdateFillAmount(_hitDuration > 0.0f ? _timeSpend / _hitDuration : 1.0f);
}

void GiantHitAreaWidget::Impact() {
    if (eng::ParticleSystem* particles = _impactParticles.Get()) particles->Play();
    // The damage is tested now, at the end of the fill, so a hero who stepped out in time is
    // spared.
    if (GiantHitArea* box = _hitAre.Get()) _hitTheHero = box->ApplyAreDamage();
    // The mark's leaving is scenery: the level's pause does not hold it.
    eng::Ref<GiantHitAreaWidget> self(this);
    // The callbacks hold a reference to check and not a bare pointer, because the mark may be
    // destroyed during the wait or the shrinking.
    eng::Tweens::DelayedCall(_stayAfterHitTime_seconds, [self] {
        if (!self) return;
        auto shrink = eng::TransformTweens::Scale(self->GetTransform(), 0.0f, SHRINK_DURATION);
        // Needed here too: real time on the delayed call does not carry over to a tween made
        // inside it.
        shrink->SetRealTime();
        shrink->OnComplete([self] {
            if (self) eng::Object::Destroy(&self->GetGameObject());
        });
    })->SetRealTime();
}
