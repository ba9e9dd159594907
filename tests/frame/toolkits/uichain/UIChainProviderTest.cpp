/*
 * Covers the chain that decides which UI panel may show. Panels raise an add event carrying their
 * order and show and hide callbacks, and a clear event when finished; the provider listens to both
 * once a panel is registered. Requests are kept with the highest order first, equal orders in
 * order of arrival, and the head is the one showing. The fixture's panels write their callbacks
 * into a shared trace, so tests compare the exact sequence of calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "frame/toolkits/uichain/UIChainProvider.h"

using namespace Features::UI::UIChain;

namespace {

using Trace = std::vector<std::string>;

// A panel that records when the chain shows and interrupts it.
class Panel : public IChainedUI {
public:
    Panel(std::string name, float order, Trace& trace, bool allowMultiple = false)
        : _name(std::move(name)), _order(order), _trace(trace), _allowMultiple(allowMultiple) {}

    int GeneralOrder() const override { return static_cast<int>(_order); }
    eng::Action<std::shared_ptr<AddToChainData>>& AddToChain() override { return _add; }
    eng::Action<IChainedUI*>& ClearFromChain() override { return _clear; }

    void Request() {
        // The callbacks capture the trace by reference and the name by copy, so they do not depend
        // on the panel itself and need only the trace to stay alive.
        Trace& trace = _trace;
        const std::string name = _name;
        _add.Invoke(std::make_shared<AddToChainData>(
            this, _order, [&trace, name] { trace.push_back(name + " show"); },
            [&trace, name] { trace.push_back(name + " hide"); }, _allowMultiple));
    }
    void Done() { _clear.Invoke(this); }

private:
    std::string _name;
    float _order;
    Trace& _trace;
    bool _allowMultiple;
    eng::Action<std::shared_ptr<AddToChainData>> _add;
    eng::Action<IChainedUI*> _clear;
};

class UIChain : public ::testing::Test {
protected:
    UIChain() { UIChainProvider::Initialize(); }
    // The destructor body runs before the members are destroyed, so the provider is cleared while
    // the registered panels still exist.
    ~UIChain() override { UIChainProvider::SetInstance(nullptr); }

    Panel& Make(std::string name, float order, bool allowMultiple = false) {
        // Panels are held through unique_ptr because the provider keeps raw pointers and tests
        // keep references: growing the vector moves the owners but not the panels.
        panels.push_back(std::make_unique<Panel>(std::move(name), order, trace, allowMultiple));
        UIChainProvider::RegisterChainUI(panels.back().get());
        return *panels.back();
    }
    std::size_t ChainSize() const { return UIChainProvider::Instance().Chain().size(); }

    // Declared before the panels, and so destroyed after them, because they hold a reference to
    // it.
    Trace trace;
    std::vector<std::unique_ptr<Panel>> panels;
};

}  // namespace

TEST(UIChainProviderInstance, MissingProviderIsAnError) {
    UIChainProvider::SetInstance(nullptr);
    try {
        UIChainProvider::Instance();
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "You need to create a UIChainProvider before you can use it.");
    }
    EXPECT_THROW(UIChainProvider::RegisterChainUI(nullptr), std::logic_error);
}

TEST_F(UIChain, HigherRequestInterruptsAndTheInterruptedOneReturns) {
    Panel& a = Make("A", 1);
    Panel& b = Make("B", 3);
    a.Request();
    b.Request();
    b.Done();
    // Hide is called only on interruption. B ends by its own clear request and gets no hide call,
    // so a panel that finishes must take itself off the screen.
    EXPECT_EQ(trace, (Trace{"A show", "A hide", "B show", "A show"}));
    a.Done();
    EXPECT_EQ(ChainSize(), 0u);
    EXPECT_EQ(UIChainProvider::Instance().CurrentActionData(), nullptr);
}

TEST_F(UIChain, LowerOrEqualRequestsWaitTheirTurn) {
    Panel& a = Make("A", 3);
    Panel& b = Make("B", 1);
    Panel& c = Make("C", 3);
    a.Request();
    b.Request();
    c.Request();
    EXPECT_EQ(trace, (Trace{"A show"}));
    a.Done();
    c.Done();
    // C equals A and waits behind it, yet goes ahead of B, which asked earlier with a lower order.
    EXPECT_EQ(trace, (Trace{"A show", "C show", "B show"}));
}

TEST_F(UIChain, SecondRequestOfASinglePanelIsDropped) {
    Panel& a = Make("A", 5);
    Panel& b = Make("B", 1);
    a.Request();
    b.Request();
    a.Request();
    b.Request();
    // The repeat is dropped both for A, which is showing, and for B, which is still waiting.
    EXPECT_EQ(ChainSize(), 2u);
    a.Done();
    b.Done();
    EXPECT_EQ(trace, (Trace{"A show", "B show"}));
}

TEST_F(UIChain, MultiplePanelShowsOncePerRequest) {
    Panel& a = Make("A", 1, true);
    a.Request();
    a.Request();
    EXPECT_EQ(ChainSize(), 2u);
    a.Done();
    // One clear removes one request. The first Done left the second request at the head and showed
    // it, so another Done is needed to empty the chain.
    a.Done();
    EXPECT_EQ(trace, (Trace{"A show", "A show"}));
    EXPECT_EQ(ChainSize(), 0u);
}

TEST_F(UIChain, ClearingAWaitingRequestShowsTheHeadAgain) {
    Panel& a = Make("A", 3);
    Panel& b = Make("B", 1);
    a.Request();
    b.Request();
    b.Done();
    // Any clear that finds a request shows the head afterwards, even if the head did not change.
    // Show callbacks must therefore tolerate being called while already visible.
    EXPECT_EQ(trace, (Trace{"A show", "A show"}));
    EXPECT_EQ(ChainSize(), 1u);
}

TEST_F(UIChain, ClearWithoutARequestIsLoggedAndIgnored) {
    eng::LogCapture log;
    Panel& a = Make("A", 3);
    Panel& b = Make("B", 1);
    a.Request();
    b.Done();
    EXPECT_TRUE(
        log.Contains(eng::LogType::Warning,
                     "UIChainProvider: clear request from a panel with no request in the chain, ignored"));
    EXPECT_EQ(trace, (Trace{"A show"}));
    EXPECT_EQ(UIChainProvider::Instance().CurrentActionData()->sender, &a);
}

TEST_F(UIChain, PanelRegisteredTwiceSendsEverythingTwice) {
    eng::LogCapture log;
    Panel& a = Make("A", 1);
    UIChainProvider::RegisterChainUI(&a);
    a.Request();
    EXPECT_EQ(ChainSize(), 1u);
    a.Done();
    EXPECT_EQ(ChainSize(), 0u);
    // Both subscriptions hear each event. The second add is dropped because A allows a single
    // request, and the second clear finds nothing left and logs the warning.
    EXPECT_EQ(log.Messages(eng::LogType::Warning).size(), 1u);
    EXPECT_EQ(UIChainProvider::Instance().ControlledUIChainedUI().size(), 2u);
}

TEST_F(UIChain, UnregisteringTheShowingPanelDropsItsRequestsAndMovesOn) {
    Panel& a = Make("A", 3, true);
    Panel& b = Make("B", 1);
    a.Request();
    a.Request();
    b.Request();
    UIChainProvider::UnregisterChainUI(&a);
    // Both requests of A go at once and B follows without an "A hide", since leaving is not an
    // interruption.
    EXPECT_EQ(trace, (Trace{"A show", "B show"}));
    EXPECT_EQ(ChainSize(), 1u);
    a.Request();  // no longer heard
    EXPECT_EQ(ChainSize(), 1u);
    b.Done();
    EXPECT_EQ(ChainSize(), 0u);
}

TEST_F(UIChain, UnregisteringAWaitingPanelLeavesTheShowingOneAlone) {
    Panel& a = Make("A", 3);
    Panel& b = Make("B", 1);
    a.Request();
    b.Request();
    UIChainProvider::UnregisterChainUI(&b);
    a.Done();
    // Unlike a clear request, removing a waiting panel does not show the head again.
    EXPECT_EQ(trace, (Trace{"A show"}));
    EXPECT_EQ(ChainSize(), 0u);
}
