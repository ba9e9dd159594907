/*
 * Runs routines one after another on their hosts. Start launches a wrapper routine, which launches
 * the link's own routine, waits for it and then starts the successor. Links own their successors
 * and point back weakly, so a chain forms no ownership cycle.
 */
#include "frame/animation/CoroutineChainItem.h"

CoroutineChainItem::CoroutineChainItem(eng::Component* host, eng::Routine routine)
    : CoroutineItem(host, std::move(routine)) {}

CoroutineChainItem::CoroutineChainItem(const CoroutineItem& coroutineItem) : CoroutineItem(coroutineItem) {}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Create(eng::Component* host, eng::Routine routine,
                                                               bool head) {
    auto link = std::shared_ptr<CoroutineChainItem>(new CoroutineChainItem(host, std::move(routine)));
    if (head) link->Start();
    return link;
}

void CoroutineChainItem::Start() {
    auto self = std::static_pointer_cast<CoroutineChainItem>(shared_from_this());
    coroutine = host->StartRoutine(Enumerator(self));
}

void CoroutineChainItem::Stop() {
    CoroutineItem::Stop();
    // The link's routine runs as a routine of its own; left running it would go on unseen and, when the
    // link is started again, run twice.
    if (_routineRun.IsValid()) {
        if (eng::Component* h = host.Get()) h->StopRoutine(_routineRun);
    }
}

eng::Routine CoroutineChainItem::Enumerator(std::shared_ptr<CoroutineChainItem> link) {
    link->_routineRun = link->host->StartRoutine(link->routine);
    // The wrapper holds `link` by shared pointer, so a running link stays alive even if the caller
    // drops it.
    co_yield link->_routineRun;
    if (link->nextCoroutine) link->nextCoroutine->Start();
}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Then(
    const std::shared_ptr<CoroutineItem>& nextCoroutine) {
    // The item may already be running; unless stopped, its routine would run beside the chain
    // instead of after this link.
    nextCoroutine->Stop();
    auto link = std::shared_ptr<CoroutineChainItem>(new CoroutineChainItem(*nextCoroutine));
    this->nextCoroutine = link;
    link->Inherit(std::static_pointer_cast<CoroutineChainItem>(shared_from_this()));
    return link;
}
