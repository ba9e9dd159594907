/*
 * Imitates a Java class whose static methods and fields are reached by name, with the asynchronous
 * lookup driven by frame numbers. CallStatic starts a lookup by storing the frame at which it is
 * due; nothing runs in between, and the next GetStatic read brings the state up to date through
 * UpdateLookup before it answers. Names outside the handled ones throw JavaException.
 */
#include "engine/sdk/LunvioJavaStandIn.h"

#include "engine/core/Time.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/JavaException.h"

namespace eng {

namespace {

std::string Text(const nlohmann::ordered_json& args, std::size_t index) {
    if (index >= args.size() || !args[index].is_string()) return "";
    return args[index].get<std::string>();
}

}  // namespace

void LunvioJavaStandIn::CallStatic(const std::string& method, const nlohmann::ordered_json& args) {
    if (method == "Init") {
        ++_initCount;
        _lastAppToken = Text(args, 0);
        _lastGameId = Text(args, 1);
        CallRecorder::Record(CLASS_NAME, method, nlohmann::ordered_json::array({"<redacted>", _lastGameId}));
    } else if (method == "SendEvent") {
        _events.Add({Text(args, 0), Text(args, 1), Text(args, 2)});
        CallRecorder::Record(CLASS_NAME, method, args);
    } else if (method == "determineAdvertisingInfo") {
        ++_lookupCount;
        _checking = true;
        // Started on frame 10 with a delay of 3, reads on frames 10 to 12 find the lookup running
        // and a read on frame 13 ends it.
        _answerFrame = Time::FrameCount() + _answerAfterFrames;
        CallRecorder::Record(CLASS_NAME, method, args);
    } else {
        throw JavaException("java.lang.NoSuchMethodError: no static method " + method + " in " + CLASS_NAME);
    }
}

void LunvioJavaStandIn::UpdateLookup() {
    if (_checking && !_neverAnswers && Time::FrameCount() >= _answerFrame) {
        // The identifier is copied only now, so one set while the lookup was running is still the
        // answer.
        _checking = false;
        _idfa = _advertisingId;
    }
}

nlohmann::ordered_json LunvioJavaStandIn::GetStatic(const std::string& field) {
    UpdateLookup();
    if (field == "CheckIdfa") {
        _checkReads.Add(Time::FrameCount());
        return _checking;
    }
    if (field == "IDFA") {
        _idfaReads.Add(Time::FrameCount());
        return _idfa;
    }
    throw JavaException("java.lang.NoSuchFieldError: no static field " + field + " in " + CLASS_NAME);
}

}  // namespace eng
