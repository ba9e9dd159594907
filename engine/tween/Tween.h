#pragma once

#include <functional>
#include <memory>

#include "engine/async/RoutineWaits.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

namespace eng {

class Sequence;
class TweenManager;

/// A time-driven change of something, advanced by the TweenManager once a frame (frame phase 5).
/// A new tween plays at once: its delay, start callback and first value come at the next tween
/// update. Settings are made right after creation; callbacks may create, kill, pause or play any
/// tween (including this one) while they run. A tween nested in a Sequence is driven by it and
/// must not be controlled on its own.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    using EaseFunction = std::function<float(float)>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Uses one of the standard eases (with back overshoot / elastic amplitude and period).
    Tween& SetEase(Ease ease, float overshoot = Easing::DEFAULT_OVERSHOOT,
                   float period = Easing::DEFAULT_PERIOD);
    /// Eases by `curve`, a function of normalised time in [0, 1] (for example a designer curve).
    Tween& SetEase(EaseFunction curve);
    /// Waits `seconds` (in the tween's time) before the first value; counted once, not per loop.
    Tween& SetDelay(float seconds);
    /// Runs `loops` times (-1 for ever; 0 is taken as 1) with the given loop kind.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Advances on unscaled (real) time instead of scaled game time.
    Tween& SetRealTime(bool realTime = true);
    /// Sets the key under which TweenManager::Kill/Pause/Play by target find this tween.
    Tween& SetTarget(const void* target);
    /// Ties the tween to an owner: when `alive` reads false the tween is killed at its next update
    /// without touching its target or calling its callbacks.
    Tween& SetLink(std::function<bool()> alive);
    /// Called once, when the delay has ended and before the first value is applied.
    Tween& OnStart(Callback callback);
    /// Called after every applied value.
    Tween& OnUpdate(Callback callback);
    /// Called when the last loop reaches its end (also on Complete()).
    Tween& OnComplete(Callback callback);
    /// Called once when the tween is killed, also when it ends by itself; for cleanup and awaiting.
    Tween& OnKill(Callback callback);

    /// Stops advancing until Play().
    void Pause();
    /// Resumes advancing after Pause().
    void Play();
    /// Ends the tween; with `complete` its end value is applied and OnComplete called first.
    /// Killing a dead tween does nothing.
    void Kill(bool complete = false);
    /// Jumps to the end of the last loop (the current one for endless tweens) and completes.
    void Complete();

    /// A task that completes when the tween completes or dies (at once when it already has).
    Task<> AwaitCompletion();
    /// A routine wait that ends when the tween completes or dies: `co_yield tween->WaitForCompletion();`.
    WaitForCondition WaitForCompletion();

    /// False once killed (by itself at its end, by a call, by its owner's death).
    bool IsActive() const { return _isActive; }
    /// True while active and not paused.
    bool IsPlaying() const { return _isActive && _isPlaying; }
    /// True once the last loop has reached its end.
    bool IsComplete() const { return _isComplete; }
    /// True once the tween is complete or dead: what an awaiter waits for.
    bool IsDone() const { return _isComplete || !_isActive; }
    /// Duration of one loop in seconds, or of all loops (infinity for endless tweens).
    float Duration(bool includeLoops = true) const;
    /// Time played, without the delay: within the current loop or in total.
    float Elapsed(bool includeLoops = true) const;
    /// Number of loops played to their end.
    int CompletedLoops() const;
    /// The delay set with SetDelay.
    float Delay() const { return _delay; }
    /// The key set with SetTarget (null when none).
    const void* Target() const { return _target; }
    /// True when the tween advances on real time.
    bool IsRealTime() const { return _isRealTime; }
    /// True when the tween belongs to a Sequence.
    bool IsNested() const { return _isNested; }

protected:
    explicit Tween(float duration);

    /// Reads start values; called once, when the delay ends.
    virtual void Startup() {}
    /// Called once when the tween dies (killed, ended, or its owner gone), before OnKill.
    virtual void Killed() {}
    /// Drops every callback and accessor (and what they captured) once the tween is dead.
    virtual void Release();
    /// Applies the state at `fullPosition` (loops included), coming from `previousFullPosition`.
    virtual void Render(float previousFullPosition, float fullPosition) = 0;
    /// The ease value at normalised time `t`.
    float Evaluate(float t) const {
        return _easeFunction ? _easeFunction(t) : Easing::Evaluate(_ease, t, _overshoot, _period);
    }
    /// Loop index and position within it of a full position (the end of the last loop stays in it).
    void LoopAt(float fullPosition, int& loop, float& position) const;
    /// Normalised time within a loop at `fullPosition`, reversed on the backward loops of a yoyo.
    float NormalisedAt(float fullPosition, int& loop) const;

    void SetDuration(float duration) { _duration = duration; }
    int Loops() const { return _loops; }
    /// True while a parent sequence jumps this tween back to its start for a restart loop.
    bool IsRewinding() const { return _isRewinding; }
    LoopType GetLoopType() const { return _loopType; }
    bool HasStarted() const { return _hasStarted; }

private:
    friend class TweenManager;
    friend class Sequence;

    // Advances by `deltaTime` seconds (delay first); returns false when the tween is dead.
    bool Advance(float deltaTime);
    // Moves to `fullPosition` (clamped), rendering it and running update/complete callbacks.
    void GotoFull(float fullPosition);
    // Driven by a parent sequence at `localTime` from the child's start (its delay included).
    void SeekAsChild(float localTime);
    void RunStartup();
    void FinishKill();
    void Invoke(const Callback& callback);
    void NotifyDone();

    float _duration = 0.0f;
    float _delay = 0.0f;
    float _delayElapsed = 0.0f;
    float _fullPosition = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Unset;
    float _overshoot = Easing::DEFAULT_OVERSHOOT;
    float _period = Easing::DEFAULT_PERIOD;
    EaseFunction _easeFunction;
    const void* _target = nullptr;
    std::function<bool()> _link;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onComplete;
    Callback _onKill;
    std::shared_ptr<TaskCompletionSource<>> _done;
    bool _isActive = true;
    bool _isPlaying = true;
    bool _isComplete = false;
    bool _hasStarted = false;
    bool _isRealTime = false;
    bool _isNested = false;
    bool _isRewinding = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace eng
