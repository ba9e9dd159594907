/*
 * Plays tweens and callbacks laid out on one timeline as a single tween. The adding methods store
 * entries and stretch the sequence's own duration to cover them, which is allowed until the
 * sequence starts. From then on Render cuts each step of time at the loop borders and hands the
 * pieces to Seek, which fires the callbacks passed and seeks the children reached. Between restart
 * loops Rewind puts the started children back first.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

Sequence::Sequence() : Tween(0.0f) {}

void Sequence::CheckOpen() const {
    if (HasStarted()) throw std::logic_error("Sequence: cannot add to a sequence that has started");
}

void Sequence::AddTween(float start, const TweenPtr& tween) {
    CheckOpen();
    if (!tween) throw std::invalid_argument("Sequence: null tween");
    if (tween.get() == this) throw std::invalid_argument("Sequence: a sequence cannot contain itself");
    if (tween->IsNested()) throw std::logic_error("Sequence: tween already belongs to a sequence");
    if (!tween->IsActive()) throw std::logic_error("Sequence: tween is dead");
    // A zero-length tween passes even with endless loops, because its total duration is 0 rather
    // than infinite.
    if (tween->Loops() < 0 && tween->Duration(false) > 0.0f) {
        throw std::invalid_argument("Sequence: an endless tween cannot be nested");
    }
    tween->_isNested = true;
    _entries.push_back(Entry{start, tween, nullptr});
    // The child's delay and all its loops count: start 1, delay 0.5 and 3 loops of 2 seconds end
    // at 7.5.
    const float end = start + tween->Delay() + tween->Duration(true);
    SetDuration(std::max(Duration(false), end));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Read before AddTween moves the end of the timeline; Join reuses it once the tween has been
    // accepted.
    const float start = Duration(false);
    AddTween(start, tween);
    _lastStart = start;
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    AddTween(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    AddTween(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    // Leaves _lastStart alone, so a Join after an interval still lines up with the tween before
    // the gap.
    if (seconds > 0.0f) SetDuration(Duration(false) + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(Duration(false), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    CheckOpen();
    time = std::max(0.0f, time);
    _entries.push_back(Entry{time, nullptr, std::move(callback)});
    SetDuration(std::max(Duration(false), time));
    return *this;
}

void Sequence::Seek(float from, float to, bool includeFrom) {
    const bool forward = to >= from;
    const auto keepAlive = shared_from_this();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Copy: a callback may kill the sequence, which releases the entries.
        const float start = _entries[i].Start;
        if (_entries[i].Call) {
            // The starting edge is left out, so a callback where two steps meet fires once: going
            // 0 to 1 and then 1 to 2 fires a callback at 1 in the first step.
            const bool passed = forward ? (start > from && start <= to) : (start < from && start >= to);
            if (passed || (includeFrom && start == from)) {
                Callback call = _entries[i].Call;
                call();
                if (!IsActive()) return;
            }
            continue;
        }
        const TweenPtr child = _entries[i].Child;
        if (!child) continue;
        const float local = to - start;
        const float localFrom = from - start;
        const float span = child->Delay() + child->Duration(true);
        if (forward) {
            if (local < 0.0f) continue;                              // not reached yet
            if (localFrom >= span && child->IsComplete()) continue;  // passed before
        } else {
            if (localFrom <= 0.0f) continue;                   // was not reached
            if (local >= span && localFrom >= span) continue;  // still past its end
        }
        // A large step that jumps past the child still lands on its end, and a backward one on its
        // start.
        child->SeekAsChild(std::clamp(local, 0.0f, span));
        if (!IsActive()) return;
    }
}

void Sequence::Rewind() {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->Child && it->Child->HasStarted()) {
            const TweenPtr child = it->Child;
            // Makes a nested sequence rewind its own children in Render instead of seeking
            // backwards, which would fire its callbacks.
            child->_isRewinding = true;
            child->SeekAsChild(0.0f);
            child->_isRewinding = false;
            if (!IsActive()) return;
        }
    }
}

void Sequence::Render(float previousFullPosition, float fullPosition) {
    if (IsRewinding()) {
        Rewind();  // an outer sequence restarts: so do the tweens inside this one
        return;
    }
    const float duration = Duration(false);
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    auto local = [&](int loop, float position) {
        return yoyo && (loop % 2) == 1 ? duration - position : position;
    };

    int fromLoop = 0;
    int toLoop = 0;
    float fromPosition = 0.0f;
    float toPosition = 0.0f;
    LoopAt(previousFullPosition, fromLoop, fromPosition);
    LoopAt(fullPosition, toLoop, toPosition);
    // The first render includes its starting edge, or a callback at time 0 would be missed.
    const bool first = !_hasRendered;
    _hasRendered = true;

    if (duration <= 0.0f || fromLoop == toLoop) {
        Seek(local(fromLoop, fromPosition), local(toLoop, toPosition), first);
        return;
    }
    // With a duration of 2, a step from 1.5 to 4.5 becomes 1.5 to 2, 0 to 2 and 0 to 0.5 with
    // restart loops, and 1.5 to 2, 2 to 0 and 0 to 0.5 with yoyo.
    Seek(local(fromLoop, fromPosition), local(fromLoop, duration), first);
    for (int loop = fromLoop + 1; loop <= toLoop && IsActive(); ++loop) {
        const float end = loop == toLoop ? toPosition : duration;
        if (yoyo) {
            Seek(local(loop, 0.0f), local(loop, end), false);
        } else {
            Rewind();
            if (IsActive()) Seek(0.0f, end, true);
        }
    }
}

// Children die with their sequence, so that awaiters of a child are released too.
void Sequence::Killed() {
    for (auto& entry : _entries) {
        if (entry.Child) entry.Child->FinishKill();
    }
}

void Sequence::Release() {
    for (auto& entry : _entries) {
        if (entry.Child) entry.Child->Release();
    }
    _entries.clear();
    Tween::Release();
}

}  // namespace eng
