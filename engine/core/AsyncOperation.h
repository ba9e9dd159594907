#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace eng {

/// Progress of an asynchronous scene load or unload.
class AsyncOperation {
public:
    /// True once the operation has finished.
    bool IsDone() const { return _done; }
    /// 0 when requested, 0.9 while loading, 1 when done.
    float Progress() const { return _progress; }
    /// A task that completes when the operation finishes (awaiters resume inside the end-of-frame phase).
    Task<> GetTask() const { return _completion.GetTask(); }
    /// Awaits the end of the operation.
    auto operator co_await() const { return GetTask().operator co_await(); }

private:
    friend class SceneManager;
    void Finish() {
        _done = true;
        _progress = 1;
        _completion.TrySetResult();
    }
    bool _done = false;
    float _progress = 0;
    TaskCompletionSource<> _completion;
};

}  // namespace eng
