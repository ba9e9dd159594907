/*
 * Simulates an SDK that initialises asynchronously, with its state kept per application. Init
 * stores the hide callback and starts CompleteInit, which waits one Yield, settles the initialised
 * flag and then runs the completion. FireHide replays the stored callback on demand.
 */
#include "engine/sdk/SocialSdkStandIn.h"

#include "engine/async/Task.h"
#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {

namespace {
constexpr const char* SERVICE = "social";
// The stand-in's state: the current application's (a new run starts fresh).
struct SocialState {
    bool Initialized = false;
    bool FailInit = false;
    std::function<void(bool)> HideCallback;
};

SocialState& St() {
    return Application::System<SocialState>();
}

Task<> CompleteInit(std::function<void()> onInit) {
    co_await Yield();
    // The failure switch is read after the wait, so setting it straight after Init still counts.
    // The completion runs on failure too, and carries no result: callers learn the outcome from
    // IsInitialized.
    St().Initialized = !St().FailInit;
    CallRecorder::Record(SERVICE, "InitCompleted", {St().Initialized});
    if (onInit) onInit();
}
}  // namespace

bool SocialSdkStandIn::IsInitialized() {
    return St().Initialized;
}

void SocialSdkStandIn::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
    CallRecorder::Record(SERVICE, "Init", {static_cast<bool>(onInit), static_cast<bool>(onHide)});
    // Stored before completion, so FireHide already reaches it while initialisation is pending.
    St().HideCallback = std::move(onHide);
    CompleteInit(std::move(onInit)).Forget();
}

void SocialSdkStandIn::ActivateApp() {
    CallRecorder::Record(SERVICE, "ActivateApp");
}

void SocialSdkStandIn::FireHide(bool isGameShown) {
    CallRecorder::Record(SERVICE, "HideCallback", {isGameShown});
    if (St().HideCallback) St().HideCallback(isGameShown);
}

void SocialSdkStandIn::SetFailInit(bool fail) {
    St().FailInit = fail;
}

void SocialSdkStandIn::Reset() {
    St().Initialized = false;
    St().FailInit = false;
    St().HideCallback = nullptr;
}

}  // namespace eng
