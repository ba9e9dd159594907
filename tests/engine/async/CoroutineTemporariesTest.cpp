// Temporaries inside a co_await or co_yield operand must be destroyed exactly once. g++ 12 gets some
// shapes wrong (it runs the destructor of a lambda closure or of an awaiter prvalue twice), which is why
// code built with it named every awaitable first. This test shows which shapes are affected.

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

using namespace eng;

namespace {

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
constexpr bool KNOWN_FAULTY_COMPILER = true;
#else
constexpr bool KNOWN_FAULTY_COMPILER = false;
#endif

// Counts the live copies; a destructor run twice shows as a negative count.
int live = 0;
struct Tracked {
    Tracked() { ++live; }
    Tracked(const Tracked&) { ++live; }
    Tracked(Tracked&&) noexcept { ++live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --live; }
};

struct Host : Component {};

Task<> TaskTaking(Tracked) {
    co_return;
}
Routine RoutineTaking(Tracked) {
    co_return;
}

// An awaiter with a destructor, returned by value into the co_await.
struct TrackedAwaiter {
    Tracked Held;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>) const noexcept { return false; }
    void await_resume() const noexcept {}
};

Task<> AwaitsLambdaTemporary() {
    co_await WaitUntil([held = Tracked()] { return true; });
}
Task<> AwaitsLambdaCopyingALocal() {
    Tracked local;
    co_await WaitUntil([local] { return true; });
}
Task<> AwaitsAwaiterTemporary() {
    co_await TrackedAwaiter{};
}
Task<> AwaitsCallWithTemporaryArgument() {
    co_await TaskTaking(Tracked{});
}
Task<> AwaitsAfterAYield() {
    co_await Yield();
    co_await WaitUntil([held = Tracked()] { return true; });
}
Routine YieldsConditionTemporary() {
    co_yield WaitForCondition{[held = Tracked()] { return true; }};
}
Routine YieldsRoutineWithTemporaryArgument() {
    co_yield RoutineTaking(Tracked{});
}
Routine YieldsTaskWithTemporaryArgument() {
    co_yield TaskTaking(Tracked{});
}

}  // namespace

TEST(CoroutineTemporaries, EveryTemporaryOfAnAwaitOrYieldIsDestroyedOnce) {
    Application app;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    struct Case {
        const char* shape;
        std::function<void()> start;
        // A second destruction here frees heap memory twice: not run under a compiler known to do it.
        bool freesTwice;
    };
    const std::vector<Case> cases = {
        {"co_await of a call taking a lambda temporary", [] { AwaitsLambdaTemporary().Forget(); }, false},
        {"co_await of a call taking a lambda copying a local", [] { AwaitsLambdaCopyingALocal().Forget(); },
         false},
        {"co_await of an awaiter temporary", [] { AwaitsAwaiterTemporary().Forget(); }, false},
        {"co_await of a call with a temporary argument", [] { AwaitsCallWithTemporaryArgument().Forget(); },
         false},
        {"co_await of a lambda temporary after a suspension", [] { AwaitsAfterAYield().Forget(); }, false},
        {"co_yield of a condition holding a lambda temporary",
         [host] { host->StartRoutine(YieldsConditionTemporary()); }, true},
        {"co_yield of a routine with a temporary argument",
         [host] { host->StartRoutine(YieldsRoutineWithTemporaryArgument()); }, false},
        {"co_yield of a task with a temporary argument",
         [host] { host->StartRoutine(YieldsTaskWithTemporaryArgument()); }, false},
    };
    std::ostringstream faults;
    for (const Case& c : cases) {
        if (KNOWN_FAULTY_COMPILER && c.freesTwice) continue;
        live = 0;
        c.start();
        app.RunFrames(3);
        if (KNOWN_FAULTY_COMPILER) {
            if (live != 0) faults << "\n  " << c.shape << ": " << -live << " extra destruction(s)";
        } else {
            EXPECT_EQ(live, 0) << c.shape;
        }
    }
    if (!faults.str().empty())
        GTEST_SKIP() << "this compiler destroys temporaries of co_await/co_yield operands twice; name each "
                        "awaitable in a local first:"
                     << faults.str();
}
