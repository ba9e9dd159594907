/*
 * Pairs a routine with its host and keeps the handle of the latest start, which Stop needs.
 */
#include "frame/animation/CoroutineItem.h"

CoroutineItem::CoroutineItem(eng::Component* host, eng::Routine routine)
    : host(host), routine(std::move(routine)) {}

// Copying the enable_shared_from_this base shares no ownership; the copy needs a shared_ptr of its
// own before shared_from_this works.
CoroutineItem::CoroutineItem(const CoroutineItem& coroutineItem)
    : std::enable_shared_from_this<CoroutineItem>(coroutineItem),
      host(coroutineItem.host),
      routine(coroutineItem.routine) {}

std::shared_ptr<CoroutineItem> CoroutineItem::Create(eng::Component* host, eng::Routine routine, bool start) {
    auto item = std::shared_ptr<CoroutineItem>(new CoroutineItem(host, std::move(routine)));
    if (start) item->Start();
    return item;
}

void CoroutineItem::Start() {
    coroutine = host->StartRoutine(routine);
}

void CoroutineItem::Stop() {
    if (!coroutine.IsValid()) return;
    if (eng::Component* h = host.Get()) h->StopRoutine(coroutine);
}
