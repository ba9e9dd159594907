#include "engine/sdk/CallRecorder.h"

#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/RecentRecord.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// The memory keeps the most recent calls only: a long session makes calls without end (analytics at every
// wave, about a hundred a level), and a record that grows with them is a leak. The file keeps them all.
RecentRecord<RecordedCall>& Store() {
    static RecentRecord<RecordedCall> calls(CallRecorder::KEPT_CALLS);
    return calls;
}

std::unique_ptr<std::ofstream>& File() {
    static std::unique_ptr<std::ofstream> file;
    return file;
}

}  // namespace

std::string RecordedCall::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["frame"] = Frame;
    line["time"] = Time;
    line["service"] = Service;
    line["method"] = Method;
    line["args"] = Args;
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CallRecorder::Record(std::string_view service, std::string_view method, nlohmann::ordered_json args) {
    RecordedCall call{Time::FrameCount(), Time::UnscaledTime(), std::string(service), std::string(method),
                      std::move(args)};
    if (auto& file = File()) {
        *file << call.ToJsonLine() << '\n';
        file->flush();
    }
    Store().Add(std::move(call));
}

const std::vector<RecordedCall>& CallRecorder::Calls() {
    return Store().Entries();
}

std::vector<RecordedCall> CallRecorder::CallsOf(std::string_view service, std::string_view method) {
    std::vector<RecordedCall> out;
    for (const auto& call : Store().Entries()) {
        if (call.Service == service && (method.empty() || call.Method == method)) out.push_back(call);
    }
    return out;
}

void CallRecorder::Clear() {
    Store().Clear();
}

bool CallRecorder::OpenFile(const std::string& path) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) {
        Log::Error("Call record file could not be opened: " + path);
        return false;
    }
    File() = std::move(file);
    return true;
}

void CallRecorder::CloseFile() {
    File().reset();
}

}  // namespace eng
