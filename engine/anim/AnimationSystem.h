#pragma once

#include <vector>

namespace eng {

class Animator;
class ParticleSystem;

/// Advances every enabled Animator and ParticleSystem once a frame, after LateUpdate (frame phase
/// 6), on scaled time. Components register themselves while enabled; the first one to register
/// while an application runs hooks the system into that application's frame.
class AnimationSystem {
public:
    /// Adds an animator to the frame's pass.
    static void Register(Animator* animator);
    /// Removes an animator (safe during the pass).
    static void Unregister(Animator* animator);
    /// Adds a particle system to the frame's pass.
    static void Register(ParticleSystem* particles);
    /// Removes a particle system (safe during the pass).
    static void Unregister(ParticleSystem* particles);
    /// The particle systems of the frame's pass (a removed one reads as null until the pass ends).
    static const std::vector<ParticleSystem*>& Particles();
    /// Advances everything registered by `deltaTime` seconds.
    static void Update(float deltaTime);

private:
    static void EnsureFrameHook();
};

}  // namespace eng
