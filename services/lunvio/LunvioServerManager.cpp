#include "services/lunvio/LunvioServerManager.h"

#include "engine/async/TaskWaits.h"
#include "engine/io/WebRequest.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/LunvioConfig.h"
#include "services/lunvio/LunvioManager.h"

namespace LunvioSpace {

eng::Task<int> LunvioServerManager::GetServerTime() {
    int answer = -1;
    auto request = eng::WebRequest::Get(LunvioConfig::backendBaseUrl + "/info");
    request->SetRequestHeader("Authorization", "Bearer " + LunvioManager::Sdk().appToken);
    request->SetTimeout(SERVER_TIME_TIMEOUT_SECONDS);
    request->Send();
    // Named, not temporaries of the co_await expression (which this compiler may destroy twice).
    std::function<bool()> done = [request] { return request->IsDone(); };
    eng::Task<> wait = eng::WaitUntil(done);
    co_await wait;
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

}  // namespace LunvioSpace
