/*
 * Keeps the clock, state and callbacks of a tween, while subclasses turn a position in time into a
 * value. A standalone tween moves through Advance and a nested one through SeekAsChild; both deal
 * with the delay, run the startup once and end in GotoFull, which renders and then reports updates
 * and completion. Positions count all loops together, and LoopAt splits them. Callbacks may kill
 * the tween, so its active state is checked again after they run.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <utility>

namespace eng {

// Negative and NaN durations both fail the comparison and become 0.
Tween::Tween(float duration) : _duration(duration > 0.0f ? duration : 0.0f) {}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    _ease = ease;
    _overshoot = overshoot;
    _period = period;
    // Evaluate prefers a curve when one is set, so it must go for the named ease to take effect.
    _easeFunction = nullptr;
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    _easeFunction = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    _isRealTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    _target = target;
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
    _link = std::move(alive);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    _onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    // Advance looks at this flag but SeekAsChild does not, so pausing a nested tween does not hold
    // it back.
    _isPlaying = false;
}

void Tween::Play() {
    _isPlaying = true;
}

void Tween::Kill(bool complete) {
    if (!_isActive) return;
    if (complete) Complete();
    FinishKill();
}

void Tween::Complete() {
    if (!_isActive || _isComplete) return;
    const auto keepAlive = shared_from_this();
    if (!_hasStarted) {
        _delayElapsed = _delay;
        RunStartup();
        if (!_isActive) return;
    }
    if (_loops < 0) {
        // An endless tween completes at the end of the loop it is in.
        int loop = 0;
        float position = 0.0f;
        LoopAt(_fullPosition, loop, position);
        // Makes the tween finite so that it has an end to go to: with a duration of 2 at position
        // 5 it is in loop 2, gets 3 loops and ends at 6.
        _loops = loop + 1;
    }
    GotoFull(Duration(true));
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    // Tested before the endless case, so a zero-length tween has a finite end and can complete
    // even with endless loops.
    if (_duration <= 0.0f) return 0.0f;
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return _fullPosition;
    int loop = 0;
    float position = 0.0f;
    LoopAt(_fullPosition, loop, position);
    return position;
}

int Tween::CompletedLoops() const {
    if (_duration <= 0.0f) return _isComplete ? (_loops < 0 ? 1 : _loops) : 0;
    const int loops = static_cast<int>(std::floor(_fullPosition / _duration));
    return _loops >= 0 && loops > _loops ? _loops : loops;
}

void Tween::LoopAt(float fullPosition, int& loop, float& position) const {
    if (_duration <= 0.0f) {
        // Picks the last loop, so an instant yoyo with 2 loops finishes on its backward one, at
        // the start value.
        loop = _loops > 0 ? _loops - 1 : 0;
        position = 0.0f;
        return;
    }
    loop = static_cast<int>(std::floor(fullPosition / _duration));
    position = fullPosition - static_cast<float>(loop) * _duration;
    if (position < 0.0f) position = 0.0f;
    // With 3 loops of 2 seconds, position 6 would come out as loop 3 at 0; this turns it into loop
    // 2 at 2, the end of the last loop.
    if (_loops >= 0 && loop >= _loops) {
        loop = _loops - 1;
        position = _duration;
    }
}

float Tween::NormalisedAt(float fullPosition, int& loop) const {
    float position = 0.0f;
    LoopAt(fullPosition, loop, position);
    float t = _duration <= 0.0f ? 1.0f : position / _duration;
    if (t > 1.0f) t = 1.0f;
    // Reversed before easing, so a backward loop retraces the same curve: a quarter of the way in
    // reads as 0.75.
    if (_loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0f - t;
    return t;
}

bool Tween::Advance(float deltaTime) {
    if (!_isActive) return false;
    // Comes before the pause check, so a paused tween also dies with its owner.
    if (_link && !_link()) {
        FinishKill();
        return false;
    }
    if (!_isPlaying) return true;
    if (_delayElapsed < _delay) {
        _delayElapsed += deltaTime;
        if (_delayElapsed < _delay) return true;
        // Time beyond the delay is played at once: delay 0.5 with 0.4 waited and a step of 0.2
        // leaves 0.1.
        deltaTime = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    if (!_hasStarted) {
        RunStartup();
        if (!_isActive) return false;
    }
    GotoFull(_fullPosition + deltaTime);
    // Death at the end happens here and not in GotoFull, so a child driven by a sequence stays
    // alive after completing and can be played again.
    if (_isActive && _isComplete) FinishKill();
    return _isActive;
}

void Tween::GotoFull(float fullPosition) {
    const float total = Duration(true);
    if (fullPosition > total) fullPosition = total;
    if (fullPosition < 0.0f) fullPosition = 0.0f;
    const float previous = _fullPosition;
    // Stored before rendering, so setters and callbacks that ask for Elapsed see the new time.
    _fullPosition = fullPosition;
    Render(previous, fullPosition);
    if (!_isActive) return;
    Invoke(_onUpdate);
    if (!_isActive) return;
    const bool atEnd = std::isfinite(total) && fullPosition >= total;
    if (atEnd && !_isComplete) {
        _isComplete = true;
        Invoke(_onComplete);
        NotifyDone();
    } else if (!atEnd) {
        // Moving back from the end clears the flag, so reaching the end again calls OnComplete
        // again.
        _isComplete = false;
    }
}

void Tween::SeekAsChild(float localTime) {
    if (!_isActive) return;
    // A child's owner may die while its sequence runs on.
    if (_link && !_link()) {
        FinishKill();
        return;
    }
    float t = localTime - _delay;
    if (t < 0.0f) {
        // Still inside its delay and never started, so there is nothing to undo; a started child
        // goes back to position 0 instead.
        if (!_hasStarted) return;
        t = 0.0f;
    }
    _delayElapsed = localTime < _delay ? (localTime > 0.0f ? localTime : 0.0f) : _delay;
    if (!_hasStarted) {
        RunStartup();
        if (!_isActive) return;
    }
    GotoFull(t);
}

void Tween::RunStartup() {
    // Set first, so an OnStart callback that calls Complete does not run the startup a second
    // time.
    _hasStarted = true;
    Startup();
    Invoke(_onStart);
}

void Tween::FinishKill() {
    if (!_isActive) return;
    // Cleared before the callbacks, so a Kill from inside them returns at once.
    _isActive = false;
    Killed();
    Callback onKill = std::move(_onKill);
    _onKill = nullptr;
    if (onKill) onKill();
    NotifyDone();
}

Task<> Tween::AwaitCompletion() {
    if (IsDone()) {
        TaskCompletionSource<> done;
        done.TrySetResult();
        return done.GetTask();
    }
    // Created on first demand and shared by later awaiters until NotifyDone takes it.
    if (!_done) _done = std::make_shared<TaskCompletionSource<>>();
    return _done->GetTask();
}

WaitForCondition Tween::WaitForCompletion() {
    auto self = shared_from_this();
    // The condition holds a shared pointer, so the tween outlives the wait that polls it.
    return WaitForCondition{[self] { return self->IsDone(); }};
}

void Tween::NotifyDone() {
    if (!_done) return;
    // Moved out first: awaiters resume inside TrySetResult and may await this tween again.
    auto done = std::move(_done);
    _done = nullptr;
    done->TrySetResult();
}

void Tween::Release() {
    // Awaiters are let go first; clearing the functions then frees their captures, including a
    // pointer to this tween that would keep it alive.
    NotifyDone();
    _link = nullptr;
    _easeFunction = nullptr;
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
}

void Tween::Invoke(const Callback& callback) {
    if (!callback) return;
    // A copy, so that a callback may replace or clear itself while it runs.
    Callback call = callback;
    call();
}

}  // namespace eng
