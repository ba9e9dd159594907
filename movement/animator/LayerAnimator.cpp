/*
 * Moves layer weights linearly to their targets over a set time. SetupLayerAnimation only records
 * a fade; the animator changes in UpdateLayerAnimation, which has to be called regularly and drops
 * finished fades.
 */
#include "movement/animator/LayerAnimator.h"

#include <algorithm>

#include "engine/anim/Animator.h"

void LayerAnimator::SetupLayerAnimation(int layer, float targetWeight, float animationTime) {
    int index = -1;
    const bool exists = HasLayerWithIndex(layer, index);
    // Repeating a request must not restart its clock, or a call made every frame would never
    // finish.
    if (exists && _layersToUpdate[static_cast<std::size_t>(index)].TargetWeight == targetWeight) return;
    // Starting from the animator's own weight lets a fade reversed at 0.4 turn back from 0.4
    // without a jump.
    const AnimatorLayerWeightData fade(layer, _animator->GetLayerWeight(layer), targetWeight, animationTime);
    if (exists) {
        _layersToUpdate[static_cast<std::size_t>(index)] = fade;
    } else {
        _layersToUpdate.push_back(fade);
    }
}

void LayerAnimator::UpdateLayerAnimation(float deltaTime) {
    // Going backwards keeps the indices still to visit valid after an erase.
    for (int i = static_cast<int>(_layersToUpdate.size()) - 1; i >= 0; --i) {
        if (UpdateAndCompleteLayer(i, deltaTime)) _layersToUpdate.erase(_layersToUpdate.begin() + i);
    }
}

bool LayerAnimator::UpdateAndCompleteLayer(int index, float deltaTime) {
    AnimatorLayerWeightData& fade = _layersToUpdate[static_cast<std::size_t>(index)];
    fade.PassedTime += deltaTime;
    // A zero-time fade ends at once on its target (no division by it).
    const float t =
        fade.AnimationTime > 0.0f ? std::clamp(fade.PassedTime / fade.AnimationTime, 0.0f, 1.0f) : 1.0f;
    fade.CurrentWeight = fade.StartWeight + (fade.TargetWeight - fade.StartWeight) * t;
    _animator->SetLayerWeight(fade.Index, fade.CurrentWeight);
    // The target weight is already written by now, so the entry can go.
    return fade.AnimationTime <= fade.PassedTime;
}

bool LayerAnimator::HasLayerWithIndex(int layer, int& indexInList) const {
    for (std::size_t i = 0; i < _layersToUpdate.size(); ++i) {
        if (_layersToUpdate[i].Index != layer) continue;
        indexInList = static_cast<int>(i);
        return true;
    }
    indexInList = -1;
    return false;
}
