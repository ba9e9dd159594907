/*
 * Keeps suspended coroutines and callbacks in one queue and runs those that are due, once per
 * pass. Schedule appends to _entries; RunDue swaps that list out, runs or keeps each entry, then
 * puts the kept ones back ahead of any newly scheduled. Cancel only records an id, and the entry
 * is dropped when a pass or Clear reaches it.
 */
#include "engine/async/FrameScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Sums of frame deltas are not exact; a due time within this margin counts as reached.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

FrameScheduler& FrameScheduler::Main() {
    static FrameScheduler scheduler;
    return scheduler;
}

FrameScheduler::WaitId FrameScheduler::Schedule(WaitKind kind, double dueTime,
                                                std::coroutine_handle<> handle) {
    WaitId id = _nextId++;
    _entries.push_back(Entry{id, Time::FrameCount(), kind, dueTime, handle, {}});
    return id;
}

FrameScheduler::WaitId FrameScheduler::Schedule(WaitKind kind, double dueTime,
                                                std::function<void()> callback) {
    WaitId id = _nextId++;
    _entries.push_back(Entry{id, Time::FrameCount(), kind, dueTime, {}, std::move(callback)});
    return id;
}

void FrameScheduler::Cancel(WaitId id) {
    // Leaving the lists alone allows a cancel in the middle of a pass, even for an entry later in
    // that same pass.
    _cancelled.insert(id);
}

bool FrameScheduler::IsDue(const Entry& e, std::int64_t frame) const {
    // A wait made in frame 5 is first considered in frame 6, even if its due time has already
    // passed.
    if (e.Frame >= frame) return false;
    switch (e.Kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledTime:
            // Ten double steps of 0.1 sum to just under 1.0, and the margin still lets a wait due
            // at 1.0 end on that step.
            return Time::ScaledTime() + TIME_EPSILON >= e.Due;
        case WaitKind::RealTime:
            return Time::UnscaledTime() + TIME_EPSILON >= e.Due;
    }
    return false;
}

void FrameScheduler::DestroyAbandoned() {
    // Destroying a coroutine runs its locals' destructors, which may abandon more; the swap keeps
    // the list being walked unchanged and the loop picks up the additions.
    while (!_abandoned.empty()) {
        std::vector<std::coroutine_handle<>> handles;
        handles.swap(_abandoned);
        for (auto handle : handles) handle.destroy();
    }
}

void FrameScheduler::RunDue() {
    DestroyAbandoned();
    std::int64_t frame = Time::FrameCount();
    // New waits scheduled while this pass runs go to _entries and wait for a later pass.
    _running.swap(_entries);
    std::vector<Entry>& kept = _kept;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Entry& e = _running[i];
        // Erasing the id together with its entry uses the cancellation up. The coroutine handle is
        // left alone, since the scheduler no longer owns it.
        if (!_cancelled.empty() && _cancelled.erase(e.Id)) continue;
        if (!IsDue(e, frame)) {
            kept.push_back(std::move(e));
            continue;
        }
        if (e.Handle) {
            e.Handle.resume();
        } else if (e.Callback) {
            auto callback = std::move(e.Callback);
            // A std::exception from one callback is logged here so that the remaining waits still
            // run.
            try {
                callback();
            } catch (const std::exception& ex) {
                Log::Exception(std::string("Exception in a scheduled callback: ") + ex.what());
            }
        }
    }
    _running.clear();
    // Kept waits are older than the new ones, so appending preserves scheduling order: kept 3, 5
    // and new 8 become 3, 5, 8.
    for (Entry& e : _entries) kept.push_back(std::move(e));
    _entries.swap(kept);
    kept.clear();
}

void FrameScheduler::Clear() {
    DestroyAbandoned();
    std::vector<Entry> entries;
    // Works on a local list because destroying a coroutine can call back into Schedule or Cancel.
    entries.swap(_entries);
    for (Entry& e : entries) {
        if (_cancelled.erase(e.Id)) continue;
        if (e.Handle) e.Handle.destroy();
    }
    entries.clear();
    _cancelled.clear();
    // Destroying coroutines may have scheduled, cancelled or abandoned more; drop those too.
    if (!_entries.empty() || !_abandoned.empty()) Clear();
}

}  // namespace eng
