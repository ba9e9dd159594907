/*
 * Passes each static call on to LunvioManager with its arguments unchanged and adds no checks or
 * state of its own. The state getters read the manager's Sdk object, except debug, which reads a
 * static of LunvioRemoteConfig. LunvioConfig::init fills in the build settings and the token
 * before it calls Init, so a start that bypasses it would run without them.
 */
#include "services/lunvio/Lunvio.h"

#include "services/lunvio/LunvioManager.h"
#include "services/lunvio/LunvioRemoteConfig.h"

using LunvioSpace::LunvioManager;

bool Lunvio::initialized() {
    return LunvioManager::Sdk().initialized;
}
// Returns a reference into the SDK's state, so a caller that needs the present value later should
// copy it.
const std::string& Lunvio::appVersion() {
    return LunvioManager::Sdk().appVersion;
}
RemoteGameConfig& Lunvio::remoteConfig() {
    return LunvioManager::Sdk().remoteConfig;
}
bool Lunvio::debug() {
    return LunvioSpace::LunvioRemoteConfig::debug;
}

void Lunvio::Init() {
    LunvioManager::Init();
}

void Lunvio::SendEvent(const std::string& eventName, const std::string& context) {
    LunvioManager::SendEvent(eventName, context);
}

// The overload for events tied to a place in the game; the shorter one sends no level or stage.
void Lunvio::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    LunvioManager::SendEvent(eventName, level, stage, context);
}

// The ad callbacks pass batchMode as true for load results and banner events, and as false for
// interstitial and rewarded ads that were shown or paid.
void Lunvio::SendAdEvent(const std::string& eventName, const std::string& placement,
                         const std::string& context, bool batchMode) {
    LunvioManager::SendAdEvent(eventName, placement, context, batchMode);
}

void Lunvio::LevelStart(int level, const std::string& context) {
    LunvioManager::LevelStart(level, context);
}
void Lunvio::LevelComplete(int level, const std::string& context) {
    LunvioManager::LevelComplete(level, context);
}
void Lunvio::LevelFail(int level, const std::string& context) {
    LunvioManager::LevelFail(level, context);
}

void Lunvio::StageStart(int level, int stage, const std::string& context) {
    LunvioManager::StageStart(level, stage, context);
}
void Lunvio::StageComplete(int level, int stage, const std::string& context) {
    LunvioManager::StageComplete(level, stage, context);
}
void Lunvio::StageFail(int level, int stage, const std::string& context) {
    LunvioManager::StageFail(level, stage, context);
}

void Lunvio::SoftIncome(int amount, int total, const std::string& place) {
    LunvioManager::SoftIncome(amount, total, place);
}
void Lunvio::SoftOutcome(int amount, int total, const std::string& place) {
    LunvioManager::SoftOutcome(amount, total, place);
}
void Lunvio::HardIncome(int amount, int total, const std::string& place) {
    LunvioManager::HardIncome(amount, total, place);
}
void Lunvio::HardOutcome(int amount, int total, const std::string& place) {
    LunvioManager::HardOutcome(amount, total, place);
}

// Hands over the manager's task as it is, so the time is obtained by awaiting the result and not
// from this call itself.
eng::Task<int> Lunvio::GetServerTime() {
    return LunvioManager::GetServerTime();
}

void Lunvio::LogGameLoadTime() {
    LunvioManager::LogGameLoadTime();
}
