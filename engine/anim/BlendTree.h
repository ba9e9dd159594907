#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationClip;

/// A motion that mixes clips by float parameters: a run cycle forward, back and sideways by
/// "ForwardSpeed" and "StrafeSpeed", say. Its clips play in step, each at the same fraction of its
/// own length.
class BlendTree {
public:
    /// How the parameters pick the weights.
    enum class BlendType {
        Simple1D,    ///< by ParameterX along the children's Position.x: the two neighbours, linearly
        Freeform2D,  ///< by (ParameterX, ParameterY): inverse squared distance to each Position
    };

    /// One clip of the tree at its place in parameter space.
    struct Child {
        std::shared_ptr<const AnimationClip> Clip;
        glm::vec2 Position{0.0f};
    };

    BlendType Type = BlendType::Simple1D;
    std::string ParameterX;
    std::string ParameterY;
    std::vector<Child> Children;

    /// The children's weights (summing to 1; a child exactly at the point takes all) into `weights`.
    void Weights(float x, float y, std::vector<float>& weights) const;
};

}  // namespace eng
