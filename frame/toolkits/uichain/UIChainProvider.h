#pragma once

#include <memory>
#include <vector>

#include "frame/toolkits/uichain/AddToChainData.h"
#include "frame/toolkits/uichain/IChainedUI.h"

namespace Features::UI::UIChain {

// Decides which of the registered panels shows: requests wait in a chain sorted by order, high
// first; the head shows, a higher request interrupts the showing one, and a clear request lets the
// next one show (an interrupted panel shows again once everything above it has cleared).
class UIChainProvider {
public:
    static constexpr const char* NO_PROVIDER_MESSAGE =
        "You need to create a UIChainProvider before you can use it.";

    // Creates a new provider with empty lists and makes it the instance (the start-up sequence
    // calls this once, after the first scene has loaded).
    static void Initialize();
    // The current provider; throws std::logic_error without one.
    static UIChainProvider& Instance();
    // Replaces the current provider (null removes it).
    static void SetInstance(std::unique_ptr<UIChainProvider> provider);

    // Takes a panel into the chain: its requests and clear requests reach the provider.
    static void RegisterChainUI(IChainedUI* chainedUI);
    // Lets a panel go (its first registration). Once no registration of it is left, its requests
    // leave the chain, and when one of them was showing the next request shows.
    static void UnregisterChainUI(IChainedUI* chainedUI);

    UIChainProvider() = default;
    UIChainProvider(const UIChainProvider&) = delete;
    UIChainProvider& operator=(const UIChainProvider&) = delete;
    ~UIChainProvider();

    const std::vector<IChainedUI*>& ControlledUIChainedUI() const { return controlledUIChainedUI; }
    const std::vector<std::shared_ptr<AddToChainData>>& Chain() const { return uiChain; }
    // The request whose main action ran last, or null.
    const std::shared_ptr<AddToChainData>& CurrentActionData() const { return currentActionData; }

private:
    void Provider_OnAddToChain(std::shared_ptr<AddToChainData> data);
    void Provider_OnClearFromChain(IChainedUI* chainedUI);
    void SortChain();
    void NextAction();
    void Subscribe(IChainedUI* chainedUI);
    void Unsubscribe(IChainedUI* chainedUI);

    static inline std::unique_ptr<UIChainProvider> instance;

    std::vector<IChainedUI*> controlledUIChainedUI;
    std::vector<std::shared_ptr<AddToChainData>> uiChain;
    std::shared_ptr<AddToChainData> currentActionData;
};

}  // namespace Features::UI::UIChain
