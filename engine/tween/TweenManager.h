#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

/// Owns every running top-level tween and advances them once a frame (frame phase 5, on scaled or
/// unscaled delta time): the first tween made while an application runs hooks the manager into
/// its frame, and its quit kills every tween. Tweens added while an update runs (from a callback)
/// are first advanced at the next update.
class TweenManager {
public:
    /// The current application's manager, which its frame loop updates.
    static TweenManager& Instance();

    /// Takes `tween` into the running set (done by the creation helpers of Tweens).
    void Add(const TweenPtr& tween);
    /// Advances every playing tween by the scaled or the unscaled delta, in creation order; a
    /// callback that throws is logged and kills its tween.
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Kills every live top-level tween whose target is `target`, completing it first with
    /// `complete`; returns how many were killed. A null target matches nothing.
    int Kill(const void* target, bool complete = false);
    /// Pauses every live top-level tween of `target`; returns how many.
    int Pause(const void* target);
    /// Plays every paused top-level tween of `target`; returns how many.
    int Play(const void* target);
    /// Kills every tween (tests and scene resets).
    void KillAll(bool complete = false);
    /// Number of live top-level tweens (playing or paused).
    std::size_t ActiveCount() const;

private:
    template <typename F>
    int ForTarget(const void* target, F&& action);
    void Compact();
    void EnsureFrameHook();

    std::vector<TweenPtr> _tweens;
    std::vector<TweenPtr> _added;
    bool _isUpdating = false;
    // Held by the hooks given to the running application; expires when that application is gone.
    std::weak_ptr<int> _hookToken;
};

}  // namespace eng
