#pragma once

#include <vector>

namespace eng {
class Animator;
}

// One running fade of an animator layer's weight.
struct AnimatorLayerWeightData {
    int Index = 0;
    float StartWeight = 0.0f;
    float CurrentWeight = 0.0f;
    float TargetWeight = 0.0f;
    float PassedTime = 0.0f;
    float AnimationTime = 0.0f;

    AnimatorLayerWeightData(int layerIndex, float startWeight, float targetWeight, float animationTime)
        : Index(layerIndex),
          StartWeight(startWeight),
          CurrentWeight(startWeight),
          TargetWeight(targetWeight),
          AnimationTime(animationTime) {}
};

// Fades animator layer weights in and out, at most one fade per layer.
class LayerAnimator {
public:
    static constexpr float MAX_LAYER_WEIGHT = 1.0f;
    static constexpr float MIN_LAYER_WEIGHT = 0.0f;
    static constexpr float TO_MAX_ANIMATION_TIME = 0.3f;
    static constexpr float TO_MIN_ANIMATION_TIME = 0.6f;

    explicit LayerAnimator(eng::Animator* animator) : _animator(animator) {}

    void AnimateLayerToFull(int layer) {
        SetupLayerAnimation(layer, MAX_LAYER_WEIGHT, TO_MAX_ANIMATION_TIME);
    }
    void AnimateLayerToZero(int layer) {
        SetupLayerAnimation(layer, MIN_LAYER_WEIGHT, TO_MIN_ANIMATION_TIME);
    }
    // A fade already heading to the same target keeps running; otherwise one starts from the present weight.
    void SetupLayerAnimation(int layer, float targetWeight, float animationTime);
    void UpdateLayerAnimation(float deltaTime);
    const std::vector<AnimatorLayerWeightData>& LayersToUpdate() const { return _layersToUpdate; }

private:
    bool UpdateAndCompleteLayer(int index, float deltaTime);
    bool HasLayerWithIndex(int layer, int& indexInList) const;

    eng::Animator* _animator;
    std::vector<AnimatorLayerWeightData> _layersToUpdate;
};
