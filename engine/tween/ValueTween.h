#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValueTraits.h"

namespace eng {

/// A tween of one value reached through a getter and a setter (float, GLM vectors, quaternions).
/// The start value is read from the getter when the delay ends, unless From() fixed it.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    /// A tween from the getter's value to `end` over `duration` seconds (0 applies `end` at the
    /// next tween update).
    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    /// Runs from `end` back to the current value instead; `end` is applied at once.
    ValueTween& From() {
        _start = _end;
        _end = _getter();
        _hasFrom = true;
        _setter(_start);
        return *this;
    }
    /// Runs from `start` (applied at once) to the end value.
    ValueTween& From(const T& start) {
        _start = start;
        _hasFrom = true;
        _setter(_start);
        return *this;
    }
    /// Takes the end value as an offset from the start value.
    ValueTween& SetRelative(bool relative = true) {
        _isRelative = relative;
        return *this;
    }
    /// Applies only the change since the last update to the target's current value, so that
    /// several additive tweens on one target add up.
    ValueTween& SetAdditive(bool additive = true) {
        _isAdditive = additive;
        return *this;
    }
    /// The start value (valid once started or after From()).
    const T& StartValue() const { return _start; }
    /// The end value (offset already applied for relative tweens once started).
    const T& EndValue() const { return _isRelative && HasStarted() ? _endActual : _end; }

protected:
    void Startup() override {
        if (!_hasFrom) _start = _getter();
        _endActual = _isRelative ? TweenValueTraits<T>::Relative(_start, _end) : _end;
        _last = _start;
    }

    void Render(float, float fullPosition) override {
        int loop = 0;
        const float t = NormalisedAt(fullPosition, loop);
        const float k = Evaluate(t);
        T value = TweenValueTraits<T>::Lerp(_start, _endActual, k);
        if (GetLoopType() == LoopType::Incremental && loop > 0) {
            value = TweenValueTraits<T>::Offset(value, _start, _endActual, loop);
        }
        if (_isAdditive) {
            // A restart begins the next change from the start value without undoing the last one,
            // so additive loops keep adding up (a spin keeps spinning).
            if (IsRewinding()) {
                _last = value;
                _lastLoop = loop;
                return;
            }
            if (loop != _lastLoop && GetLoopType() == LoopType::Restart) {
                const T loopEnd = TweenValueTraits<T>::Lerp(_start, _endActual, Evaluate(1.0f));
                _setter(TweenValueTraits<T>::Blend(_getter(), _last, loopEnd));
                _last = TweenValueTraits<T>::Lerp(_start, _endActual, Evaluate(0.0f));
            }
            _setter(TweenValueTraits<T>::Blend(_getter(), _last, value));
            _last = value;
        } else {
            _setter(value);
        }
        _lastLoop = loop;
    }

    void Release() override {
        Tween::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end{};
    T _endActual{};
    T _last{};
    int _lastLoop = 0;
    bool _hasFrom = false;
    bool _isRelative = false;
    bool _isAdditive = false;
};

}  // namespace eng
