/*
 * Keeps the lists of animators and particle systems to step each frame and hooks their update into
 * the running application. Register adds to a list and makes sure the hook exists; the hook calls
 * Update, which steps the animators, then the particle systems, and then drops the entries that
 * Unregister set to null. The lists hold plain pointers, so a component must unregister before it
 * is destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct Registry {
    std::vector<Animator*> Animators;
    std::vector<ParticleSystem*> Particles;
    // Held by the hook given to the running application; expires when that application is gone.
    std::weak_ptr<int> HookToken;
};

Registry& State() {
    static Registry registry;
    return registry;
}

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    // Nulled, not erased, so that a pass in progress keeps its indices; compacted after the pass.
    std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
}

template <typename T>
void Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

}  // namespace

void AnimationSystem::Register(Animator* animator) {
    auto& list = State().Animators;
    if (std::find(list.begin(), list.end(), animator) == list.end()) list.push_back(animator);
    EnsureFrameHook();
}

void AnimationSystem::Unregister(Animator* animator) {
    Remove(State().Animators, animator);
}

void AnimationSystem::Register(ParticleSystem* particles) {
    auto& list = State().Particles;
    if (std::find(list.begin(), list.end(), particles) == list.end()) list.push_back(particles);
    EnsureFrameHook();
}

void AnimationSystem::Unregister(ParticleSystem* particles) {
    Remove(State().Particles, particles);
}

const std::vector<ParticleSystem*>& AnimationSystem::Particles() {
    return State().Particles;
}

void AnimationSystem::Update(float deltaTime) {
    Registry& state = State();
    // The size is read on every turn because Advance may run handlers that register more
    // animators; those are stepped in this same pass.
    for (std::size_t i = 0; i < state.Animators.size(); ++i) {
        if (Animator* animator = state.Animators[i]) animator->Advance(deltaTime);
    }
    for (std::size_t i = 0; i < state.Particles.size(); ++i) {
        // After the animators, so bones already have this frame's pose.
        if (ParticleSystem* particles = state.Particles[i]) particles->Simulate(deltaTime);
    }
    Compact(state.Animators);
    Compact(state.Particles);
}

void AnimationSystem::EnsureFrameHook() {
    Registry& state = State();
    // Without an application the component stays listed, and a later Register made while one runs
    // installs the hook.
    if (!state.HookToken.expired() || !Application::Exists()) return;
    auto token = std::make_shared<int>(0);
    state.HookToken = token;
    // The lambda holds the token's one lasting reference, so HookToken expires when the
    // application drops the hook, and the next application gets its own.
    Application::Current().AddPhaseHook(FramePhase::LateUpdate, PhaseOrder::Animation,
                                        [token] { AnimationSystem::Update(Time::DeltaTime()); });
    ParticleRenderer::Install();
}

}  // namespace eng
