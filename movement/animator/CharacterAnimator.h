#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "movement/animator/AnimationOverrideData.h"
#include "movement/animator/CharacterAnimatorEvents.h"
#include "movement/animator/LayerAnimator.h"
#include "movement/animator/LayerData.h"
#include "movement/events/NonAllocEvent.h"

// Wraps a character's animator: a state is never restarted by a repeated request, prioritised overrides
// replace states on the base layer, layer weights fade, and clip events become the events below.
class CharacterAnimator : public eng::Component {
public:
    static constexpr float TO_IDLE_TRANSITION_TIME = 0.3f;
    static constexpr float TO_MOVING_TRANSITION_TIME = 0.15f;

    eng::Ref<eng::Animator> _animator;
    eng::Ref<CharacterAnimatorEvents> _animatorEvents;

    NonAllocEvent<CharacterAnimator*, int> AnimationActionCompleted;
    NonAllocEvent<CharacterAnimator*, int> AnimationEnded;

    void Initialize();
    void SetAnimatorAndEvents(eng::Animator* animator, CharacterAnimatorEvents* animatorEvents);
    void PlayAnimation(int animationStateId, float transitionTime, int layer);
    void PlayCustomAnimation(int animationHash, CharacterAnimationLayer layer);
    void SetIsSprinting(bool isSprinting);
    void AddAnimationOverride(AnimationOverrideData* animationOverride);
    void SwitchCurrentAnimations(int layer);
    bool TryGetOverridenAnimationFor(int hash, AnimationSwitchData& result) const;
    int GetOverriddenOrDefaultAnimation(int hash) const;
    // The state of the lowest layer in a custom state, else the base layer's state.
    int GetActiveAnimationIndex() const;

    const std::vector<AnimationOverrideData*>& CurrentOverrides() const { return _currentOverrides; }
    const std::vector<LayerData>& LayersData() const { return _layersData; }
    LayerAnimator* GetLayerAnimator() const { return _layerAnimator.get(); }

    void LateUpdate() override;
    void OnDestroy() override;

protected:
    virtual void OnLateUpdate(float deltaTime) { (void)deltaTime; }

private:
    void EnsureLayer(int layer);
    void OnActionCompleted(CharacterAnimatorEvents*) {
        AnimationActionCompleted.Invoke(this, GetActiveAnimationIndex());
    }
    void OnEnded(CharacterAnimatorEvents*) { AnimationEnded.Invoke(this, GetActiveAnimationIndex()); }
    void Unsubscribe();

    std::unique_ptr<LayerAnimator> _layerAnimator;
    std::vector<LayerData> _layersData;
    std::vector<AnimationOverrideData*> _currentOverrides;
    eng::Ref<CharacterAnimatorEvents> _subscribedEvents;
};
