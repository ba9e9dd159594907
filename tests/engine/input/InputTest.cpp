/*
 * Checks the global input state by injecting keys and touches directly, and the scripts that feed
 * it from timed text. Injected input is visible at once, and BeginFrame ends the states that last
 * one frame, so the tests call it wherever a new frame should start. For scripts, Parse turns
 * lines into timed steps and Advance feeds those that are due.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

// The input state is shared by the whole process, so it is reset before and after these tests, and
// no held key or touch setting carries over.
class InputFrames : public ::testing::Test {
protected:
    void SetUp() override { eng::Input::Reset(); }
    void TearDown() override { eng::Input::Reset(); }
};

TEST_F(InputFrames, KeyDownAndUpLastOneFrame) {
    eng::Input::InjectKey(eng::KeyCode::Space, true);
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::Space));
    EXPECT_TRUE(eng::Input::GetKey(eng::KeyCode::Space));
    eng::Input::BeginFrame(1 / 60.0f);
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::KeyCode::Space));
    EXPECT_TRUE(eng::Input::GetKey(eng::KeyCode::Space));
    eng::Input::InjectKey(eng::KeyCode::Space, false);
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::KeyCode::Space));
    EXPECT_FALSE(eng::Input::GetKey(eng::KeyCode::Space));
}

TEST_F(InputFrames, AxesRampAndSnapThroughZeroOnReversal) {
    eng::Input::InjectKey(eng::KeyCode::D, true);
    // An axis moves 0.3 per step of 0.1 s and would pass 1 on the fourth, so ten steps also show
    // that it is held at 1.
    for (int i = 0; i < 10; ++i) eng::Input::UpdateAxes(0.1f);
    EXPECT_FLOAT_EQ(eng::Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(eng::Input::GetAxisRaw("Horizontal"), 1.0f);
    eng::Input::InjectKey(eng::KeyCode::D, false);
    eng::Input::InjectKey(eng::KeyCode::LeftArrow, true);
    eng::Input::UpdateAxes(0.1f);
    // On reversal the axis drops from 1 to 0 and then takes one step of 0.3. Without the snap it
    // would still be at 0.7.
    EXPECT_NEAR(eng::Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    eng::Input::InjectKey(eng::KeyCode::W, true);
    eng::Input::UpdateAxes(0.1f);
    EXPECT_NEAR(eng::Input::GetAxis("Vertical"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(eng::Input::GetAxis("Unknown"), 0.0f);
}

TEST_F(InputFrames, FirstTouchDrivesTheMouse) {
    eng::Input::InjectPointerDown(3, {10, 20});
    eng::Input::InjectPointerDown(4, {50, 60});
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    EXPECT_EQ(eng::Input::MousePosition(), glm::vec3(10, 20, 0));
    EXPECT_EQ(eng::Input::TouchCount(), 2);
    eng::Input::BeginFrame(0.0f);
    eng::Input::InjectPointerMove(4, {70, 60});
    // Finger 3 went down first and keeps the mouse, so moving finger 4 leaves the position alone.
    EXPECT_EQ(eng::Input::MousePosition(), glm::vec3(10, 20, 0));
    EXPECT_EQ(eng::Input::GetTouch(1).Phase, eng::TouchPhase::Moved);
    // Touches are indexed by the order they went down, not by finger id: index 1 is finger 4,
    // which moved from x 50 to 70.
    EXPECT_EQ(eng::Input::GetTouch(1).DeltaPosition, glm::vec2(20, 0));
    EXPECT_EQ(eng::Input::GetTouch(0).Phase, eng::TouchPhase::Stationary);
    eng::Input::InjectPointerUp(3, {12, 22});
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    // The lifted finger leaves the list when the next frame begins, so its end can be read during
    // the frame it happened in.
    eng::Input::BeginFrame(0.0f);
    EXPECT_EQ(eng::Input::TouchCount(), 1);
}

TEST_F(InputFrames, MultiTouchOffIgnoresFurtherFingers) {
    eng::Input::SetMultiTouchEnabled(false);
    eng::Input::InjectPointerDown(1, {10, 10});
    eng::Input::InjectPointerDown(2, {90, 90});
    EXPECT_EQ(eng::Input::TouchCount(), 1);
    // The ignored finger leaves no pointer event either, so code that reads events and code that
    // reads touches agree.
    EXPECT_EQ(eng::Input::PointerEvents().size(), 1u);
}

TEST(InputScriptParse, CommandsAndSkippedLines) {
    std::vector<std::string> errors;
    const auto script = eng::InputScript::Parse(
        "# taps and keys\n"
        "0.5 tap 100 200\n"
        "1.0 press space\r\n"
        "1.5 key left down\n"
        "2.0 swipe 0 0 100 0 0.05\n"
        "2.5 jump 1 2\n"
        "3.0 down 5\n"
        "3.5 key nosuchkey down\n",
        errors);
    // The errors are the unknown command, the down without a second coordinate and the unknown
    // key. The comment line is skipped without an error, and the carriage return does no harm.
    EXPECT_EQ(errors.size(), 3u);
    // tap: 2 steps, press: 2, key: 1, swipe: down + 3 moves + up.
    EXPECT_EQ(script.Steps().size(), 10u);
}

TEST(InputScriptParse, TheSecondHalfOfATapComesAFrameLater) {
    eng::Input::Reset();
    std::vector<std::string> errors;
    auto script = eng::InputScript::Parse("0.1 tap 30 40\n", errors);
    eng::Input::BeginFrame(0.0f);
    script.Advance(0.05);
    EXPECT_FALSE(eng::Input::GetMouseButtonDown(0));
    eng::Input::BeginFrame(0.0f);
    // Both halves of the tap are due at 0.1, yet this call feeds just the press; the release waits
    // for the next call.
    script.Advance(0.1);
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    EXPECT_FALSE(eng::Input::GetMouseButtonUp(0));
    eng::Input::BeginFrame(0.0f);
    script.Advance(0.11);
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    EXPECT_TRUE(script.Finished());
    eng::Input::Reset();
}

// The lockstep feed appends a few steps at a time for hours: what was fed is forgotten, what is still to
// come is still fed in time order.
TEST(InputScriptFeed, AppendingForgetsTheStepsAlreadyFed) {
    eng::Input::Reset();
    eng::InputScript script;
    std::vector<std::string> errors;
    const auto steps = [&](const std::string& text) {
        const eng::InputScript parsed = eng::InputScript::Parse(text, errors);
        // The steps are returned by value because the parsed script ends with this function.
        return parsed.Steps();
    };
    for (int i = 0; i < 1000; ++i) {
        const double t = i * 0.1;
        // The release is written before the press although it is due later, so the script has to
        // sort the steps by time.
        script.Append(steps(std::to_string(t + 0.05) + " key d up\n" + std::to_string(t) + " key d down\n"));
        eng::Input::BeginFrame(0.0f);
        script.Advance(t);
        EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::D)) << "step " << i;
        // The new frame ends the press state before the release is fed, as in a running game.
        eng::Input::BeginFrame(0.0f);
        script.Advance(t + 0.05);
        EXPECT_TRUE(eng::Input::GetKeyUp(eng::KeyCode::D)) << "step " << i;
    }
    EXPECT_TRUE(errors.empty());
    // Of the 2000 steps appended, at most the last pair may remain, so memory does not grow with
    // the length of a run.
    EXPECT_LE(script.Steps().size(), 2u);
    EXPECT_TRUE(script.Finished());
    eng::Input::Reset();
}
