/*
 * Builds tweens and registers them. Each helper constructs its tween, passes it to the
 * TweenManager and returns the same shared pointer, so the caller can go on setting it up until
 * the next tween update advances it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"

namespace eng {

SequencePtr Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Instance().Add(sequence);
    return sequence;
}

SequencePtr Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    auto sequence = NewSequence();
    // The sequence is registered while empty; the interval goes in first so that the callback
    // waits behind it.
    sequence->AppendInterval(seconds).AppendCallback(std::move(callback));
    return sequence;
}

std::shared_ptr<JumpTween> Tweens::Jump(JumpTween::Getter getter, JumpTween::Setter setter,
                                        const glm::vec3& end, float power, int jumps, float duration) {
    auto tween =
        std::make_shared<JumpTween>(std::move(getter), std::move(setter), end, power, jumps, duration);
    TweenManager::Instance().Add(tween);
    return tween;
}

std::shared_ptr<ShakeTween> Tweens::Shake(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                          float duration, const glm::vec3& strength, int vibrato,
                                          float randomness, bool fadeOut) {
    // One draw, cut to 32 bits, seeds the whole shake.
    const auto seed = static_cast<std::uint32_t>(Random::Generator()());
    auto tween = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, strength,
                                              vibrato, randomness, fadeOut, seed);
    TweenManager::Instance().Add(tween);
    return tween;
}

}  // namespace eng
