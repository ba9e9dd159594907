/*
 * Checks the bridge from an event to a task: a wait adds a listener, and the next raising
 * completes the task with the raised value. The tests pin down which raisings count, that the
 * listener goes away afterwards, and what happens when it is removed early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/event/Event.h"
#include "frame/singletons/EventAwaitExtensions.h"

TEST(EventAwaitExtensions, OnlyARaisingAfterTheCallCompletesTheWait) {
    eng::Event<> closed;
    closed.Invoke();
    eng::Task<> wait = EventAwaitExtensions::WaitForEventAsync(closed);
    EXPECT_FALSE(wait.IsCompleted());
    closed.Invoke();
    // The task completes inside Invoke, so no frame has to run in between.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(closed.ListenerCount(), 0u);
}

TEST(EventAwaitExtensions, TwoPendingWaitsCompleteOnOneRaisingAndALaterOneReachesNeither) {
    eng::Event<bool> answered;
    eng::Task<bool> first = EventAwaitExtensions::WaitForEventAsync(answered);
    eng::Task<bool> second = EventAwaitExtensions::WaitForEventAsync(answered);
    answered.Invoke(false);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    answered.Invoke(true);
    // The waits took the first answer and removed their listeners, so the later true cannot
    // overwrite it.
    EXPECT_FALSE(first.Result());
    EXPECT_EQ(answered.ListenerCount(), 0u);
}

TEST(EventAwaitExtensions, GenericFormYieldsTheVeryObjectRaised) {
    using Chosen = std::shared_ptr<std::vector<int>>;
    eng::Event<Chosen> chosen;
    eng::Task<Chosen> wait = EventAwaitExtensions::WaitForEventAsync(chosen);
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{3, 4});
    chosen.Invoke(list);
    ASSERT_TRUE(wait.IsCompleted());
    // Compares the pointers and not the contents, so an equal copy of the list would fail.
    EXPECT_EQ(wait.Result(), list);
}

TEST(EventAwaitExtensions, AWaitWhoseListenerIsRemovedNeverCompletes) {
    eng::Application app;  // takes the orphaned wait with it when the test ends
    eng::Event<> closed;
    eng::Task<> wait = EventAwaitExtensions::WaitForEventAsync(closed);
    // This removes the only thing that could complete the task, so the raising below reaches
    // nobody.
    closed.RemoveAllListeners();
    closed.Invoke();
    EXPECT_FALSE(wait.IsCompleted());
}
