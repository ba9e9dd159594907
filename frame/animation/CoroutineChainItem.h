#pragma once

#include <memory>

#include "frame/animation/CoroutineItem.h"

// A link of a sequence of routines: when its own routine has ended it starts the next link.
class CoroutineChainItem : public CoroutineItem {
public:
    // A link for `routine` on `host`; the head of a chain (`head` set) starts at once.
    static std::shared_ptr<CoroutineChainItem> Create(eng::Component* host, eng::Routine routine, bool head);
    // A link, not started, with the host and routine of any item.
    explicit CoroutineChainItem(const CoroutineItem& coroutineItem);

    void Start() override;
    // Stops the link: its successors are never started, and the routine it runs stops too.
    void Stop() override;
    // Stops `nextCoroutine`, makes a link of its host and routine that follows this one (replacing an
    // earlier successor) and returns it, so that calls string along.
    std::shared_ptr<CoroutineChainItem> Then(const std::shared_ptr<CoroutineItem>& nextCoroutine);
    std::shared_ptr<CoroutineChainItem> ParrentCoroutine() const { return parrentCoroutine.lock(); }

protected:
    CoroutineChainItem(eng::Component* host, eng::Routine routine);
    // The link's wrapper: runs the routine to its end, then starts the successor set at that moment.
    static eng::Routine Enumerator(std::shared_ptr<CoroutineChainItem> link);

private:
    void Inherit(const std::shared_ptr<CoroutineChainItem>& parrent) { parrentCoroutine = parrent; }

    std::shared_ptr<CoroutineChainItem> nextCoroutine;
    std::weak_ptr<CoroutineChainItem> parrentCoroutine;
    eng::RoutineHandle _routineRun;
};

using CoroutineChainItemPtr = std::shared_ptr<CoroutineChainItem>;
