#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RecentRecord.h"
#include "engine/sdk/IJavaClassStandIn.h"

namespace eng {

/// Desktop stand-in for the studio analytics plugin's Android class "com.Lunvio.LunvioJava".
/// Static methods: "Init"(appToken, gameId), "SendEvent"(eventName, eventJson, fps) and
/// "determineAdvertisingInfo"(); static fields: "CheckIdfa" (true while the advertising-identifier
/// lookup runs) and "IDFA" (its result). The lookup answers a set number of frames after it was
/// started. Every call is recorded through CallRecorder under CLASS_NAME; the application token
/// is recorded only as "<redacted>". The events and field reads are held as recent records (at least
/// the last KEPT of each): a session sends events without end.
class LunvioJavaStandIn : public IJavaClassStandIn {
public:
    static constexpr const char* CLASS_NAME = "com.Lunvio.LunvioJava";
    /// The identifier the lookup answers unless set otherwise.
    static constexpr const char* DEFAULT_ADVERTISING_ID = "3f2b8c1d-6e4a-4b9f-a0d2-7c5e1f9b8a64";

    /// One event handed to "SendEvent".
    struct SentEvent {
        std::string EventName;
        std::string EventJson;
        std::string Fps;
    };

    void CallStatic(const std::string& method, const nlohmann::ordered_json& args) override;
    nlohmann::ordered_json GetStatic(const std::string& field) override;

    /// Frames from "determineAdvertisingInfo" until "CheckIdfa" reads false (3 by default).
    void SetAnswerAfterFrames(int frames) { _answerAfterFrames = frames; }
    /// Makes the lookup run forever ("CheckIdfa" stays true), as a hung platform service would.
    void SetNeverAnswers(bool never) { _neverAnswers = never; }
    /// The identifier the lookup answers with.
    void SetAdvertisingId(std::string id) { _advertisingId = std::move(id); }

    static constexpr std::size_t KEPT = 256;

    /// Events received (the held ones), in order.
    const std::vector<SentEvent>& Events() const { return _events.Entries(); }
    /// Number of "Init" calls.
    int InitCount() const { return _initCount; }
    /// The game id of the last "Init".
    const std::string& LastGameId() const { return _lastGameId; }
    /// The token of the last "Init" (kept in memory only, for tests to compare).
    const std::string& LastAppToken() const { return _lastAppToken; }
    /// Number of "determineAdvertisingInfo" calls.
    int LookupCount() const { return _lookupCount; }
    /// Frame numbers at which "CheckIdfa" was read (the held ones), in order.
    const std::vector<std::int64_t>& CheckIdfaReadFrames() const { return _checkReads.Entries(); }
    /// Frame numbers at which "IDFA" was read (the held ones), in order.
    const std::vector<std::int64_t>& IdfaReadFrames() const { return _idfaReads.Entries(); }

private:
    void UpdateLookup();

    int _answerAfterFrames = 3;
    bool _neverAnswers = false;
    std::string _advertisingId = DEFAULT_ADVERTISING_ID;
    bool _checking = false;
    std::string _idfa;
    std::int64_t _answerFrame = 0;
    RecentRecord<SentEvent> _events{KEPT};
    int _initCount = 0;
    std::string _lastGameId;
    std::string _lastAppToken;
    int _lookupCount = 0;
    RecentRecord<std::int64_t> _checkReads{KEPT};
    RecentRecord<std::int64_t> _idfaReads{KEPT};
};

}  // namespace eng
