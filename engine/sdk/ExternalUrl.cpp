/*
 * Accepts an address only if it starts with the exact lowercase https prefix, then records and
 * logs it; others just log a warning.
 */
#include "engine/sdk/ExternalUrl.h"

#include "engine/core/Log.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {

bool ExternalUrl::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0) {
        Log::Warning("Not opening an address that is not https: " + url);
        return false;
    }
    CallRecorder::Record("platform", "OpenURL", {url});
    Log::Info("Opening " + url);
    return true;
}

}  // namespace eng
