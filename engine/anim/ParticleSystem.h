#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

/// A CPU particle emitter: while playing it emits `RateOverTime` particles a second (plus `Burst`
/// at each start of its cycle) for `Duration` seconds (for ever with `Looping`), each living
/// `StartLifetime` seconds and moving at `StartSpeed` in a random direction of the emitter's cone
/// around its up axis. Simulated after LateUpdate on scaled time; renderers read Particles().
class ParticleSystem : public Component {
public:
    /// One live particle, in world space.
    struct Particle {
        glm::vec3 Position{0.0f};
        glm::vec3 Velocity{0.0f};
        float Age = 0.0f;
        float Lifetime = 1.0f;
        float Size = 1.0f;
        glm::vec4 Color{1.0f};
    };

    /// Seconds of one emission cycle.
    float Duration = 1.0f;
    /// Emits cycle after cycle until stopped.
    bool Looping = false;
    /// Seconds a particle lives.
    float StartLifetime = 1.0f;
    /// Speed of a new particle.
    float StartSpeed = 1.0f;
    /// Size of a new particle (the lower end when StartSizeMax is larger).
    float StartSize = 0.1f;
    /// With a value above StartSize, a new particle's size is uniform between the two.
    float StartSizeMax = 0.0f;
    /// Colour of a new particle.
    glm::vec4 StartColor{1.0f};
    /// Particles emitted per second while emitting.
    float RateOverTime = 10.0f;
    /// Particles emitted per unit of distance the emitter travels while emitting.
    float RateOverDistance = 0.0f;
    /// Particles emitted at once at the start of each cycle.
    int Burst = 0;
    /// Half-angle of the emission cone in degrees (0: straight up, 180: every direction).
    float ConeAngle = 25.0f;
    /// Downward acceleration in units per second squared.
    float Gravity = 0.0f;
    /// At most this many particles live at once.
    int MaxParticles = 1000;

    /// Starts emitting from the start of a cycle (and plays the systems below it with `withChildren`).
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives (removed at once with `clear`).
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// True while emitting.
    bool IsPlaying() const { return _isPlaying; }
    /// True while emitting or while particles live.
    bool IsAlive() const { return _isPlaying || !_particles.empty(); }
    /// Number of live particles.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// The live particles.
    const std::vector<Particle>& Particles() const { return _particles; }

    /// Sets the start size to a uniform draw between `min` and `max` for every new particle.
    void SetStartSizeRange(float min, float max) {
        StartSize = min;
        StartSizeMax = max;
    }

    /// Advances by `deltaTime` seconds: ages, moves and removes particles, then emits.
    void Simulate(float deltaTime);

    ~ParticleSystem() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <typename F>
    void ForTree(bool withChildren, F&& action);
    void Emit(int count);

    std::vector<Particle> _particles;
    bool _isPlaying = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    bool _burstPending = false;
    bool _hasLastPosition = false;
    glm::vec3 _lastPosition{0.0f};
};

}  // namespace eng
