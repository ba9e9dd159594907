#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

namespace eng {

/// Tweens of a Transform. Each one targets the transform (so Tweens::Kill(&transform) finds it)
/// and dies, untouched, when the transform is destroyed.
class TransformTweens {
public:
    /// World position to `end`.
    static std::shared_ptr<ValueTween<glm::vec3>> Move(Transform& transform, const glm::vec3& end,
                                                       float duration);
    /// Local position to `end`.
    static std::shared_ptr<ValueTween<glm::vec3>> MoveLocal(Transform& transform, const glm::vec3& end,
                                                            float duration);
    /// World rotation to Euler angles `end` (degrees) the shortest way or angle by angle.
    static std::shared_ptr<Tween> Rotate(Transform& transform, const glm::vec3& end, float duration,
                                         RotateMode mode = RotateMode::Fast);
    /// Local rotation to Euler angles `end` (degrees) the shortest way or angle by angle.
    static std::shared_ptr<Tween> RotateLocal(Transform& transform, const glm::vec3& end, float duration,
                                              RotateMode mode = RotateMode::Fast);
    /// Turns the world rotation further by Euler angles `by` (degrees, beyond 360 where asked),
    /// adding to whatever else rotates the transform at the same time.
    static std::shared_ptr<ValueTween<glm::vec3>> BlendableRotateBy(Transform& transform, const glm::vec3& by,
                                                                    float duration);
    /// Local scale to `end`.
    static std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, const glm::vec3& end,
                                                        float duration);
    /// Local scale to the uniform `end`.
    static std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, float end, float duration);
    /// World position to `end` in `jumps` hops of height `power`.
    static std::shared_ptr<JumpTween> Jump(Transform& transform, const glm::vec3& end, float power, int jumps,
                                           float duration);
    /// Shakes the local scale and returns it to where it was.
    static std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration, float strength,
                                                  int vibrato = 10, float randomness = 90.0f,
                                                  bool fadeOut = true);

private:
    static void Bind(Tween& tween, Transform& transform);
};

}  // namespace eng
