/*
 * Measures how long the hero stays in the ring and announces the ladder's fall through
 * OnLadderDestroyTimerIsUp. PrepareBeforeStart sets the time needed and shrinks the ring and
 * collider area to nothing; Initialize then clears the state, hooks up the detector and brings
 * both back. The detector's events switch the counting on and off, Update advances it, and a
 * forced fall bypasses it. Through _isDone the fall is announced at most once per Initialize.
 */
#include "combat/siege/LadderDestroyArea.h"

#include <algorithm>

#include "combat/siege/SiegeSounds.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

void LadderDestroyArea::PrepareBeforeStart(float timeToDestroy) {
    _timeToDestroy = timeToDestroy;
    if (eng::Transform* ring = _visualsOrigin.Get()) ring->SetLocalScale(glm::vec3(0.0f));
    if (eng::Transform* area = _colliderArea.Get()) area->SetLocalScale(glm::vec3(0.0f));
}

void LadderDestroyArea::Initialize() {
    _currentDestroyTimePassed = 0.0f;
    _isDestroyingInProgress = false;
    _isBlocked = false;
    _isDone = false;
    UpdateProgressBar(0.0f);
    if (LadderDestroyDetector* detector = _detector.Get()) {
        // Initialize can run again, so old listeners go first. The enter and left events are
        // emptied completely, including listeners added by others; from OnForceDestroy only this
        // area's own is removed, by its stored id.
        detector->OnPlayerDetected_Enter.RemoveAllListeners();
        detector->OnPlayerDetected_Left.RemoveAllListeners();
        detector->OnPlayerDetected_Enter.AddListener(*this, [this] { OnPlayerEnterLogic(); });
        detector->OnPlayerDetected_Left.AddListener(*this, [this] { OnPlayerExitLogic(); });
        detector->OnForceDestroy.RemoveListener(_forceDestroyListener);
        _forceDestroyListener = detector->OnForceDestroy.AddListener(*this, [this] { OnForceDestroy(); });
    }
    if (!_pauseListening) {
        _pauseListening = true;
        LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { _isBlocked = true; });
        LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] {
            // A ring that is done stays done.
            if (!_isDone) _isBlocked = false;
        });
    }
    ScaleRing(DESTROYYER_VISUALIZER_SCALE_ORIGINAL, eng::Ease::OutBack);
    if (eng::Transform* area = _colliderArea.Get()) area->SetLocalScale(glm::vec3(1.0f));
}

void LadderDestroyArea::ScaleRing(float scale, eng::Ease ease) {
    eng::Transform* ring = _visualsOrigin.Get();
    if (ring == nullptr) return;
    // A hero stepping in and out within 0.1 seconds would otherwise leave two tweens pulling the
    // same scale towards different sizes.
    if (_ringTween) _ringTween->Kill();
    _ringTween = eng::TransformTweens::Scale(*ring, scale, 0.1f);
    _ringTween->SetEase(ease);
}

void LadderDestroyArea::OnPlayerEnterLogic() {
    if (_isDestroyingInProgress || _isDone) return;
    _isDestroyingInProgress = true;
    ScaleRing(DESTROYYER_VISUALIZER_SCALE_PLAYER_ENTER, eng::Ease::Unset);
    SiegeSounds::Play(progressSound);
}

void LadderDestroyArea::OnPlayerExitLogic() {
    if (!_isDestroyingInProgress) return;
    _isDestroyingInProgress = false;
    ScaleRing(DESTROYYER_VISUALIZER_SCALE_ORIGINAL, eng::Ease::Unset);
    UpdateProgressBar(0.0f);
    _currentDestroyTimePassed = 0.0f;
    SiegeSounds::Stop(progressSound);
}

void LadderDestroyArea::Update() {
    if (_isBlocked || !_isDestroyingInProgress) return;
    // The cap makes the last step land on full: with 2 seconds needed and 1.95 passed, a frame of
    // 0.1 gives 2, so progress is 1. With no time needed, Progress is 1 from the start and the
    // first unblocked update after entry finishes.
    _currentDestroyTimePassed = std::min(_currentDestroyTimePassed + eng::Time::DeltaTime(), _timeToDestroy);
    const float progress = Progress();
    UpdateProgressBar(progress);
    if (progress < 1.0f) return;
    // Both flags are set before the event, so a listener that forces the fall in turn is ignored
    // by OnForceDestroy.
    _isBlocked = true;
    _isDone = true;
    SiegeSounds::Stop(progressSound);
    OnLadderDestroyTimerIsUp.Invoke();
    ScaleRing(0.0f, eng::Ease::InBack);
}

void LadderDestroyArea::OnForceDestroy() {
    if (_isDone) return;  // the ladder falls once
    _isDone = true;
    _isBlocked = true;
    OnLadderDestroyTimerIsUp.Invoke();
    ScaleRing(0.0f, eng::Ease::InBack);
}

void LadderDestroyArea::UpdateProgressBar(float progressValue) {
    const float progress = std::clamp(progressValue, 0.0f, 1.0f);
    // The arc is the part still empty: progress 0.25 leaves 270 degrees, and full progress leaves
    // 0.
    if (eng::MeshRenderer* fill = _fillImage.Get())
        if (eng::Material* material = fill->GetMaterial())
            material->SetFloat(ARC_PROPERTY, 360.0f * (1.0f - progress));
    if (eng::Transform* disc = _fillDisc.Get()) disc->SetLocalScale({progress, 1.0f, progress});
}
