/*
 * Checks the order of exits and entries when a state machine changes state, and what remains when
 * a change fails. The states write each call to a journal shared by reference, so one comparison
 * shows the whole sequence. The machine under test registers two states in Initialize, which must
 * run before the first Enter; a third state is left out on purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/statemachine/StateMachine.h"

using namespace Nordvik::StateMachine;

namespace {

using Journal = std::vector<std::string>;

class FirstState : public IState {
public:
    // The state only borrows the journal, which must outlive it; the tests declare the journal
    // before the machine for that reason.
    explicit FirstState(Journal& journal) : _journal(journal) {}
    void Enter() override { _journal.push_back("First.Enter"); }
    void Exit() override { _journal.push_back("First.Exit"); }

private:
    Journal& _journal;
};

class PayloadState : public IPayloadState<int> {
public:
    explicit PayloadState(Journal& journal) : _journal(journal) {}
    // The payload is written down too, so the journal shows which value reached which entry.
    void Enter(int data) override { _journal.push_back("Payload.Enter " + std::to_string(data)); }
    void Exit() override { _journal.push_back("Payload.Exit"); }

private:
    Journal& _journal;
};

class MissingState : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

class TestStateMachine : public StateMachine {
public:
    explicit TestStateMachine(Journal& journal) : _journal(journal) {}
    void Initialize() override {
        StatesMap states;
        // The key must be the same type that is later given to Enter, since the lookup goes by
        // type.
        states[typeid(FirstState)] = std::make_shared<FirstState>(_journal);
        states[typeid(PayloadState)] = std::make_shared<PayloadState>(_journal);
        _states = std::move(states);
    }

private:
    Journal& _journal;
};

}  // namespace

TEST(StateMachine, ExitsTheOldStateBeforeEnteringTheNewOne) {
    Journal journal;
    TestStateMachine machine(journal);
    machine.Initialize();
    EXPECT_EQ(machine.CurrentState(), nullptr);

    machine.Enter<FirstState>();
    machine.Enter<PayloadState>(2);
    // Entering the state that is already current is a full change: it exits and is entered again
    // with the new payload.
    machine.Enter<PayloadState>(1);
    EXPECT_EQ(journal,
              (Journal{"First.Enter", "First.Exit", "Payload.Enter 2", "Payload.Exit", "Payload.Enter 1"}));
}

TEST(StateMachine, UnregisteredStateFailsAfterTheOldExitAndKeepsTheOldState) {
    Journal journal;
    TestStateMachine machine(journal);
    machine.Initialize();
    machine.Enter<FirstState>();
    const IExitableState* before = machine.CurrentState();

    // The old state's Exit has already run when the lookup throws, yet it stays the current one. A
    // caller that catches this error holds a current state that has been exited.
    EXPECT_THROW(machine.Enter<MissingState>(), KeyNotFoundException);
    EXPECT_EQ(journal, (Journal{"First.Enter", "First.Exit"}));
    EXPECT_EQ(machine.CurrentState(), before);
}

TEST(StateMachine, EnteringBeforeInitializeFails) {
    Journal journal;
    TestStateMachine machine(journal);
    EXPECT_THROW(machine.Enter<FirstState>(), std::logic_error);
    // The call fails before a state is reached, so nothing is written.
    EXPECT_TRUE(journal.empty());
}
