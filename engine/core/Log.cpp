/*
 * Sends each log line to stderr, a log file, an error file and the subscribers, in that order,
 * skipping sinks that are off or closed. The shorthand calls all funnel into Write, which shares
 * one process-wide state with the setters. One mutex guards that state, so lines from different
 * threads do not interleave within a sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/ConsoleText.h"

namespace eng {

namespace {

struct LogState {
    // Recursive because subscribers run while Write holds it: one that logs or unsubscribes locks
    // it again on the same thread, which would deadlock a plain mutex.
    std::recursive_mutex Mutex;
    bool StderrEnabled = true;
    bool StderrColours = ConsoleText::StderrTakesColours();
    std::ofstream File;
    std::ofstream ErrorFile;
    std::map<std::uint64_t, Log::Subscriber> Subscribers;
    std::uint64_t NextId = 1;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging stays valid during exit
    return *state;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogType::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Log::Exception(std::string_view message) {
    Write(LogType::Exception, message);
}

void Log::Write(LogType type, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.Mutex);
    if (s.StderrEnabled) {
        // The console shows the rich-text tags as colours or not at all; the file and the
        // subscribers keep the game's own text.
        const std::string shown = ConsoleText::Render(message, s.StderrColours);
        std::fwrite(shown.data(), 1, shown.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.File.is_open()) {
        s.File.write(message.data(), static_cast<std::streamsize>(message.size()));
        s.File.put('\n');
        // Flushed per line, so what was logged just before a crash has already left the stream's
        // buffer.
        s.File.flush();
    }
    if (s.ErrorFile.is_open() && (type == LogType::Error || type == LogType::Exception)) {
        s.ErrorFile << (type == LogType::Error ? "error: " : "exception: ");
        s.ErrorFile.write(message.data(), static_cast<std::streamsize>(message.size()));
        s.ErrorFile.put('\n');
        s.ErrorFile.flush();
    }
    if (!s.Subscribers.empty()) {
        std::string text(message);
        // Copy so a subscriber may unsubscribe itself while it runs.
        auto subscribers = s.Subscribers;
        // Map order is id order, so earlier subscribers run first. One removed by another during
        // this pass still receives the current message, because the copy holds it.
        for (auto& [id, subscriber] : subscribers) subscriber(type, text);
    }
}

std::uint64_t Log::Subscribe(Subscriber subscriber) {
    LogState& s = State();
    std::lock_guard lock(s.Mutex);
    std::uint64_t id = s.NextId++;
    s.Subscribers.emplace(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(std::uint64_t id) {
    LogState& s = State();
    std::lock_guard lock(s.Mutex);
    s.Subscribers.erase(id);
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.Mutex);
    s.StderrEnabled = enabled;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.Mutex);
    // An ofstream that is already open refuses another open, so the old file is closed first. If
    // the new path then fails, no log file remains active.
    if (s.File.is_open()) s.File.close();
    if (path.empty()) return true;
    // Truncates, so the log starts empty on each call, whereas SetErrorFile opens in append mode
    // and keeps earlier contents.
    s.File.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    return s.File.is_open();
}

bool Log::SetErrorFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.Mutex);
    if (s.ErrorFile.is_open()) s.ErrorFile.close();
    if (path.empty()) return true;
    s.ErrorFile.open(path, std::ios::out | std::ios::app | std::ios::binary);
    return s.ErrorFile.is_open();
}

}  // namespace eng
