#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/tween/JumpTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace eng {

/// Creates tweens and hands them to the TweenManager: each created tween plays from the next
/// tween update (frame phase 5). Typed shortcuts for transforms are in TransformTweens; UI
/// shortcuts live with the UI module and are built on To().
class Tweens {
public:
    /// A tween of a value through `getter` and `setter` to `end` over `duration` seconds.
    template <typename T>
    static std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(const T&)> setter,
                                             const T& end, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        TweenManager::Instance().Add(tween);
        return tween;
    }
    /// An empty sequence; fill it before the next tween update.
    static SequencePtr NewSequence();
    /// Calls `callback` once after `seconds` (scaled time unless the tween is set to real time).
    static SequencePtr DelayedCall(float seconds, std::function<void()> callback);
    /// A jump of a position to `end`: `jumps` arcs of height `power`.
    static std::shared_ptr<JumpTween> Jump(JumpTween::Getter getter, JumpTween::Setter setter,
                                           const glm::vec3& end, float power, int jumps, float duration);
    /// A shake of a vector value that ends where it began (see ShakeTween); the offsets are drawn
    /// from the engine's shared random generator.
    static std::shared_ptr<ShakeTween> Shake(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                             float duration, const glm::vec3& strength, int vibrato = 10,
                                             float randomness = 90.0f, bool fadeOut = true);

    /// Kills every top-level tween of `target` (completing each first with `complete`); returns how many.
    static int Kill(const void* target, bool complete = false) {
        return TweenManager::Instance().Kill(target, complete);
    }
    /// Pauses every top-level tween of `target`; returns how many.
    static int Pause(const void* target) { return TweenManager::Instance().Pause(target); }
    /// Plays every paused top-level tween of `target`; returns how many.
    static int Play(const void* target) { return TweenManager::Instance().Play(target); }
};

}  // namespace eng
