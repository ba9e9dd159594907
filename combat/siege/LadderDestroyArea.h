#pragma once

#include "combat/siege/LadderDestroyDetector.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

// The ring at a placed ladder's top: the hero topples the ladder by standing in it until the ring is
// full; stepping out loses the progress. Blocked while the level is paused.
class LadderDestroyArea : public eng::Component {
public:
    static constexpr float DESTROYYER_VISUALIZER_SCALE_ORIGINAL = 0.9f;
    static constexpr float DESTROYYER_VISUALIZER_SCALE_PLAYER_ENTER = 1.1f;
    static constexpr const char* ARC_PROPERTY = "_Arc1";

    eng::Ref<eng::Transform> _visualsOrigin;
    eng::Ref<eng::Transform> _colliderArea;
    eng::Ref<eng::MeshRenderer> _fillImage;  // its material's "_Arc1" is the ring's empty arc in degrees
    eng::Ref<eng::Transform> _fillDisc;      // optional: grows with the progress on screen
    eng::Ref<LadderDestroyDetector> _detector;
    eng::AudioClipPtr progressSound;
    eng::Event<> OnLadderDestroyTimerIsUp;

    void PrepareBeforeStart(float timeToDestroy);
    void Initialize();
    void UpdateProgressBar(float progressValue);

    float Progress() const {
        return _timeToDestroy > 0.0f ? _currentDestroyTimePassed / _timeToDestroy : 1.0f;
    }
    bool IsDestroyingInProgress() const { return _isDestroyingInProgress; }
    bool IsBlocked() const { return _isBlocked; }

protected:
    void Update() override;

private:
    void OnPlayerEnterLogic();
    void OnPlayerExitLogic();
    void OnForceDestroy();
    void ScaleRing(float scale, eng::Ease ease);

    float _timeToDestroy = 0.0f;
    float _currentDestroyTimePassed = 0.0f;
    bool _isDestroyingInProgress = false;
    bool _isBlocked = false;
    bool _pauseListening = false;
    bool _isDone = false;
    eng::ListenerId _forceDestroyListener{};
    eng::TweenPtr _ringTween;
};
