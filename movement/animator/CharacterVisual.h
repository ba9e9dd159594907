/*
 * Gives the rest of the character one place to find the model's animator and event receiver, and
 * lets a model subclass add its own setup and materials.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "movement/animator/CharacterAnimatorEvents.h"

namespace eng {
class Material;
}

// A character's model: its animator and clip-event receiver.
class CharacterVisual : public eng::Component {
public:
    eng::Ref<eng::Animator> _animator;
    eng::Ref<CharacterAnimatorEvents> _animatorEvents;

    eng::Animator* Animator() const { return _animator.Get(); }
    CharacterAnimatorEvents* AnimatorEvents() const { return _animatorEvents.Get(); }
    void Initialize() { OnInitialized(); }
    // Runs on each Initialize call; the base does nothing.
    virtual void OnInitialized() {}
    virtual void SetBodyMaterials(eng::Material* material) { (void)material; }
};
