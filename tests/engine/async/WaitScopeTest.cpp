#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WaitScope.h"
#include "engine/core/Application.h"
#include "engine/event/Event.h"

using namespace eng;

namespace {

class WaitScopes : public ::testing::Test {
protected:
    Application app;
};

// An object that owns the event its own coroutine waits on: the shape of a pop-up route.
struct Route {
    Event<int> Finished;
};

Task<int> RunRoute(std::shared_ptr<Route> route, WaitScope* scope, std::optional<int>* seen) {
    Task<int> finished = route->Finished.Next();
    const int value = scope ? co_await scope->Bind(finished) : co_await finished;
    *seen = value;
    co_return value;
}

}  // namespace

TEST_F(WaitScopes, ABoundTaskCompletesWithTheResultOrTheFaultOfItsTask) {
    WaitScope scope;
    TaskCompletionSource<int> value;
    TaskCompletionSource<> fault;
    TaskCompletionSource<> cancel;
    Task<int> boundValue = scope.Bind(value.GetTask());
    Task<> boundFault = scope.Bind(fault.GetTask());
    Task<> boundCancel = scope.Bind(cancel.GetTask());
    EXPECT_EQ(scope.PendingCount(), 3u);

    value.SetResult(7);
    fault.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    cancel.TrySetCanceled();
    EXPECT_EQ(boundValue.Result(), 7);
    EXPECT_TRUE(boundFault.IsFaulted());
    EXPECT_THROW(boundFault.Result(), std::runtime_error);
    EXPECT_TRUE(boundCancel.IsCanceled());
    EXPECT_EQ(scope.PendingCount(), 0u);

    // A task that has already completed is passed on at once.
    EXPECT_EQ(scope.Bind(Task<int>::FromResult(3)).Result(), 3);
}

TEST_F(WaitScopes, ACoroutineWhoseFrameOwnsItsWaitIsFreedWithTheScope) {
    auto route = std::make_shared<Route>();
    std::weak_ptr<Route> watch = route;
    std::optional<int> seen;
    auto scope = std::make_unique<WaitScope>();
    RunRoute(std::move(route), scope.get(), &seen).Forget();
    app.RunFrame();
    EXPECT_FALSE(watch.expired());  // waiting, and the frame keeps its route

    scope.reset();                  // the owner goes mid-wait, as a scene does at exit
    EXPECT_FALSE(watch.expired());  // not torn down inside the owner's destruction
    app.RunFrame();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(seen.has_value());
}

TEST_F(WaitScopes, ACompletionAfterTheScopeIsGoneReachesNoOne) {
    auto route = std::make_shared<Route>();
    Route* raw = route.get();
    std::optional<int> seen;
    auto scope = std::make_unique<WaitScope>();
    Task<int> run = RunRoute(route, scope.get(), &seen);
    scope.reset();
    raw->Finished.Invoke(5);  // the route still lives (held here), the scope does not
    app.RunFrame();
    EXPECT_FALSE(seen.has_value());
    EXPECT_FALSE(run.IsCompleted());
}

TEST_F(WaitScopes, BindingAnEmptyTaskThrows) {
    WaitScope scope;
    EXPECT_THROW(static_cast<void>(scope.Bind(Task<int>())), std::logic_error);
}
