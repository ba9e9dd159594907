#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GiantHitArea;
class GiantHitAreaVisualizer;

// The giant's ground mark: fills for the punch's time (held by the level's pause), then hurts the hero if
// he is still inside, stays a moment and shrinks away. It lands even when the giant died meanwhile.
class GiantHitAreaWidget : public eng::Component {
public:
    static constexpr float SHRINK_DURATION = 0.1f;

    eng::Ref<GiantHitArea> _hitAre;
    eng::Ref<GiantHitAreaVisualizer> _visualizer;
    eng::Ref<eng::ParticleSystem> _impactParticles;
    float _stayAfterHitTime_seconds = 0.4f;

    void Initialize(float time_seconds, int damagePoints);
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }

    bool IsActive() const { return _isActive; }
    bool IsPaused() const { return _isPaused; }
    float TimeSpent() const { return _timeSpend; }
    bool HitTheHero() const { return _hitTheHero; }

protected:
    void Update() override;

private:
    void Impact();

    float _timeSpend = 0.0f;
    float _hitDuration = 0.0f;
    bool _isActive = false;
    bool _isPaused = false;
    bool _hitTheHero = false;
};
