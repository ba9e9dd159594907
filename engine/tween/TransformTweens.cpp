/*
 * Builds tweens that read and write one property of a Transform. Each factory wraps the matching
 * getter and setter in lambdas, lets Tweens create the tween, and passes it through Bind before
 * returning it. The lambdas hold a plain pointer, so they depend on the link set by Bind to stop
 * the tween once the transform is gone.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace eng {

// Sets the transform's address as the lookup key and a Ref check as the link. Tween asks the link
// at the start of Advance and SeekAsChild, ahead of startup and rendering, so those paths end the
// tween before the lambdas use the plain pointer. A new factory has to call this too.
void TransformTweens::Bind(Tween& tween, Transform& transform) {
    tween.SetTarget(&transform).SetLink([ref = Ref<Transform>(transform)] { return ref.Get() != nullptr; });
}

std::shared_ptr<ValueTween<glm::vec3>> TransformTweens::Move(Transform& transform, const glm::vec3& end,
                                                             float duration) {
    // The pointer is captured by value, because the reference parameter's scope ends when this
    // function returns while the lambdas live on in the tween.
    Transform* t = &transform;
    auto tween = Tweens::To<glm::vec3>([t] { return t->GetPosition(); },
                                       [t](const glm::vec3& v) { t->SetPosition(v); }, end, duration);
    Bind(*tween, transform);
    return tween;
}

std::shared_ptr<ValueTween<glm::vec3>> TransformTweens::MoveLocal(Transform& transform, const glm::vec3& end,
                                                                  float duration) {
    Transform* t = &transform;
    // Works in the parent's space, so a parent that moves meanwhile carries the object along
    // instead of being fought by the tween.
    auto tween = Tweens::To<glm::vec3>([t] { return t->GetLocalPosition(); },
                                       [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end, duration);
    Bind(*tween, transform);
    return tween;
}

std::shared_ptr<Tween> TransformTweens::Rotate(Transform& transform, const glm::vec3& end, float duration,
                                               RotateMode mode) {
    Transform* t = &transform;
    // The two modes animate different value types, a quaternion or three angles, so the result is
    // held and returned as the common base.
    std::shared_ptr<Tween> tween;
    if (mode == RotateMode::Fast) {
        // A quaternion holds an orientation and no number of turns: an end angle of 360 is the
        // same orientation as 0, so a full turn needs the other mode.
        tween = Tweens::To<glm::quat>([t] { return t->GetRotation(); },
                                      [t](const glm::quat& q) { t->SetRotation(q); },
                                      Transform::EulerToQuat(end), duration);
    } else {
        // Interpolates the angles as plain numbers, so going from 0 to 350 on one axis sweeps 350
        // degrees rather than 10 the other way.
        tween = Tweens::To<glm::vec3>([t] { return t->GetEulerAngles(); },
                                      [t](const glm::vec3& v) { t->SetEulerAngles(v); }, end, duration);
    }
    Bind(*tween, transform);
    return tween;
}

std::shared_ptr<Tween> TransformTweens::RotateLocal(Transform& transform, const glm::vec3& end,
                                                    float duration, RotateMode mode) {
    Transform* t = &transform;
    std::shared_ptr<Tween> tween;
    if (mode == RotateMode::Fast) {
        // Same choice as in Rotate, but read and written relative to the parent, so the parent's
        // own rotation is left out of the start and end values.
        tween = Tweens::To<glm::quat>([t] { return t->GetLocalRotation(); },
                                      [t](const glm::quat& q) { t->SetLocalRotation(q); },
                                      Transform::EulerToQuat(end), duration);
    } else {
        tween = Tweens::To<glm::vec3>([t] { return t->GetLocalEulerAngles(); },
                                      [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); }, end, duration);
    }
    Bind(*tween, transform);
    return tween;
}

std::shared_ptr<ValueTween<glm::vec3>> TransformTweens::BlendableRotateBy(Transform& transform,
                                                                          const glm::vec3& by,
                                                                          float duration) {
    Transform* t = &transform;
    // The tween runs a private angle counter from 0 to `by`; each step turns the transform by the
    // counter's change, so other rotations of the same transform are kept.
    auto applied = std::make_shared<glm::vec3>(0.0f);
    // Getter and setter share one counter through the shared_ptr; separate copies would leave the
    // getter at 0 while the setter moved on.
    auto tween = Tweens::To<glm::vec3>([applied] { return *applied; },
                                       [t, applied](const glm::vec3& v) {
                                           // Taken before the counter is overwritten. If the value
                                           // goes 0, 30, 45, the steps applied are 30 and 15.
                                           const glm::vec3 step = v - *applied;
                                           *applied = v;
                                           // Multiplying on the left turns about the world axes,
                                           // on top of the rotation the transform has at this
                                           // moment.
                                           t->SetRotation(Transform::EulerToQuat(step) * t->GetRotation());
                                       },
                                       by, duration);
    // Additive over the counter too, so that restart loops add turn after turn instead of turning back.
    tween->SetAdditive();
    Bind(*tween, transform);
    return tween;
}

std::shared_ptr<ValueTween<glm::vec3>> TransformTweens::Scale(Transform& transform, const glm::vec3& end,
                                                              float duration) {
    Transform* t = &transform;
    auto tween = Tweens::To<glm::vec3>([t] { return t->GetLocalScale(); },
                                       [t](const glm::vec3& v) { t->SetLocalScale(v); }, end, duration);
    Bind(*tween, transform);
    return tween;
}

std::shared_ptr<ValueTween<glm::vec3>> TransformTweens::Scale(Transform& transform, float end,
                                                              float duration) {
    // An end of 2 becomes (2, 2, 2); the vector overload does the binding.
    return Scale(transform, glm::vec3(end), duration);
}

std::shared_ptr<JumpTween> TransformTweens::Jump(Transform& transform, const glm::vec3& end, float power,
                                                 int jumps, float duration) {
    Transform* t = &transform;
    // Hops in world space like Move; the concrete JumpTween type is kept for the caller.
    auto tween = Tweens::Jump([t] { return t->GetPosition(); },
                              [t](const glm::vec3& v) { t->SetPosition(v); }, end, power, jumps, duration);
    Bind(*tween, transform);
    return tween;
}

std::shared_ptr<ShakeTween> TransformTweens::ShakeScale(Transform& transform, float duration, float strength,
                                                        int vibrato, float randomness, bool fadeOut) {
    Transform* t = &transform;
    // One strength serves all three axes, but the offsets differ per axis, so the scale does not
    // stay uniform during the shake.
    auto tween =
        Tweens::Shake([t] { return t->GetLocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); },
                      duration, glm::vec3(strength), vibrato, randomness, fadeOut);
    Bind(*tween, transform);
    return tween;
}

}  // namespace eng
