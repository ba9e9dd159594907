/*
 * Runs the CoroutineTemplate routines on a headless application with a fixed step and compares
 * what their callbacks recorded. Record() collects the interpolated values and Mark() the
 * time-stamped events; both write into the fixture's lists, which start empty for each test. A
 * routine does its first step inside the call that starts it, and Frames() then moves game time
 * on, so many expectations hold one entry more than the frames run. Later tests cover transforms,
 * chains of links, stopping and restarting, and a probe against a local HTTP server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "frame/animation/CoroutineTemplate.h"
#include "support/TestHttpServer.h"

using eng::Time;
using Axis = CoroutineTemplate::Axis;

namespace {

// Adds nothing to Component; the routines just need a component to run on.
struct Host : eng::Component {};

eng::LaunchOptions QuarterSecondFrames() {
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    // A quarter is exact in binary, so the summed times and values can be compared with ==.
    options.FixedDt = 0.25;
    return options;
}

class CoroutineTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { host = eng::GameObject::Create("host")->AddComponent<Host>(); }

    // Frames of 0.25 s: frame n runs at 0.25 n s of game time.
    void Frames(int count) { app.RunFrames(count); }
    CoroutineTemplate::FloatAction Record() {
        return [this](float v) { values.push_back(v); };
    }
    // The time is read when the callback runs, not when Mark is called.
    std::function<void()> Mark(const std::string& what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Time::ScaledTime())); };
    }

    eng::Application app{QuarterSecondFrames()};
    Host* host = nullptr;
    std::vector<float> values;
    std::vector<std::string> events;
};

std::string At(const std::string& what, double seconds) {
    return what + "@" + std::to_string(seconds);
}

TEST_F(CoroutineTemplateTest, CurveValuesAtAFixedStepEndOnExactlyOne) {
    auto item = CoroutineTemplate::LerpCoroutine(host, 1.0f, Record(), Mark("end"));
    EXPECT_EQ(values, (std::vector<float>{0.0f}));  // first value inside the call
    Frames(4);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{At("end", 1.0)}));
    EXPECT_TRUE(item->Coroutine().IsRunning());  // the interval wait (0 s) is still taken
    Frames(1);
    EXPECT_FALSE(item->Coroutine().IsRunning());
}

TEST_F(CoroutineTemplateTest, ZeroTimeGivesOneValueThenTheEnd) {
    CoroutineTemplate::LerpCoroutine(host, 0.0f, Record(), Mark("end"));
    // No frame has run: with no time to fill, the end value and the end callback both come inside
    // the call.
    EXPECT_EQ(values, (std::vector<float>{1.0f}));
    EXPECT_EQ(events.size(), 1u);

    values.clear();
    // The arguments in order: early value, delay, ping-pong, and, where given, repeat and the
    // interval between cycles.
    auto pingPong = std::make_shared<CoroutineTemplate::Settings>(false, 0.0f, true);
    CoroutineTemplate::LerpCoroutine(host, 0.0f, Record(), nullptr, pingPong);
    // A ping-pong ends at zero, so that is its single value.
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
}

TEST_F(CoroutineTemplateTest, PingPongTurnsAtOneAndEndsAtZero) {
    auto settings = std::make_shared<CoroutineTemplate::Settings>(false, 0.0f, true);
    CoroutineTemplate::LerpCoroutine(host, 1.0f, Record(), Mark("end"), settings);
    // The time given is for one way: four frames up and four back make 2 s, and the turning value
    // 1 comes once.
    Frames(8);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{At("end", 2.0)}));
}

TEST_F(CoroutineTemplateTest, DelayWithAndWithoutTheEarlyValue) {
    auto early = std::make_shared<CoroutineTemplate::Settings>(true, 2.0f);
    CoroutineTemplate::LerpCoroutine(
        host, 1.0f, 10.0f, 20.0f,
        CoroutineTemplate::ValueAction<float>([this](float v) { values.push_back(v); }), nullptr, early);
    EXPECT_EQ(values, (std::vector<float>{10.0f}));
    Frames(7);  // the delay ends at 2 s (frame 8)
    EXPECT_EQ(values, (std::vector<float>{10.0f}));
    Frames(1);
    // The second 10 is the interpolation's own first value, written when the delay is over.
    EXPECT_EQ(values, (std::vector<float>{10.0f, 10.0f}));

    // A list of its own, since the first routine is still adding to values during these frames.
    std::vector<float> late;
    auto quiet = std::make_shared<CoroutineTemplate::Settings>(false, 2.0f);
    CoroutineTemplate::LerpCoroutine(
        host, 1.0f, [&](float v) { late.push_back(v); }, nullptr, quiet);
    Frames(7);
    EXPECT_TRUE(late.empty());
    Frames(1);
    EXPECT_EQ(late, (std::vector<float>{0.0f}));
}

TEST_F(CoroutineTemplateTest, RepeatTakesTheDelayOnceAndEndsWhenTheRecordSaysSo) {
    auto settings = std::make_shared<CoroutineTemplate::Settings>(false, 1.0f, false, true, 0.5f);
    auto item = CoroutineTemplate::LerpCoroutine(host, 0.5f, Record(), Mark("end"), settings);
    // The delay ends at 1 s, the first pass at 1.5 and its interval at 2; the second pass ends at
    // 2.5 and its interval at 3. At 3.25 s the third pass is half done.
    Frames(13);  // the delay, then two cycles of a 0.5 s pass and a 0.5 s interval, a third begun
    EXPECT_EQ(events, (std::vector<std::string>{At("end", 1.5), At("end", 2.5)}));
    // The routine holds the same settings object and looks at the flag while running, so the
    // change takes effect without a restart.
    settings->repeat = false;
    Frames(12);
    EXPECT_EQ(events.size(), 3u);  // the running cycle ends, and with it the routine
    EXPECT_FALSE(item->Coroutine().IsRunning());
}

TEST_F(CoroutineTemplateTest, TimeScaleZeroFreezesScaledRoutinesButNotUnscaledWaits) {
    Time::SetTimeScale(0.0f);
    CoroutineTemplate::LerpCoroutine(host, 1.0f, Record());
    CoroutineTemplate::WaitAndDoCoroutine(host, 0.5f, Mark("scaled"));
    CoroutineTemplate::RepeatCoroutine(host, 0.5f,
                                       [this](int i) { events.push_back("repeat" + std::to_string(i)); });
    CoroutineTemplate::WaitAndDoCoroutineUnscaled(host, 0.5f, [this] { events.push_back("real"); });
    Frames(10);
    // The repeat acts once inside its call and then hangs in its scaled wait; the unscaled half
    // second passes all the same.
    EXPECT_EQ(events, (std::vector<std::string>{"repeat0", "real"}));
    // One zero from the call and one from each of the ten frames: the routine keeps running but
    // does not advance.
    EXPECT_EQ(values, std::vector<float>(11, 0.0f));
    // The scale is set through a static call, so it is put back to normal here.
    Time::SetTimeScale(1.0f);
}

TEST_F(CoroutineTemplateTest, UnscaledWaitOfZeroOrLessWaitsAMoment) {
    // A negative time does not fire inside the call; the action comes within the next two frames.
    CoroutineTemplate::WaitAndDoCoroutineUnscaled(host, -3.0f, [this] { events.push_back("fired"); });
    EXPECT_TRUE(events.empty());
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"fired"}));
}

TEST_F(CoroutineTemplateTest, CountedRepeatsWaitBeforeOrAfterEachAction) {
    auto stamp = [this](const std::string& name) {
        return [this, name](int i) {
            events.push_back(name + std::to_string(i) + "@" + std::to_string(Time::ScaledTime()));
        };
    };
    // With a count of zero no action runs and the end callback comes at once, inside the call.
    CoroutineTemplate::RepeatCoroutine(host, 0, 1.0f, stamp("none"), Mark("none-end"));
    EXPECT_EQ(events, (std::vector<std::string>{At("none-end", 0.0)}));
    events.clear();

    CoroutineTemplate::RepeatCoroutine(host, 3, 1.0f, stamp("fixed"), Mark("fixed-end"));
    // Equal bounds make the random wait exactly 1 s. This form acts first and waits afterwards,
    // while the fixed form above waits before each action.
    CoroutineTemplate::RepeatCoroutine(host, 3, glm::vec2(1.0f, 1.0f), stamp("random"), Mark("random-end"));
    Frames(16);
    // Within one frame the routine started first goes first, hence fixed0 before random1 at 1 s.
    // The random form's end also waits out its last second, so both ends fall on 3 s.
    EXPECT_EQ(events, (std::vector<std::string>{"random0@0.000000", "fixed0@1.000000", "random1@1.000000",
                                                "fixed1@2.000000", "random2@2.000000", "fixed2@3.000000",
                                                At("fixed-end", 3.0), At("random-end", 3.0)}));
}

TEST_F(CoroutineTemplateTest, EndlessRepeatActsFirst) {
    std::vector<int> seen;
    CoroutineTemplate::RepeatCoroutine(host, 1.0f, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{0}));
    // Nine frames are 2.25 s, so the actions fall at 0, 1 and 2 s.
    Frames(9);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(CoroutineTemplateTest, ChangeAlphaWritesBackTheColourReadAtTheCall) {
    auto* image = eng::GameObject::Create("image")->AddComponent<eng::Image>();
    image->SetColor(glm::vec4(1.0f, 0.5f, 0.25f, 0.0f));
    CoroutineTemplate::ChangeAlpha(host, 1.0f, image, 1.0f);
    image->SetColor(glm::vec4(0.0f, 0.5f, 0.25f, 0.0f));  // red changed by someone else
    Frames(2);
    // Halfway, alpha is 0.5 and red is 1 again: the fade writes the whole colour it read at the
    // start, so a colour change made by other code during a fade is lost.
    EXPECT_EQ(image->GetColor(), glm::vec4(1.0f, 0.5f, 0.25f, 0.5f));
}

TEST_F(CoroutineTemplateTest, RotationsRunPerEulerAngle) {
    eng::Transform& t = host->GetTransform();
    t.SetEulerAngles(glm::vec3(0.0f, 350.0f, 0.0f));
    std::vector<float> ys;
    CoroutineTemplate::RotateTo(host, 1.0f, glm::vec3(0.0f, 10.0f, 0.0f), Axis::Y, eng::Space::World,
                                nullptr);
    // Y goes from 350 down to 10 in steps of 85: 265, 180, 95, 10. The short way round would be
    // just 20 degrees.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        ys.push_back(t.GetEulerAngles().y);
    }
    EXPECT_NEAR(ys[1], 180.0f, 1e-2f);  // backwards through 180, not forwards through 0
    EXPECT_NEAR(ys[3], 10.0f, 1e-2f);
}

TEST_F(CoroutineTemplateTest, AxisMasksOfMoveAndRotate) {
    eng::Transform& t = host->GetTransform();
    CoroutineTemplate::MoveTo(host, glm::vec3(5.0f, 4.0f, 5.0f), 1.0f, Axis::Y);
    // Moved after the start, to show that the masked move writes y alone; y is then halfway to 4.
    t.SetPosition(glm::vec3(7.0f, t.GetPosition().y, 8.0f));
    Frames(2);
    EXPECT_EQ(t.GetPosition(), glm::vec3(7.0f, 2.0f, 8.0f));  // x and z where other code put them

    auto* other = eng::GameObject::Create("other")->AddComponent<Host>();
    other->GetTransform().SetEulerAngles(glm::vec3(10.0f, 0.0f, 20.0f));
    CoroutineTemplate::RotateTo(other, 1.0f, glm::vec3(0.0f, 90.0f, 0.0f), Axis::Y);
    // Unlike the move, a masked rotation writes all three angles, so this change to x and z is
    // overwritten with the values from the start.
    other->GetTransform().SetEulerAngles(glm::vec3(40.0f, 0.0f, 50.0f));
    Frames(2);
    const glm::vec3 angles = other->GetTransform().GetEulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);  // back to the start angles
    EXPECT_NEAR(angles.y, 45.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 20.0f, 1e-3f);
}

TEST_F(CoroutineTemplateTest, OffsetFormsAddToTheCurrentValues) {
    eng::Transform& t = host->GetTransform();
    t.SetLocalPosition(glm::vec3(1.0f, 1.0f, 1.0f));
    // Loose numbers are offsets, (1 + 2, 1 + 0, 1 - 1), whereas the vector form of MoveTo takes a
    // target.
    CoroutineTemplate::MoveTo(host, 1.0f, 2.0f, 0.0f, -1.0f, Axis::ALL, eng::Space::Self);
    Frames(4);
    EXPECT_EQ(t.GetLocalPosition(), glm::vec3(3.0f, 1.0f, 0.0f));
    CoroutineTemplate::ScaleTo(host, glm::vec3(2.0f), 0.5f, Axis::XZ);
    Frames(2);
    EXPECT_EQ(t.GetLocalScale(), glm::vec3(2.0f, 1.0f, 2.0f));
}

TEST_F(CoroutineTemplateTest, ChainsRunLinkAfterLinkAndOnlyFromTheHead) {
    // The final false leaves the item unstarted; as it is linked to nothing, it does not run at
    // all.
    auto orphan = CoroutineTemplate::WaitAndDoCoroutine(host, 0.25f, Mark("orphan"), false);
    auto head = CoroutineTemplate::WaitAndDoCoroutine(host, 0.5f, Mark("a"), true);
    auto replaced = head->Then(CoroutineTemplate::WaitAndDoCoroutine(host, 0.25f, Mark("replaced"), false));
    // A second Then on the same link takes the place of the first, so "replaced" never fires. It
    // returns the new link, on which the chain goes on.
    auto b = head->Then(CoroutineTemplate::LerpCoroutine(host, false, 0.5f, Record(), Mark("b")));
    b->Then(CoroutineTemplate::DoAfterNextFrameCoroutine(host, Mark("c"), false));
    EXPECT_EQ(b->ParrentCoroutine(), head);
    Frames(12);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], At("a", 0.5));
    // Just the order is checked from here on, not the frame on which each link hands over.
    EXPECT_EQ(events[1].substr(0, 2), "b@");
    EXPECT_EQ(events[2].substr(0, 2), "c@");
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(CoroutineTemplateTest, StoppingALinkStopsItsRoutineAndItsSuccessors) {
    auto head = CoroutineTemplate::LerpCoroutine(host, true, 1.0f, Record(), Mark("head"));
    head->Then(CoroutineTemplate::WaitAndDoCoroutine(host, 0.0f, Mark("next"), false));
    Frames(1);
    head->Stop();
    // Stop lets no further value through, and the successor, which would have followed the head's
    // end, is not started either.
    const std::size_t seen = values.size();
    Frames(10);
    EXPECT_EQ(values.size(), seen);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(CoroutineTemplateTest, StopThenStartContinuesWhereTheRoutineWas) {
    auto item = CoroutineTemplate::LerpCoroutine(host, 1.0f, Record());
    Frames(1);
    item->Stop();
    // The 0.75 s spent stopped do not count: after Start the next value is 0.5, not a jump to the
    // end.
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f}));
    item->Start();
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

    auto wait = CoroutineTemplate::WaitAndDoCoroutine(host, 10.0f, Mark("act"));
    Frames(1);
    wait->Stop();
    wait->Start();  // the pending wait is not waited again
    // No frame has run since Start, so the action fired inside that call, with most of the 10 s
    // still open.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(CoroutineTemplateTest, ThenContinuesAStartedItemFromItsStep) {
    auto head = CoroutineTemplate::WaitAndDoCoroutine(host, 0.5f, Mark("head"), true);
    auto started = CoroutineTemplate::WaitAndDoCoroutine(host, 10.0f, Mark("started"));
    head->Then(started);
    // One second in all: 0.5 s for the head and the rest for the link, far less than the 10 s that
    // item was created with.
    Frames(4);
    ASSERT_EQ(events.size(), 2u);  // the copied item's wait is not waited again
    EXPECT_EQ(events[0], At("head", 0.5));
    EXPECT_EQ(events[1].substr(0, 8), "started@");
}

TEST_F(CoroutineTemplateTest, ADeactivatedHostEndsItsRoutinesWithoutTheirEnd) {
    CoroutineTemplate::LerpCoroutine(host, 1.0f, Record(), Mark("end"));
    host->GetGameObject().SetActive(false);
    Frames(8);
    EXPECT_TRUE(events.empty());
    // Just the value from the call itself; deactivating the object also drops the end callback.
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(CoroutineTemplateTest, PresetCurves) {
    const eng::AnimationCurve linear = CoroutineTemplate::LinearCurve();
    const eng::AnimationCurve ease = CoroutineTemplate::EaseInOutCurve();
    for (float k : {0.0f, 0.3f, 0.5f, 1.0f}) {
        EXPECT_NEAR(linear.Evaluate(k), k, 1e-6f);
        // The smoothstep polynomial, flat at both ends: k = 0.3 gives 0.27 - 0.054 = 0.216.
        EXPECT_NEAR(ease.Evaluate(k), 3 * k * k - 2 * k * k * k, 1e-6f);
    }
}

TEST_F(CoroutineTemplateTest, QuaternionsInterpolateLinearlyThenNormalise) {
    std::vector<glm::quat> seen;
    const glm::quat from(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat to = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    CoroutineTemplate::LerpCoroutine(
        host, 1.0f, from, to,
        CoroutineTemplate::ValueAction<glm::quat>([&](glm::quat q) { seen.push_back(q); }));
    Frames(2);
    // The component sum (1.707, 0, 0.707, 0) normalises to about (0.924, 0, 0.383, 0), a turn of
    // 45 degrees. It is compared with the third value: one came from the call and two from the
    // frames.
    const glm::quat half = glm::normalize(glm::quat(from.w + to.w, 0.0f, to.y, 0.0f));
    EXPECT_NEAR(glm::dot(seen[2], half), 1.0f, 1e-5f);
}

// The timeout counts game time, a quarter second a frame here: 60 s leaves a slow machine (or an
// emulated one) hundreds of frames for the local server's answers.
TEST_F(CoroutineTemplateTest, InternetProbeIsTrueOnlyFor200) {
    testsupport::TestHttpServer server;
    server.Server().Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.status = 200; });
    // 204 is a success code too, yet the probe must answer no to it.
    server.Server().Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
    server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    server.Start();
    std::vector<std::string> results;
    for (const char* path : {"/ok", "/empty", "/missing"}) {
        // The path is captured by value, because the answers arrive after the loop variable has
        // moved on.
        CoroutineTemplate::CheckInternetConnection(
            host, [&, path](bool ok) { results.push_back(std::string(path) + (ok ? " yes" : " no")); }, 60,
            server.BaseUrl() + path);
    }
    // The probes need real time and the routines need frames, so each round gives both. The cap of
    // 400 frames is 100 s of game time, beyond the 60 s timeout.
    for (int i = 0; i < 400 && results.size() < 3; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The three answers may arrive in any order.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (std::vector<std::string>{"/empty no", "/missing no", "/ok yes"}));
}

}  // namespace
