/*
 * Drives routines from one yield to the next. Step resumes the coroutine, reads the wait it left
 * in the promise, and either loops when that wait is already over or leaves a continuation with
 * the frame scheduler, another run's OnEnd list or a task, then returns. Those continuations hold
 * weak pointers, so a pending wait does not keep a run alive. Every ending goes through Finish,
 * which detaches the run from its host and wakes whoever waits on it.
 */
#include "engine/async/Routine.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace detail {

namespace {

// Tests a routine's wait condition once per frame until it holds, then steps the routine.
struct ConditionPoll {
    std::weak_ptr<RoutineRun> Self;
    std::function<bool()> Predicate;
    void operator()() const {
        auto run = Self.lock();
        if (!run || !run->Running) return;
        // The scheduler has already used up this wait, so its id must not be cancelled later.
        run->PendingWait = 0;
        bool ready = false;
        try {
            ready = Predicate();
        } catch (const std::exception& ex) {
            Log::Exception("Exception in a routine's wait condition of '" + run->Host->GetName() +
                           "': " + ex.what());
            // Ending the run also wakes its waiters, so a failing condition does not leave a
            // parent routine suspended.
            run->Stop();
            return;
        }
        // While the condition is false, a copy of this poll is queued for the next frame.
        if (ready)
            run->Step();
        else
            run->PendingWait = FrameScheduler::Main().Schedule(FrameScheduler::WaitKind::NextFrame, 0,
                                                               std::function<void()>(*this));
    }
};

}  // namespace

RoutineState::~RoutineState() {
    // The coroutine suspends at its end too, so its frame stays valid for done() until it is
    // destroyed here with the last owner of the state.
    if (Handle) Handle.destroy();
}

Routine RoutinePromise::get_return_object() {
    auto state = std::make_shared<RoutineState>();
    state->Handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    return Routine(std::move(state));
}

std::suspend_always RoutinePromise::yield_value(Routine routine) {
    return Set(routine.State());
}

std::suspend_always RoutinePromise::yield_value(const RoutineHandle& handle) {
    // Held weakly: waiting on a run does not prolong it, and one that is gone counts as finished.
    return Set(std::weak_ptr<RoutineRun>(handle.Run()));
}

void RoutineRun::WaitOnScheduler(FrameScheduler::WaitKind kind, double due) {
    // If the run has been dropped by the time the wait is due, the callback finds nothing to lock
    // and does nothing.
    std::weak_ptr<RoutineRun> self = weak_from_this();
    PendingWait = FrameScheduler::Main().Schedule(kind, due, std::function<void()>([self] {
                                                      if (auto run = self.lock()) {
                                                          run->PendingWait = 0;
                                                          run->Step();
                                                      }
                                                  }));
}

void RoutineRun::Step() {
    // Keep this run alive while it steps: a step may stop it (and drop it from its host).
    auto keep = shared_from_this();
    // Waits that are already over go round this loop, so the routine continues in the same frame
    // without recursion.
    while (Running) {
        // A dead host ends the run before its coroutine is touched again. Starting a routine whose
        // body has already finished ends here too.
        if (!HostLife || !HostLife->Alive || !State || !State->Handle || State->Handle.done()) {
            Finish();
            return;
        }
        // One coroutine can only be stepped by one run: a newer start of the same routine wins.
        if (State->ActiveRun && State->ActiveRun != this) State->ActiveRun->Stop();
        State->ActiveRun = this;
        RoutinePromise& promise = State->Handle.promise();
        // Clears the previous wait so that it cannot be mistaken for the result of this step.
        promise.Pending = std::monostate{};
        State->Handle.resume();
        if (!Running) return;  // stopped from inside its own step
        // The promise stores what the body threw. It is logged and the run finishes normally, so a
        // parent waiting on a failed child carries on.
        if (promise.Exception) {
            std::exception_ptr e = promise.Exception;
            promise.Exception = nullptr;
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                Log::Exception("Exception in a routine of '" + Host->GetName() + "': " + ex.what());
            } catch (...) {
                Log::Exception("Unknown exception in a routine of '" + Host->GetName() + "'");
            }
            Finish();
            return;
        }
        if (State->Handle.done()) {
            Finish();
            return;
        }
        RoutineYield pending = std::move(promise.Pending);
        if (std::holds_alternative<std::monostate>(pending) ||
            std::holds_alternative<WaitForNextFrame>(pending)) {
            WaitOnScheduler(FrameScheduler::WaitKind::NextFrame, 0);
            return;
        }
        if (auto* w = std::get_if<WaitForSeconds>(&pending)) {
            // The due time is absolute: at scaled time 12.0, a wait of 1.5 seconds is due at 13.5.
            WaitOnScheduler(FrameScheduler::WaitKind::ScaledTime, Time::ScaledTime() + w->Seconds);
            return;
        }
        if (auto* w = std::get_if<WaitForSecondsRealtime>(&pending)) {
            WaitOnScheduler(FrameScheduler::WaitKind::RealTime, Time::UnscaledTime() + w->Seconds);
            return;
        }
        if (auto* w = std::get_if<WaitForCondition>(&pending)) {
            bool ready = true;
            try {
                // The condition is tested at once, and an empty predicate counts as true; either
                // way a true result costs no frame.
                ready = !w->Predicate || w->Predicate();
            } catch (const std::exception& ex) {
                Log::Exception("Exception in a routine's wait condition of '" + Host->GetName() +
                               "': " + ex.what());
                Finish();
                return;
            }
            if (!ready) {
                // Test again in each later frame's pass.
                PendingWait = FrameScheduler::Main().Schedule(
                    FrameScheduler::WaitKind::NextFrame, 0,
                    std::function<void()>(ConditionPoll{weak_from_this(), std::move(w->Predicate)}));
                return;
            }
            continue;
        }
        if (auto* nested = std::get_if<std::shared_ptr<RoutineState>>(&pending)) {
            RoutineHandle child = Host->StartRoutine(Routine(*nested));
            auto childRun = child.Run();
            // A child that is already over will not call OnEnd again, so waiting for it would
            // suspend this run for good.
            if (!childRun || !childRun->Running) continue;
            std::weak_ptr<RoutineRun> self = weak_from_this();
            // Finish runs this list however the child ends, so stopping the child also lets the
            // parent go on.
            childRun->OnEnd.push_back([self] {
                if (auto run = self.lock(); run && run->Running) run->Step();
            });
            return;
        }
        if (auto* other = std::get_if<std::weak_ptr<RoutineRun>>(&pending)) {
            auto otherRun = other->lock();
            if (!otherRun || !otherRun->Running) continue;
            std::weak_ptr<RoutineRun> self = weak_from_this();
            otherRun->OnEnd.push_back([self] {
                if (auto run = self.lock(); run && run->Running) run->Step();
            });
            return;
        }
        if (auto* subscribe = std::get_if<std::function<void(std::function<void()>)>>(&pending)) {
            // 0: subscribing, 1: completed while subscribing, 2: waiting.
            auto phase = std::make_shared<int>(0);
            std::weak_ptr<RoutineRun> self = weak_from_this();
            (*subscribe)([self, phase] {
                // A completion reported during the subscribe call must not step the run from
                // inside its own Step; it is only noted as 1, and the loop continues. One that
                // comes later finds 2 and steps the run directly.
                if (*phase == 0) {
                    *phase = 1;
                    return;
                }
                if (auto run = self.lock(); run && run->Running) run->Step();
            });
            if (*phase == 1) continue;
            *phase = 2;
            return;
        }
    }
}

// Does nothing on a run that has ended, so repeated stops are harmless. The coroutine itself stays
// suspended in the shared state, where a later start can pick it up.
void RoutineRun::Stop() {
    if (!Running) return;
    if (PendingWait) {
        FrameScheduler::Main().Cancel(PendingWait);
        PendingWait = 0;
    }
    Finish();
}

void RoutineRun::Finish() {
    if (!Running) return;
    // Cleared first, so that a Stop or Finish reached from the code below returns at once.
    Running = false;
    // Releases the routine only if this run still holds it; a newer run's claim is left in place.
    if (State && State->ActiveRun == this) State->ActiveRun = nullptr;
    if (PendingWait) {
        FrameScheduler::Main().Cancel(PendingWait);
        PendingWait = 0;
    }
    // Erasing the run from the host's list may drop its last other owner, while OnEnd is still
    // needed afterwards.
    auto keep = shared_from_this();
    if (HostLife && HostLife->Alive && Host) {
        auto& list = Host->_routines;
        std::erase_if(list, [this](const std::shared_ptr<RoutineRun>& r) { return r.get() == this; });
    }
    // Waiters run last, from a local list, when the run is already detached; they may start or
    // step other routines.
    auto waiters = std::move(OnEnd);
    OnEnd.clear();
    for (auto& w : waiters) w();
}

}  // namespace detail

}  // namespace eng
