/*
 * Pins down the order and the list handling of the event: callbacks run from the last added to the
 * first, while removal searches from the front. The tests record what was heard in a vector and
 * compare it with the expected sequence. They also change the list from inside a running callback
 * and raise an event after one receiver has been destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "movement/events/NonAllocEvent.h"

namespace {

// Writes its name into a log shared by the listeners, so one vector shows both who ran and in
// which order.
struct Listener {
    std::string Name;
    std::vector<std::string>* Log;
    void Heard() { Log->push_back(Name); }
};

TEST(NonAllocEventTest, LastAddedRunsFirstAndRemoveTakesTheEarliestCopy) {
    std::vector<std::string> log;
    Listener a{"A", &log}, b{"B", &log}, c{"C", &log};
    struct Case {
        const char* Name;
        std::vector<Listener*> Added;
        std::vector<Listener*> Removed;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"ReverseOrder", {&a, &b, &c}, {}, {"C", "B", "A"}},
        {"TwiceRunsTwice", {&a, &b, &a}, {}, {"A", "B", "A"}},
        // [A, B, A] less the front A is [B, A], which runs A then B.
        {"RemoveIsFromTheFront", {&a, &b, &a}, {&a}, {"A", "B"}},
        {"UnknownRemoveIgnored", {&a}, {&c}, {"A"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        log.clear();
        NonAllocEvent<> event;
        for (Listener* l : test.Added) event.Add(eng::Delegate<>(l, &Listener::Heard));
        // A freshly made callback for the same member on the same receiver is the same callback.
        for (Listener* l : test.Removed) event.Remove(eng::Delegate<>(l, &Listener::Heard));
        event.Invoke();
        EXPECT_EQ(log, test.Expected);
    }
}

TEST(NonAllocEventTest, OneMemberOnTwoReceiversIsTwoListeners) {
    std::vector<std::string> log;
    Listener first{"first", &log}, second{"second", &log};
    NonAllocEvent<> event;
    event.Add(eng::Delegate<>(&first, &Listener::Heard));
    event.Add(eng::Delegate<>(&second, &Listener::Heard));
    // Remove has to compare the receiver as well as the member. Comparing the member alone would
    // take the front entry, and the log would then read "second".
    event.Remove(eng::Delegate<>(&second, &Listener::Heard));
    event.Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(event.Count(), 1u);
}

TEST(NonAllocEventTest, ChangesDuringARaiseStayInBounds) {
    struct Case {
        const char* Name;
        // What the top callback (added last, so run first) does to the event.
        void (*Action)(NonAllocEvent<int>& event, std::vector<eng::Delegate<int>>& callbacks);
        std::vector<int> Expected;  // values heard in the same raise
        std::size_t CountAfter;
    };
    // The raise walks downwards from index 3. Removing 3 leaves 2, 1 and 0 to run; removing 0 to 2
    // leaves nothing below. An addition lands above the point already reached, so it raises the
    // count to 5 but is not heard in this raise.
    const std::vector<Case> cases = {
        {"RemovesItself", [](auto& e, auto& cbs) { e.Remove(cbs[3]); }, {3, 2, 1, 0}, 3},
        {"RemovesAllBelow",
         [](auto& e, auto& cbs) {
             for (int i = 0; i < 3; ++i) e.Remove(cbs[i]);
         },
         {3},
         1},
        {"ClearsTheList", [](auto& e, auto&) { e.ClearAllActions(); }, {3}, 0},
        {"AddsMore", [](auto& e, auto& cbs) { e.Add(cbs[0]); }, {3, 2, 1, 0}, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        NonAllocEvent<int> event;
        std::vector<int> heard;
        // The top callback captures this vector by reference and picks entries from it by index.
        // It is filled completely before the raise, so it does not grow while a callback is
        // running.
        std::vector<eng::Delegate<int>> callbacks;
        for (int i = 0; i < 3; ++i) callbacks.emplace_back([&heard, i](int) { heard.push_back(i); });
        callbacks.emplace_back([&heard, &event, &callbacks, action = test.Action](int) {
            heard.push_back(3);
            action(event, callbacks);
        });
        for (auto& callback : callbacks) event.Add(callback);
        // The callbacks ignore the 7; each records the index it was built with.
        event.Invoke(7);
        EXPECT_EQ(heard, test.Expected);
        EXPECT_EQ(event.Count(), test.CountAfter);
    }
}

TEST(NonAllocEventTest, SkipsListenersWhoseObjectIsGone) {
    eng::Application app(eng::Application::HeadlessOptions());
    struct Owner : eng::Component {
        int Heard = 0;
        void Hear(eng::Object*) { ++Heard; }
    };
    Owner* kept = eng::GameObject::Create("kept")->AddComponent<Owner>();
    Owner* gone = eng::GameObject::Create("gone")->AddComponent<Owner>();
    NonAllocEvent<eng::Object*> event;
    event.Add(eng::Delegate<eng::Object*>(kept, &Owner::Hear));
    // Added last, so it would run first. The raise has to step over it and still reach the kept
    // listener.
    event.Add(eng::Delegate<eng::Object*>(gone, &Owner::Hear));
    eng::Object::Destroy(&gone->GetGameObject());
    // Runs a frame between the destruction and the raise. After that the test reads the count
    // through the kept pointer alone.
    app.RunFrame();
    event.Invoke(nullptr);
    EXPECT_EQ(kept->Heard, 1);
}

}  // namespace
