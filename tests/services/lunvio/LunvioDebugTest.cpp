/*
 * Checks which messages become exception reports and how they are spaced in time. SetUp launches
 * the app and runs it to readiness, then the tests set the clock by hand with At, offer messages
 * and count the resulting events with Reports. The last test goes the long way instead, letting a
 * component throw inside a real frame.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/LunvioTestFixture.h"

using namespace lunviotest;

namespace {

// Exceptions are the log's own message type; a log that has none reports nothing.
template <typename Type>
constexpr bool HasExceptionType = requires {
    Type::Exception;
};

// Through the log stream's exception type where the log has one, else straight to the report.
template <typename Type = eng::LogType>
void OfferException(const std::string& message) {
    // The test must sit in a template: only there is the branch not taken left uninstantiated, so
    // a log type with no Exception member still compiles.
    if constexpr (HasExceptionType<Type>) {
        LunvioDebug::LogCallback(message, "trace", Type::Exception);
    } else {
        LunvioDebug::ReportException(message, "trace");
    }
}

}  // namespace

class LunvioDebugTest : public LunvioTest {
protected:
    void SetUp() override {
        LunvioTest::SetUp();
        StartApp("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()));
        // A fatal failure here keeps the test body from running, so no test counts reports of an
        // SDK that never became ready.
        ASSERT_TRUE(RunUntilReady());
    }
    void At(double seconds) { eng::Time::Mutable().UnscaledTime = seconds; }
    std::size_t Reports() { return EventsNamed(LunvioDebug::EXCEPTION_EVENT_NAME).size(); }
};

// The gap is measured from the last report, not from the last message. 10 is reported, 13 is
// dropped, and 16 passes because it is 6 s after 10, though only 3 s after the dropped one.
TEST_F(LunvioDebugTest, AtMostOneReportIn5Seconds) {
    At(10);
    OfferException("first");
    At(13);
    OfferException("second");
    At(16);
    OfferException("third");
    ASSERT_EQ(Reports(), 2u);
    auto first = EventsNamed(LunvioDebug::EXCEPTION_EVENT_NAME)[0];
    // Compared as plain text, so the key order of the context counts as well.
    EXPECT_EQ(first["context"], std::string(R"({"scene":")") + eng::SceneManager::GetActiveScene().GetName() +
                                    R"(","exception":"first","stackTrace":"trace"})");
    EXPECT_EQ(
        nlohmann::json::parse(
            EventsNamed(LunvioDebug::EXCEPTION_EVENT_NAME)[1]["context"].get<std::string>())["exception"],
        "third");
}

TEST_F(LunvioDebugTest, TheFirstFiveSecondsAreNeverReported) {
    At(4);
    OfferException("early");
    // A dropped message must leave the timestamp at 0. At 4 s the gap from 0 is too short, at 5.5
    // s it is long enough.
    EXPECT_EQ(LunvioDebug::_lastEventTimestamp, 0);
    At(5.5);
    OfferException("later");
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(LunvioDebugTest, WarningsAndErrorsAreNotReported) {
    At(20);
    LunvioDebug::LogCallback("w", "", eng::LogType::Warning);
    LunvioDebug::LogCallback("e", "", eng::LogType::Error);
    eng::Log::Error("an error");
    eng::Log::Warning("a warning");
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(LunvioDebugTest, AnExceptionThrownByAComponentIsReported) {
    // Through the engine's own catch, not by offering the message type by hand.
    struct Thrower : eng::Component {
        void Update() override {
            if (armed) {
                // Disarmed before the throw, since nothing after it would run; the second frame
                // then passes without another exception.
                armed = false;
                throw std::runtime_error("wall section missing");
            }
        }
        bool armed = true;
    };
    At(20);
    eng::GameObject::Create("thrower")->AddComponent<Thrower>();
    app->RunFrame();
    app->RunFrame();
    ASSERT_EQ(Reports(), 1u);
    auto report = nlohmann::json::parse(
        EventsNamed(LunvioDebug::EXCEPTION_EVENT_NAME)[0]["context"].get<std::string>());
    EXPECT_EQ(report["exception"], "Exception in Update of 'thrower': wall section missing");
}
