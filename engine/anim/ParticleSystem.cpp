/*
 * Play, Stop and Clear only set state or drop particles, for this system or its whole subtree; the
 * movement and emission happen in Simulate. Each Simulate ages and moves the live particles,
 * removes the expired ones, then turns elapsed time and travelled distance into a fractional debt
 * whose whole part is emitted. Enabling registers the system with AnimationSystem, and disabling,
 * destroying and the destructor each unregister it.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace eng {

template <typename F>
void ParticleSystem::ForTree(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    // Live particles survive a restart. Forgetting the last position keeps a move made before this
    // call from counting as travelled distance.
    ForTree(withChildren, [](ParticleSystem& system) {
        system._isPlaying = true;
        system._cycleTime = 0.0f;
        system._emitDebt = 0.0f;
        system._burstPending = true;
        system._hasLastPosition = false;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& system) {
        system._isPlaying = false;
        if (clear) system._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.GetPosition();
    const float cone = std::clamp(ConeAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
    // At the MaxParticles cap the rest of the request is dropped, not postponed. A zero or
    // negative count emits nothing.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i) {
        // A direction inside the cone around the emitter's up axis.
        const float tilt = Random::Range(0.0f, cone);
        const float turn = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Tilt is measured from local +Y: 0 gives (0, 1, 0), a quarter turn gives a horizontal
        // direction. The vector has unit length, so StartSpeed alone sets the speed.
        const glm::vec3 local(std::sin(tilt) * std::cos(turn), std::cos(tilt),
                              std::sin(tilt) * std::sin(turn));
        const glm::vec3 direction = transform.GetRotation() * local;
        const float size = StartSizeMax > StartSize ? Random::Range(StartSize, StartSizeMax) : StartSize;
        _particles.push_back(Particle{origin, direction * StartSpeed, 0.0f, StartLifetime, size, StartColor});
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    for (Particle& p : _particles) {
        p.Age += deltaTime;
        // Velocity changes before position, so this step's gravity already affects the move.
        p.Velocity.y -= Gravity * deltaTime;
        p.Position += p.Velocity * deltaTime;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.Age >= p.Lifetime; }),
                     _particles.end());
    // A stopped system still gets this far, which lets its remaining particles finish their lives.
    if (!_isPlaying) return;
    if (_burstPending) {
        _burstPending = false;
        Emit(Burst);
    }
    // Without Looping, only time inside the cycle counts: with Duration 1, _cycleTime 0.9 and
    // deltaTime 0.25, emitting is 0.1, so a rate of 10 adds 1 and not 2.5.
    const float emitting = std::min(deltaTime, std::max(0.0f, Duration - _cycleTime));
    _emitDebt += RateOverTime * (Looping ? deltaTime : emitting);
    const glm::vec3 position = GetTransform().GetPosition();
    if (_hasLastPosition && (Looping || emitting > 0.0f))
        _emitDebt += RateOverDistance * glm::length(position - _lastPosition);
    _lastPosition = position;
    _hasLastPosition = true;
    // The fraction carries over: rate 10 with 0.04 s steps builds 0.4, 0.8, 1.2, then emits 1 and
    // keeps about 0.2.
    const int count = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(count);
    Emit(count);
    _cycleTime += deltaTime;
    if (_cycleTime >= Duration) {
        // A time of 1.25 with Duration 1 wraps to 0.25, and the new cycle's burst comes in the
        // next Simulate. A step spanning several cycles arms one burst. A zero Duration ends the
        // system here, which also keeps fmod from dividing by zero.
        if (Looping && Duration > 0.0f) {
            _cycleTime = std::fmod(_cycleTime, Duration);
            _burstPending = true;
        } else {
            _isPlaying = false;
        }
    }
}

ParticleSystem::~ParticleSystem() {
    AnimationSystem::Unregister(this);
}

void ParticleSystem::OnEnable() {
    AnimationSystem::Register(this);
}

void ParticleSystem::OnDisable() {
    AnimationSystem::Unregister(this);
}

void ParticleSystem::OnDestroy() {
    AnimationSystem::Unregister(this);
}

}  // namespace eng
