/*
 * Routes state requests to the animator and remembers the current state of each layer. A base
 * layer request is first mapped through the sorted overrides, then dropped if that state is
 * already current, and otherwise played or cross-faded. Changing the overrides does not touch the
 * playing state until SwitchCurrentAnimations is called. Initialize must run before layer weights
 * can fade or clip events arrive.
 */
#include "movement/animator/CharacterAnimator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "movement/animator/AnimationOverride.h"
#include "movement/utils/AnimatorParameters.h"

void CharacterAnimator::Initialize() {
    _layerAnimator = std::make_unique<LayerAnimator>(_animator.Get());
    EnsureLayer(0);
    // Makes a repeated Initialize safe from double handlers. The old source is remembered
    // separately because SetAnimatorAndEvents may already have replaced _animatorEvents.
    Unsubscribe();
    if (CharacterAnimatorEvents* events = _animatorEvents.Get()) {
        events->AnimationActionCompleted.Add({this, &CharacterAnimator::OnActionCompleted});
        events->AnimationEnded.Add({this, &CharacterAnimator::OnEnded});
        _subscribedEvents = events;
    }
}

// Only stores the references; call Initialize afterwards to rebuild the layer animator and move
// the subscriptions.
void CharacterAnimator::SetAnimatorAndEvents(eng::Animator* animator,
                                             CharacterAnimatorEvents* animatorEvents) {
    _animator = animator;
    _animatorEvents = animatorEvents;
}

void CharacterAnimator::Unsubscribe() {
    if (CharacterAnimatorEvents* events = _subscribedEvents.Get()) {
        events->AnimationActionCompleted.Remove({this, &CharacterAnimator::OnActionCompleted});
        events->AnimationEnded.Remove({this, &CharacterAnimator::OnEnded});
    }
    _subscribedEvents = nullptr;
}

void CharacterAnimator::OnDestroy() {
    Unsubscribe();
}

void CharacterAnimator::EnsureLayer(int layer) {
    while (static_cast<int>(_layersData.size()) <= layer) _layersData.push_back(LayerData{});
}

void CharacterAnimator::LateUpdate() {
    const float deltaTime = eng::Time::DeltaTime();
    // The hook runs before the weights advance, so a fade it starts already moves in this frame.
    OnLateUpdate(deltaTime);
    if (_layerAnimator) _layerAnimator->UpdateLayerAnimation(deltaTime);
}

void CharacterAnimator::PlayAnimation(int animationStateId, float transitionTime, int layer) {
    // Must precede the comparison below: while Sprinting plays under the sprint override, a
    // request for Moving becomes Sprinting and is ignored instead of restarting.
    if (layer == 0) animationStateId = GetOverriddenOrDefaultAnimation(animationStateId);
    EnsureLayer(layer);
    LayerData& data = _layersData[static_cast<std::size_t>(layer)];
    if (data.CurrentAnimationHash == animationStateId) return;
    if (eng::Animator* animator = _animator.Get()) {
        if (transitionTime <= 0.0f) {
            animator->Play(animationStateId, layer);
        } else {
            animator->CrossFadeInFixedTime(animationStateId, transitionTime, layer);
        }
    }
    data.CurrentAnimationHash = animationStateId;
}

void CharacterAnimator::PlayCustomAnimation(int animationHash, CharacterAnimationLayer layer) {
    const int index = static_cast<int>(layer);
    eng::Animator* animator = _animator.Get();
    if (animator == nullptr || index >= animator->LayerCount()) return;
    if (AnimatorParameters::IsIdleOrNone(animationHash)) {
        // The base layer is left out of weight fading.
        if (index > 0 && _layerAnimator) _layerAnimator->AnimateLayerToZero(index);
        PlayAnimation(AnimatorParameters::Idle, TO_IDLE_TRANSITION_TIME, index);
    } else if (index > 0 && _layerAnimator) {
        _layerAnimator->AnimateLayerToFull(index);
    }
}

void CharacterAnimator::SetIsSprinting(bool isSprinting) {
    AnimationOverrideData& toSprint = AnimationOverride::ToSprint();
    // Turning sprint off adds the reverse override, which removes the sprint one and maps
    // Sprinting back to Moving. The switch below then applies it to the state now playing.
    AddAnimationOverride(isSprinting ? &toSprint : toSprint.GetOppositeCached());
    SwitchCurrentAnimations(0);
}

// Needs a non-null override that outlives this animator's use of it, since only the pointer is
// kept.
void CharacterAnimator::AddAnimationOverride(AnimationOverrideData* animationOverride) {
    AnimationOverrideData* opposite = animationOverride->GetOppositeCached();
    // With both in the list, a switch from Moving to Sprinting would be mapped back to Moving
    // inside PlayAnimation and dropped as already current.
    std::erase(_currentOverrides, opposite);
    if (std::find(_currentOverrides.begin(), _currentOverrides.end(), animationOverride) !=
        _currentOverrides.end())
        return;
    _currentOverrides.push_back(animationOverride);
    // Lookup takes the first match, so the lowest priority number wins; equal priorities keep the
    // order they were added in.
    std::stable_sort(
        _currentOverrides.begin(), _currentOverrides.end(),
        [](const AnimationOverrideData* a, const AnimationOverrideData* b) { return a->CompareTo(*b) < 0; });
}

void CharacterAnimator::SwitchCurrentAnimations(int layer) {
    EnsureLayer(layer);
    AnimationSwitchData entry;
    if (TryGetOverridenAnimationFor(_layersData[static_cast<std::size_t>(layer)].CurrentAnimationHash, entry))
        PlayAnimation(entry.NewAnimation, entry.TransitionTime, layer);
}

// Applies one replacement only: the new state is not looked up again here.
bool CharacterAnimator::TryGetOverridenAnimationFor(int hash, AnimationSwitchData& result) const {
    for (const AnimationOverrideData* animationOverride : _currentOverrides) {
        if (animationOverride->HasOverriddenAnimation(hash, result)) return true;
    }
    result = {};
    return false;
}

int CharacterAnimator::GetOverriddenOrDefaultAnimation(int hash) const {
    AnimationSwitchData entry;
    return TryGetOverridenAnimationFor(hash, entry) ? entry.NewAnimation : hash;
}

int CharacterAnimator::GetActiveAnimationIndex() const {
    for (const LayerData& data : _layersData) {
        if (data.InCustomAnimation()) return data.CurrentAnimationHash;
    }
    // Before any layer exists, Idle is reported.
    return _layersData.empty() ? AnimatorParameters::Idle : _layersData.front().CurrentAnimationHash;
}
