#pragma once

#include <vector>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

class EnemyMasterBrain;
class IceArea;

// Across an ice patch at four times the running speed, straight toward the wall.
class EnemyActionHandler_IceSlide : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float ICE_SPEED_MODIFIER = 4.0f;

    std::vector<eng::AudioClipPtr> _slideSounds;
    eng::Ref<eng::ParticleSystem> _slideTrail;

    void Initialize(EnemyMasterBrain* enemyBrain, float moveSpeed);
    // Starts the slide; the brain switches to this handler right after.
    void InitializeWithIceAreaData(IceArea* iceArea);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    void HandleSlideFinished();

    float SlideDuration() const { return _slideDuration; }

private:
    float _originalMoveSpeed = 0.0f;
    eng::Ref<IceArea> _iceArea;
    EnemyMasterBrain* _enemyBrain = nullptr;
    eng::SequencePtr _slideTween;
    float _slideDuration = 0.0f;
};
