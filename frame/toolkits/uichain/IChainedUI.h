#pragma once

#include <memory>

#include "engine/event/Action.h"
#include "frame/toolkits/uichain/AddToChainData.h"

namespace Features::UI::UIChain {

// A panel that takes part in the chain: it raises AddToChain to ask to be shown and
// ClearFromChain (with itself) when it is done.
class IChainedUI {
public:
    virtual ~IChainedUI() = default;

    virtual int GeneralOrder() const = 0;
    // Subscribe with += and unsubscribe with -=.
    virtual eng::Action<std::shared_ptr<AddToChainData>>& AddToChain() = 0;
    virtual eng::Action<IChainedUI*>& ClearFromChain() = 0;
};

}  // namespace Features::UI::UIChain
