/*
 * Checks the listener lists of Event and Action and the delegates they hold. Events add listeners
 * tied to an owner, whose entries are skipped and dropped once the owner is destroyed, and
 * persistent ones that survive RemoveAllListeners. Both types call the list as it stood when the
 * raise began, so listeners may add or remove others while being called. Removal by value depends
 * on delegate equality, which compares receiver and method, or the identity of a wrapped function
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/event/Action.h"
#include "engine/event/Event.h"

using namespace eng;

namespace {

struct Receiver : Component {
    std::vector<int> Got;
    void OnValue(int v) { Got.push_back(v); }
    // The sign is flipped so that the recorded values tell which of the two methods was called.
    void OnOther(int v) { Got.push_back(-v); }
};

struct Plain {
    int Calls = 0;
    void Hit() { ++Calls; }
};

class Events : public ::testing::Test {
protected:
    Application app;
};

}  // namespace

TEST_F(Events, RemoveAllListenersKeepsTheSceneWiredOnes) {
    Event<int> changed;
    std::vector<std::string> calls;
    changed.AddPersistentListener([&](int v) { calls.push_back("wired " + std::to_string(v)); });
    changed.AddListener([&](int v) { calls.push_back("runtime " + std::to_string(v)); });
    changed.Invoke(1);
    changed.RemoveAllListeners();
    changed.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"wired 1", "runtime 1", "wired 2"}));
    EXPECT_EQ(changed.PersistentListenerCount(), 1u);
}

TEST_F(Events, ListenersOfDestroyedOwnersAreSkippedAndDropped) {
    Event<int> changed;
    auto* receiver = GameObject::Create("r")->AddComponent<Receiver>();
    changed.AddListener(Delegate<int>(receiver, &Receiver::OnValue));
    int lambdaCalls = 0;
    // The event can't see what a lambda captures, so the owner is passed beside it to tie the
    // listener to its life.
    changed.AddListener(*receiver, [&](int) { ++lambdaCalls; });
    changed.Invoke(1);
    Destroy(&receiver->GetGameObject());
    // Destroys are carried out at the end of a frame, so one must run before the receiver is
    // really gone.
    app.RunFrame();
    changed.Invoke(2);  // would touch freed memory if not skipped
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(changed.ListenerCount(), 0u);
}

// A pause event is raised seldom but every enemy listens to it for its short life: the listeners of the
// dead go as listeners are added, not only at a raise, and the living keep their order.
TEST_F(Events, ASeldomRaisedEventDropsDeadListenersAsListenersAreAdded) {
    Event<> paused;
    int living = 0;
    paused.AddListener([&] { ++living; });
    // No raise happens in this loop, so adding is the one chance to clear out the dead.
    for (int i = 0; i < 5000; ++i) {
        auto* receiver = GameObject::Create("enemy")->AddComponent<Receiver>();
        paused.AddListener(*receiver, [receiver] { receiver->Got.push_back(1); });
        Destroy(&receiver->GetGameObject());
        app.RunFrame();
    }
    std::vector<int> order;
    paused.AddListener([&] { order.push_back(2); });
    // Some dead entries may remain between clean-ups, so this sets a bound instead of an exact
    // count. The raise below removes the rest, leaving exactly the two living ones.
    EXPECT_LT(paused.ListenerCount(), 64u);
    paused.Invoke();
    EXPECT_EQ(living, 1);
    EXPECT_EQ(order, std::vector<int>{2});
    EXPECT_EQ(paused.ListenerCount(), 2u);
}

TEST_F(Events, ChangesDuringARaiseTakeEffectAtTheNextRaise) {
    Event<> raised;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads the id
    // assigned further down.
    ListenerId second = 0;
    raised.AddListener([&] {
        calls.push_back("first");
        raised.RemoveListener(second);
        raised.AddListener([&] { calls.push_back("added"); });
    });
    second = raised.AddListener([&] { calls.push_back("second"); });
    raised.Invoke();
    // The removed listener still runs and the added one waits, since both changes were made after
    // this raise began.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The first listener adds another copy during this raise too, but that one would wait for a
    // third, so "added" appears once.
    raised.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(Events, RemoveListenerByDelegateMatchesReceiverAndMethod) {
    Event<int> changed;
    auto* receiver = GameObject::Create("r")->AddComponent<Receiver>();
    changed.AddListener(Delegate<int>(receiver, &Receiver::OnValue));
    changed.AddListener(Delegate<int>(receiver, &Receiver::OnOther));
    // A newly made delegate is enough to remove the first listener, because it has the same
    // receiver and method.
    changed.RemoveListener(Delegate<int>(receiver, &Receiver::OnValue));
    changed.Invoke(3);
    EXPECT_EQ(receiver->Got, (std::vector<int>{-3}));
}

TEST(Delegates, CompareEqualForTheSameReceiverAndMethodOnly) {
    Plain a, b;
    Delegate<> aHit(&a, &Plain::Hit);
    EXPECT_TRUE(aHit == Delegate<>(&a, &Plain::Hit));
    EXPECT_FALSE(aHit == Delegate<>(&b, &Plain::Hit));
    auto lambda = [] {};
    Delegate<> l1(lambda), l2(lambda);
    EXPECT_FALSE(l1 == l2);  // two wraps of a function object are two delegates
    Delegate<> copy = l1;
    EXPECT_TRUE(copy == l1);

    struct Derived : Plain {};
    Derived d;
    Action<> hits;
    hits += {&d, &Plain::Hit};  // a base-class method on a derived receiver
    // The derived pointer was converted to its base when it was added, so a delegate made from the
    // base pointer matches it.
    hits -= {static_cast<Plain*>(&d), &Plain::Hit};
    EXPECT_TRUE(hits.IsEmpty());
}

TEST(Actions, AddAndRemoveLikeAMulticastList) {
    Plain a, b;
    Action<> done;
    EXPECT_TRUE(done.IsEmpty());
    done.Invoke();  // empty: nothing happens
    done += Delegate<>(&a, &Plain::Hit);
    done += Delegate<>(&b, &Plain::Hit);
    done += Delegate<>(&a, &Plain::Hit);
    // The list is a, b, a before this line and a, b after it, so the next call hits both once.
    done -= Delegate<>(&a, &Plain::Hit);  // removes the last match only
    done.Invoke();
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(b.Calls, 1);
    done -= Delegate<>(&a, &Plain::Hit);
    done -= Delegate<>(&a, &Plain::Hit);  // no match left: no-op
    done.Invoke();
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(b.Calls, 2);
}

TEST(Actions, ASubscriberMayUnsubscribeWhileInvoked) {
    Action<int> changed;
    std::vector<int> seen;
    Delegate<int> once([&](int v) { seen.push_back(v); });
    Delegate<int> remover([&](int) { changed -= once; });
    // The remover goes first on purpose: it takes out the other delegate before its turn, and that
    // one must still receive the value 1.
    changed += remover;
    changed += once;
    changed.Invoke(1);  // the list as it was when the call began
    changed.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}
