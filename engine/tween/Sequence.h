#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

/// A timeline of tweens and callbacks played as one tween. Tweens added to it stop being
/// updated on their own; the sequence seeks them as its time passes (a nested tween reads its
/// start value when the sequence first reaches it). The timeline runs linearly: the sequence's
/// own ease is not used. Loops restart or play backwards (yoyo; incremental counts as restart).
/// Everything must be added before the sequence starts (at its first tween update).
class Sequence : public Tween {
public:
    Sequence();

    /// Adds `tween` at the current end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    /// Adds `tween` at the start time of the last appended (or joined) entry.
    Sequence& Join(const TweenPtr& tween);
    /// Adds `tween` at `time` seconds from the sequence's start.
    Sequence& Insert(float time, const TweenPtr& tween);
    /// Extends the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Adds `callback` at the current end of the timeline.
    Sequence& AppendCallback(Callback callback);
    /// Adds `callback` at `time` seconds from the sequence's start.
    Sequence& InsertCallback(float time, Callback callback);

protected:
    void Render(float previousFullPosition, float fullPosition) override;
    void Killed() override;
    void Release() override;

private:
    struct Entry {
        float Start = 0.0f;
        TweenPtr Child;
        Callback Call;
    };

    void CheckOpen() const;
    void AddTween(float start, const TweenPtr& tween);
    // Moves the timeline from `from` to `to`, firing the callbacks passed on the way (and one at
    // `from` itself with `includeFrom`) and seeking every reached child.
    void Seek(float from, float to, bool includeFrom);
    // Puts every started child back to its start, latest first, without firing callbacks.
    void Rewind();

    std::vector<Entry> _entries;
    float _lastStart = 0.0f;
    bool _hasRendered = false;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace eng
