/*
 * Runs the adaptive quality controller at fixed frame rates and checks which preset it picks and
 * what it saves. The fixture turns a frame rate into a fixed time step, so the measured average is
 * predictable and a window of some seconds is a known number of frames. At the end of each window
 * the controller compares its average with the target of 60, may step down a preset, and writes
 * the settings. A counting store shows how many writes were tried and can make them fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/QualityResolution.h"
#include "engine/render/QualitySettings.h"
#include "frame/quality/AdaptivePerformanceController.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "support/TempFolder.h"

using Nordvik::Perfomance::AdaptivePerformanceController;

namespace {

// Counts settings writes, optionally failing them, over the real store.
class CountingStore : public SaveLoadSystem::SaveLoadSystemBinaryFIle {
public:
    using SaveLoadSystemBinaryFIle::SaveLoadSystemBinaryFIle;
    int SettingsWrites = 0;
    bool Fail = false;
    void SaveSettings() override {
        // Counted before the possible throw, so SettingsWrites holds attempts, and a failed
        // attempt never reaches the file.
        ++SettingsWrites;
        if (Fail) throw std::runtime_error("disk full");
        SaveLoadSystemBinaryFIle::SaveSettings();
    }
};

struct QualityFixture {
    TempFolder temp;
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<eng::Application> app;
    std::shared_ptr<CountingStore> store;
    AdaptivePerformanceController* controller = nullptr;

    QualityFixture(double fps, int savedLevel = 2, bool autoQuality = true) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        // Each frame advances the clock by this step, however fast the test machine is.
        options.FixedDt = 1.0 / fps;
        options.DataDir = folder.string();
        app = std::make_unique<eng::Application>(options);
        app->Boot();
        // Quality level and resolution are global state, so values left by an earlier test are
        // cleared first.
        eng::QualitySettings::Reset();
        eng::QualityResolution::Reset();
        store = std::make_shared<CountingStore>(folder);
        store->Initialize();
        // Changes only the record in memory; the file gets the level when the settings are next
        // saved.
        store->SettingsData()->QualitySettings = savedLevel;
        store->SettingsData()->AutoQualitySettings = autoQuality;
        controller =
            eng::GameObject::Create("AdaptivePerformance")->AddComponent<AdaptivePerformanceController>();
        controller->targetFPS = 60;
        // One window length of 2 s, which is then used for every check unless a test replaces the
        // list before Initialize.
        controller->checkFPSPause = {2};
        controller->Construct(store, nullptr);
    }
    // Ends the application while the store is still held. Member order alone would release the
    // fixture's store first, as it is declared after the application.
    ~QualityFixture() { app.reset(); }
    // Frames of `seconds` at the fixture's rate.
    void Run(double seconds, double fps) { app->RunFrames(static_cast<long long>(seconds * fps + 0.5)); }
    int SavedLevelOnDisk() {
        // A second store on the same folder reads the file afresh, so the result does not come
        // from the record the controller changed in memory.
        CountingStore reader(folder);
        reader.Initialize();
        return reader.SettingsData()->QualitySettings;
    }
};

}  // namespace

TEST(AdaptivePerformanceController, At32FpsStepsHighMediumLowThenStays) {
    QualityFixture f(32);
    f.controller->Initialize();
    EXPECT_EQ(f.controller->curGraphicPreset, &f.controller->highQualityPreset);
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(f.store->SettingsWrites, 0);  // Initialize writes nothing

    std::vector<int> levels;
    for (int window = 0; window < 3; ++window) {
        f.Run(2.0, 32);
        levels.push_back(f.controller->qualityLevelDebug);
    }
    // 32 is 28 below the target, so the first two windows step from 2 to 1 to 0. The third finds
    // no lower preset and stays.
    EXPECT_EQ(levels, (std::vector<int>{1, 0, 0}));
    EXPECT_NEAR(f.controller->avgFPS, 32.0f, 0.5f);
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), 0);
    // The third window changes nothing but still writes.
    EXPECT_EQ(f.store->SettingsWrites, 3);
    EXPECT_EQ(f.store->SettingsData()->QualitySettings, 0);
    EXPECT_EQ(f.SavedLevelOnDisk(), 0);
}

TEST(AdaptivePerformanceController, At64FpsStaysOnHighAndStillSaves) {
    QualityFixture f(64);
    f.controller->Initialize();
    f.Run(4.0, 64);
    EXPECT_EQ(f.controller->qualityLevelDebug, 2);
    EXPECT_NEAR(f.controller->avgFPS, 64.0f, 0.5f);
    EXPECT_EQ(f.store->SettingsWrites, 2);
    EXPECT_EQ(f.SavedLevelOnDisk(), 2);
}

TEST(AdaptivePerformanceController, StepRuleUsesRoundedAverageAndOffset) {
    QualityFixture f(60);
    f.controller->Initialize();
    // Stops the timed checks, so only the direct ChoseSettings calls below can move the level.
    f.controller->DisableAutoSettings();
    struct Case {
        float avg;
        int expected;
    };
    f.controller->avgFPS = 45.0f;  // 15 below: not more than the offset
    f.controller->ChoseSettings();
    EXPECT_EQ(f.controller->qualityLevelDebug, 2);
    // The cases are not independent: each starts at the level the one before it left, and the last
    // shows that 0 is the floor.
    for (auto [avg, expected] : {Case{44.4f, 1}, Case{44.6f, 0}, Case{10.0f, 0}}) {
        f.controller->avgFPS = avg;
        f.controller->ChoseSettings();
        EXPECT_EQ(f.controller->qualityLevelDebug, expected) << avg;
    }
}

TEST(AdaptivePerformanceController, SkipsPresetsWithoutAutoChangeAndNearestStart) {
    QualityFixture f(60, 1);
    // Set before Initialize, and the saved level 1 still selects this preset: the flag bars it
    // from automatic steps, not from being the starting choice.
    f.controller->mediumQualityPreset.isAutoChange = false;
    f.controller->Initialize();
    EXPECT_EQ(f.controller->curGraphicPreset, &f.controller->mediumQualityPreset);
    f.controller->DisableAutoSettings();
    // Back to level 2, so that the step down has to pass over the medium preset and land on 0.
    f.controller->SetHighSettings();
    f.controller->avgFPS = 20.0f;
    f.controller->ChoseSettings();
    EXPECT_EQ(f.controller->qualityLevelDebug, 0);
}

TEST(AdaptivePerformanceController, AutoQualityOffRunsNoChecks) {
    QualityFixture f(32, 2, false);
    f.controller->Initialize();
    // Long enough for two windows of 2 s, had checks been running.
    f.Run(5.0, 32);
    EXPECT_EQ(f.controller->qualityLevelDebug, 2);
    EXPECT_EQ(f.store->SettingsWrites, 0);
    EXPECT_EQ(f.controller->RunningRoutineCount(), 0u);
}

TEST(AdaptivePerformanceController, WindowWithoutSamplesChangesNothing) {
    QualityFixture f(32);
    f.controller->Initialize();
    f.controller->SceneLoader_OnLocationLoadStart();  // a load covers the whole window
    f.Run(2.0, 32);
    EXPECT_EQ(f.controller->qualityLevelDebug, 2);
    // No frames were sampled during the load, and dividing a sum of 0 by a count of 0 would give
    // NaN.
    EXPECT_FALSE(std::isnan(f.controller->avgFPS));
    f.controller->SceneLoader_OnLocationLoadEnd();
    f.Run(2.0, 32);
    // Sampling resumes after the load, so the next full window steps down as usual.
    EXPECT_EQ(f.controller->qualityLevelDebug, 1);
}

TEST(AdaptivePerformanceController, FailedSettingsWriteIsLoggedAndChecksGoOn) {
    QualityFixture f(32);
    f.controller->Initialize();
    f.store->Fail = true;
    eng::LogCapture log;
    f.Run(2.0, 32);
    // The new level is applied even though its write failed; the error is only logged.
    EXPECT_EQ(f.controller->qualityLevelDebug, 1);
    ASSERT_FALSE(log.Messages(eng::LogType::Error).empty());
    EXPECT_NE(log.Messages(eng::LogType::Error)[0].find("settings not saved"), std::string::npos);
    f.store->Fail = false;
    // The next window runs despite the exception and its write succeeds, so the file catches up
    // with the level in memory.
    f.Run(2.0, 32);
    EXPECT_EQ(f.controller->qualityLevelDebug, 0);
    EXPECT_EQ(f.SavedLevelOnDisk(), 0);
}

TEST(AdaptivePerformanceController, WindowLengthsRepeatTheLast) {
    QualityFixture f(10);
    // Windows of 1, 2 and 3 s, after which the 3 s length is used again.
    f.controller->checkFPSPause = {1, 2, 3};
    f.controller->Initialize();
    std::vector<int> writesAt;
    for (int s = 1; s <= 12; ++s) {
        f.Run(1.0, 10);
        // The write count stands in for the number of checks, because a check writes even when the
        // level stays the same.
        writesAt.push_back(f.store->SettingsWrites);
    }
    // Checks after 1, 3, 6, 9 and 12 s.
    EXPECT_EQ(writesAt, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5}));
}
