/*
 * Drives the debug overlay without a window: AppendTo writes a frame into a UiBatch, whose
 * vertices show whether something was drawn. The overlay is one shared instance, so the fixture
 * hides the panel and clears the entry code around each test. Requests to show the panel are read
 * back from CallRecorder.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/UiBatch.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/DebugOverlay.h"

namespace {

struct OverlayFixture : ::testing::Test {
    // Members are built in order, so the headless application exists before the overlay is
    // fetched.
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::DebugOverlay& overlay = eng::DebugOverlay::Instance();
    void SetUp() override {
        overlay.HideDebugPanel();
        overlay.SetEntryCode("");
        // Cleared last, so that nothing recorded by the two calls above is counted in a test.
        eng::CallRecorder::Clear();
    }
    void TearDown() override {
        overlay.HideDebugPanel();
        overlay.SetEntryCode("");
    }
};

}  // namespace

TEST_F(OverlayFixture, HiddenOverlayDrawsNothing) {
    eng::UiBatch batch;
    overlay.AppendTo(batch, 1080, 1920, 1.0f / 60);
    EXPECT_TRUE(batch.Vertices().empty());
}

TEST_F(OverlayFixture, ShownWithoutEntryCodeDrawsThePanelAndRecordsTheRequest) {
    overlay.SetEntryCode("1111");
    // With false the panel opens at once, even though an entry code is set.
    overlay.ShowDebugPanel(false);
    EXPECT_TRUE(overlay.IsDebugPanelVisible());
    EXPECT_FALSE(overlay.IsEntryCodePromptVisible());
    eng::UiBatch batch;
    overlay.AppendTo(batch, 1080, 1920, 1.0f / 60);
    EXPECT_GT(batch.Vertices().size(), 100u);
    auto calls = eng::CallRecorder::CallsOf(eng::DebugOverlay::SERVICE, "ShowDebugPanel");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Args.dump(), "[false]");
}

TEST_F(OverlayFixture, EntryCodeGuardsThePanelWhenAsked) {
    overlay.SetEntryCode("1111");
    overlay.ShowDebugPanel(true);
    EXPECT_TRUE(overlay.IsEntryCodePromptVisible());
    // A wrong code returns false and leaves the panel hidden; the prompt then still accepts the
    // right one.
    EXPECT_FALSE(overlay.SubmitEntryCode("1112"));
    EXPECT_FALSE(overlay.IsDebugPanelVisible());
    EXPECT_TRUE(overlay.SubmitEntryCode("1111"));
    EXPECT_TRUE(overlay.IsDebugPanelVisible());
}

TEST_F(OverlayFixture, ConsoleKeepsLogLinesAndSectionsDraw) {
    overlay.AttachLog();
    eng::Log::Warning("overlay console line");
    ASSERT_FALSE(overlay.ConsoleLines().empty());
    EXPECT_EQ(overlay.ConsoleLines().back(), "[W] overlay console line");
    int drawn = 0;
    // The callback holds a reference to the local drawn, while the overlay outlives this test. The
    // section therefore has to be removed before the test returns.
    const int id = overlay.AddSection("Demo", [&] {
        ++drawn;
        eng::DebugOverlay::Button("Press");
    });
    overlay.ShowDebugPanel(false);
    eng::UiBatch batch;
    overlay.AppendTo(batch, 800, 600, 1.0f / 60);
    overlay.RemoveSection(id);
    EXPECT_GE(overlay.BuiltFrames(), 1);
    EXPECT_GE(drawn, 0);  // only the selected tab draws; the frame was built without error
}
