/*
 * Asks the backend for its clock over HTTP and lets simultaneous callers share one request.
 * GetServerTime is a coroutine that starts a request or joins the one in the application's state,
 * waits for its end and turns the body into a number. The other methods read or replace that same
 * state.
 */
#include "services/lunvio/LunvioServerManager.h"

#include <memory>

#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"
#include "engine/io/WebRequest.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/LunvioConfig.h"
#include "services/lunvio/LunvioManager.h"

namespace LunvioSpace {

namespace {

// Belongs to the running application, so a request left by an earlier one is never waited on.
struct ServerTimeState {
    std::shared_ptr<eng::WebRequest> Running;
    int Sent = 0;
};

ServerTimeState& State() {
    return eng::Application::System<ServerTimeState>();
}

}  // namespace

eng::Task<int> LunvioServerManager::GetServerTime() {
    int answer = -1;
    if (!LunvioConfig::BackendProblem().empty()) co_return answer;
    std::shared_ptr<eng::WebRequest> request = State().Running;
    // A finished request can stay in the slot until a waiter resumes, so a caller arriving in
    // between starts a new one.
    if (!request || request->IsDone()) {
        request = eng::WebRequest::Get(LunvioConfig::backendBaseUrl + "/info");
        request->SetRequestHeader("Authorization", "Bearer " + LunvioManager::Sdk().appToken);
        request->SetTimeout(SERVER_TIME_TIMEOUT_SECONDS);
        request->SetMaxBytes(SERVER_TIME_MAX_BYTES);
        request->Send();
        ++State().Sent;
        State().Running = request;
    }
    // Named, not temporaries of the co_await expression (which this compiler may destroy twice).
    std::function<bool()> done = [request] { return request->IsDone(); };
    eng::Task<> wait = eng::WaitUntil(done);
    co_await wait;
    // The first waiter to resume empties the slot. The comparison keeps a late waiter from
    // clearing a newer request.
    if (State().Running == request) State().Running.reset();
    if (request->Result() == eng::WebRequestResult::ConnectionError || request->ResponseCode() != 200) {
        co_return answer;
    }
    try {
        answer = eng::JsonSerializer::FromJson<LunvioServerTime>(request->Text()).ts_int;
    } catch (const std::exception&) {
        answer = -1;
    }
    co_return answer;
}

bool LunvioServerManager::QueryRunning() {
    const auto& running = State().Running;
    return running && !running->IsDone();
}

int LunvioServerManager::RequestsSent() {
    return State().Sent;
}

void LunvioServerManager::ResetForTests() {
    // Coroutines still waiting hold their own shared_ptr, so replacing the state does not destroy
    // their request.
    eng::Application::CurrentSystems().Renew<ServerTimeState>();
}

}  // namespace LunvioSpace
