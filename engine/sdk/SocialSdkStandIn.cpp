#include "engine/sdk/SocialSdkStandIn.h"

#include "engine/async/Task.h"
#include "engine/async/TaskWaits.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {

namespace {
constexpr const char* SERVICE = "social";
bool initialized = false;
bool failInit = false;
std::function<void(bool)> hideCallback;

Task<> CompleteInit(std::function<void()> onInit) {
    co_await Yield();
    initialized = !failInit;
    CallRecorder::Record(SERVICE, "InitCompleted", {initialized});
    if (onInit) onInit();
}
}  // namespace

bool SocialSdkStandIn::IsInitialized() {
    return initialized;
}

void SocialSdkStandIn::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
    CallRecorder::Record(SERVICE, "Init", {static_cast<bool>(onInit), static_cast<bool>(onHide)});
    hideCallback = std::move(onHide);
    CompleteInit(std::move(onInit)).Forget();
}

void SocialSdkStandIn::ActivateApp() {
    CallRecorder::Record(SERVICE, "ActivateApp");
}

void SocialSdkStandIn::FireHide(bool isGameShown) {
    CallRecorder::Record(SERVICE, "HideCallback", {isGameShown});
    if (hideCallback) hideCallback(isGameShown);
}

void SocialSdkStandIn::SetFailInit(bool fail) {
    failInit = fail;
}

void SocialSdkStandIn::Reset() {
    initialized = false;
    failInit = false;
    hideCallback = nullptr;
}

}  // namespace eng
