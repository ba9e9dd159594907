/*
 * Turns panel events into a single showing panel. The two event handlers edit uiChain and then
 * call NextAction, the one place where main and interrupt actions run. A showing request stays in
 * uiChain until it is cleared, so currentActionData points at an entry that is also in the chain.
 */
#include "frame/toolkits/uichain/UIChainProvider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Features::UI::UIChain {

void UIChainProvider::Initialize() {
    // Panels registered with a previous provider are not carried over; its destructor unsubscribes
    // them.
    instance = std::make_unique<UIChainProvider>();
}

UIChainProvider& UIChainProvider::Instance() {
    if (!instance) throw std::logic_error(NO_PROVIDER_MESSAGE);
    return *instance;
}

void UIChainProvider::SetInstance(std::unique_ptr<UIChainProvider> provider) {
    instance = std::move(provider);
}

UIChainProvider::~UIChainProvider() {
    // Panels may outlive a replaced provider; they must not call into it afterwards.
    for (IChainedUI* chainedUI : controlledUIChainedUI) Unsubscribe(chainedUI);
}

void UIChainProvider::RegisterChainUI(IChainedUI* chainedUI) {
    UIChainProvider& provider = Instance();
    if (chainedUI == nullptr) return;
    // Repeats are kept, so a panel registered twice must be unregistered twice before its requests
    // are dropped.
    provider.controlledUIChainedUI.push_back(chainedUI);
    provider.Subscribe(chainedUI);
}

void UIChainProvider::UnregisterChainUI(IChainedUI* chainedUI) {
    UIChainProvider& provider = Instance();
    auto& panels = provider.controlledUIChainedUI;
    auto found = std::find(panels.begin(), panels.end(), chainedUI);
    if (found == panels.end()) return;
    panels.erase(found);
    provider.Unsubscribe(chainedUI);
    if (std::find(panels.begin(), panels.end(), chainedUI) != panels.end()) return;

    // A panel that has left can never clear its requests: drop them, or they would block the
    // chain for good.
    const bool wasShowing = provider.currentActionData && provider.currentActionData->sender == chainedUI;
    std::erase_if(provider.uiChain, [chainedUI](const auto& data) { return data->sender == chainedUI; });
    if (wasShowing) {
        provider.currentActionData.reset();
        // The leaving panel's interrupt action is not run; the next head simply starts.
        provider.NextAction();
    }
}

void UIChainProvider::Subscribe(IChainedUI* chainedUI) {
    chainedUI->AddToChain() +=
        eng::Delegate<std::shared_ptr<AddToChainData>>(this, &UIChainProvider::Provider_OnAddToChain);
    chainedUI->ClearFromChain() +=
        eng::Delegate<IChainedUI*>(this, &UIChainProvider::Provider_OnClearFromChain);
}

void UIChainProvider::Unsubscribe(IChainedUI* chainedUI) {
    chainedUI->AddToChain() -=
        eng::Delegate<std::shared_ptr<AddToChainData>>(this, &UIChainProvider::Provider_OnAddToChain);
    chainedUI->ClearFromChain() -=
        eng::Delegate<IChainedUI*>(this, &UIChainProvider::Provider_OnClearFromChain);
}

void UIChainProvider::Provider_OnAddToChain(std::shared_ptr<AddToChainData> data) {
    if (!data) return;
    // The new request's own flag decides. The showing request counts as pending too, because it is
    // still in the chain.
    if (!data->allowMultiple) {
        const bool pending = std::any_of(uiChain.begin(), uiChain.end(),
                                         [&](const auto& queued) { return queued->sender == data->sender; });
        if (pending) return;
    }
    uiChain.push_back(std::move(data));
    // Sorting must come before NextAction, which looks only at the front.
    SortChain();
    NextAction();
}

void UIChainProvider::Provider_OnClearFromChain(IChainedUI* chainedUI) {
    auto found = std::find_if(uiChain.begin(), uiChain.end(),
                              [chainedUI](const auto& data) { return data->sender == chainedUI; });
    if (found == uiChain.end()) {
        eng::Log::Warning(
            "UIChainProvider: clear request from a panel with no request in the chain, ignored");
        return;
    }
    // Removes one request only; others from the same sender keep their places.
    uiChain.erase(found);
    // With no current request, NextAction starts the head without comparing orders or
    // interrupting.
    currentActionData.reset();
    NextAction();
}

void UIChainProvider::SortChain() {
    // Stability keeps equal orders in arrival order: 5, 5, 8 becomes 8, 5, 5 with the earlier 5
    // still ahead.
    std::stable_sort(uiChain.begin(), uiChain.end(),
                     [](const auto& a, const auto& b) { return a->order > b->order; });
}

void UIChainProvider::NextAction() {
    if (uiChain.empty()) return;
    // A copied pointer keeps the request alive even if its action removes it from the chain.
    const std::shared_ptr<AddToChainData> head = uiChain.front();
    if (head == currentActionData) return;
    if (currentActionData) {
        // Only a strictly higher order interrupts. With 5 showing, another 5 waits, while an 8
        // interrupts; once the 8 clears, the first 5 runs its main action again.
        if (!(currentActionData->order < head->order)) return;
        if (currentActionData->interruptAction) currentActionData->interruptAction();
    }
    // Set before the action runs, so a nested call to NextAction sees this request as already
    // showing.
    currentActionData = head;
    if (head->mainAction) head->mainAction();
}

}  // namespace Features::UI::UIChain
