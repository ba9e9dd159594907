#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A routine started (or ready to start) on a host behaviour, that can be stopped and started again;
// a restart continues the routine from the step it had reached.
class CoroutineItem : public std::enable_shared_from_this<CoroutineItem> {
public:
    // An item for `routine` on `host`, started at once (through the virtual Start) when `start` is set.
    static std::shared_ptr<CoroutineItem> Create(eng::Component* host, eng::Routine routine,
                                                 bool start = true);
    // The host and routine of `coroutineItem`; no handle, not started.
    CoroutineItem(const CoroutineItem& coroutineItem);
    CoroutineItem& operator=(const CoroutineItem&) = delete;
    virtual ~CoroutineItem() = default;

    virtual void Start();
    // Stops the started routine; without a handle nothing. The handle stays.
    virtual void Stop();
    const eng::RoutineHandle& Coroutine() const { return coroutine; }

protected:
    CoroutineItem(eng::Component* host, eng::Routine routine);

    eng::Ref<eng::Component> host;
    eng::RoutineHandle coroutine;
    eng::Routine routine;
};

using CoroutineItemPtr = std::shared_ptr<CoroutineItem>;
