#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

namespace eng {

/// The queue of waits that the frame loop resumes in its task-and-routine pass (one per frame).
/// A wait scheduled in frame N is looked at from the pass of frame N + 1 on; due waits resume in the
/// order they were scheduled. Main thread only.
class FrameScheduler {
public:
    using WaitId = std::uint64_t;
    /// When a wait is due.
    enum class WaitKind {
        NextFrame,   ///< the first pass of a later frame
        ScaledTime,  ///< once Time::ScaledTime() has reached the due time
        RealTime,    ///< once Time::UnscaledTime() has reached the due time
    };

    /// The scheduler the frame loop runs.
    static FrameScheduler& Main();

    /// Schedules the resumption of a suspended coroutine; the scheduler owns the handle until it resumes it.
    WaitId Schedule(WaitKind kind, double dueTime, std::coroutine_handle<> handle);
    /// Schedules a callback (it may schedule again; that lands in a later pass).
    WaitId Schedule(WaitKind kind, double dueTime, std::function<void()> callback);
    /// Drops a pending wait without running it (its coroutine handle is not destroyed). Unknown ids are
    /// ignored.
    void Cancel(WaitId id);
    /// Runs every wait that is due, in scheduling order.
    void RunDue();
    /// Destroys a suspended coroutine that can never resume, at the start of the next pass (or at Clear),
    /// so that its locals are not torn down in the middle of whatever dropped it.
    void DestroyLater(std::coroutine_handle<> handle) { _abandoned.push_back(handle); }
    /// Drops every pending wait, destroying the suspended coroutines it owns.
    void Clear();
    /// Number of waits still pending.
    std::size_t PendingCount() const { return _entries.size() - _cancelled.size(); }

private:
    struct Entry {
        WaitId Id;
        std::int64_t Frame;
        WaitKind Kind;
        double Due;
        std::coroutine_handle<> Handle;
        std::function<void()> Callback;
    };
    bool IsDue(const Entry& e, std::int64_t frame) const;
    void DestroyAbandoned();
    std::vector<Entry> _entries;
    std::vector<Entry> _running;
    std::vector<Entry> _kept;  // reused so a busy frame allocates nothing
    std::unordered_set<WaitId> _cancelled;
    std::vector<std::coroutine_handle<>> _abandoned;
    WaitId _nextId = 1;
};

}  // namespace eng
