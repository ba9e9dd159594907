#pragma once

#include <functional>

namespace Features::UI::UIChain {

class IChainedUI;

// One panel's request to be shown; a higher order goes first. Either action may be empty.
class AddToChainData {
public:
    AddToChainData(IChainedUI* sender, float order, std::function<void()> mainAction,
                   std::function<void()> interruptAction, bool allowMultiple)
        : sender(sender),
          order(order),
          mainAction(std::move(mainAction)),
          interruptAction(std::move(interruptAction)),
          allowMultiple(allowMultiple) {}

    IChainedUI* sender;
    float order;
    // Shows the panel.
    std::function<void()> mainAction;
    // Hides the panel when a request of higher order arrives.
    std::function<void()> interruptAction;
    // Whether the chain may hold several requests of this sender at once.
    bool allowMultiple;
};

}  // namespace Features::UI::UIChain
