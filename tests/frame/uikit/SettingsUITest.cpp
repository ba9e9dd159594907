/*
 * Drives the settings panel by button presses and checks that four things agree: the data in the
 * store, the file on disk, the audio volume or vibration switch, and the panel's look. The fixture
 * gives each test its own temporary folder, a booted app and a store that can be told to fail.
 * Init applies the stored settings, and each press then changes a setting and saves it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "frame/logging/Taptic.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/uikit/SettingsUI.h"
#include "support/TempFolder.h"

namespace {

// A real file store with a switch for failure. It throws before the base class is called, so a
// failed save leaves the file as it was.
class FlakyStore : public SaveLoadSystem::SaveLoadSystemBinaryFIle {
public:
    using SaveLoadSystemBinaryFIle::SaveLoadSystemBinaryFIle;
    bool Fail = false;
    void SaveSettings() override {
        if (Fail) throw std::runtime_error("read-only folder");
        SaveLoadSystemBinaryFIle::SaveSettings();
    }
};

struct SettingsFixture : ::testing::Test {
    // Members are initialised in the order they are declared, so temp has to stand above folder,
    // which is built from its path.
    TempFolder temp;
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<eng::Application> app;
    std::shared_ptr<FlakyStore> store;
    SettingsUI* settings = nullptr;

    void SetUp() override {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = folder.string();
        app = std::make_unique<eng::Application>(options);
        app->Boot();
        store = std::make_shared<FlakyStore>(folder);
        store->Initialize();

        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Settings", 10);
        settings = canvas->GetGameObject().AddComponent<SettingsUI>();
        // The store is initialised before the panel gets it, and every test fills in its data
        // before calling Init, which reads it.
        settings->_saveLoadSystem = store;
        auto button = [&](const char* name) {
            eng::Image* image = eng::UiFactory::CreateImage(name, &canvas->GetTransform(), "", glm::vec4(1));
            auto* b = image->GetGameObject().AddComponent<eng::Button>();
            b->TargetGraphic = image;
            return b;
        };
        settings->settingsButton = button("SettingsButton");
        settings->soundButton = button("SoundButton");
        settings->vibrationButton = button("VibrationButton");
        settings->sound =
            eng::UiFactory::CreateImage("Sound", &settings->soundButton->GetTransform(), "", glm::vec4(1));
        settings->vibration = eng::UiFactory::CreateImage(
            "Vibration", &settings->vibrationButton->GetTransform(), "", glm::vec4(1));
        settings->background =
            eng::UiFactory::CreateImage("Background", &canvas->GetTransform(), "", glm::vec4(0, 0, 0, 1));
    }
    // Ends the app, and the scene with it, while the store and the temporary folder still exist.
    // Left to the destructor, the fixture's store pointer would go first.
    void TearDown() override { app.reset(); }
    // Reads through a second store with its own memory, so the answer comes from the file and not
    // from what the store under test holds.
    bool SoundOnDisk() {
        FlakyStore reader(folder);
        reader.Initialize();
        return reader.SettingsData()->SoundEnabled;
    }
};

}  // namespace

TEST_F(SettingsFixture, SavedSoundOffMutesAtInitAndSwitchRewritesFile) {
    store->SettingsData()->SoundEnabled = false;
    store->SaveSettings();
    // Starts from full volume so that the 0 after Init can only come from the saved setting.
    eng::AudioListener::SetVolume(1.0f);

    settings->Init();
    EXPECT_FLOAT_EQ(eng::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(SoundOnDisk());

    settings->soundButton->Press();
    EXPECT_FLOAT_EQ(eng::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(store->SettingsData()->SoundEnabled);
    EXPECT_TRUE(SoundOnDisk());

    settings->soundButton->Press();
    EXPECT_FLOAT_EQ(eng::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(SoundOnDisk());
}

TEST_F(SettingsFixture, InitWritesNoFileAndVibrationSwitchFollowsSave) {
    // Changed in memory only and not saved, so a file found after Init would have been written by
    // Init. The first press is what creates it.
    store->SettingsData()->VibrationEnabled = false;
    settings->Init();
    EXPECT_FALSE(std::filesystem::exists(folder / "SettingsSave.dat"));
    EXPECT_FALSE(Taptic::TapticOn());
    settings->vibrationButton->Press();
    EXPECT_TRUE(Taptic::TapticOn());
    EXPECT_TRUE(std::filesystem::exists(folder / "SettingsSave.dat"));
}

TEST_F(SettingsFixture, FailedWriteIsLoggedAndSwitchStaysWithTheFile) {
    settings->Init();
    // Set after Init, so the press is the first save to fail. The press would have turned the
    // sound off; when saving throws, data and volume have to end up on again, matching the file.
    // The exception must not leave Press, and exactly one error is logged.
    store->Fail = true;
    eng::LogCapture log;
    settings->soundButton->Press();
    EXPECT_TRUE(store->SettingsData()->SoundEnabled);
    EXPECT_FLOAT_EQ(eng::AudioListener::Volume(), 1.0f);
    EXPECT_EQ(log.Messages(eng::LogType::Error).size(), 1u);
}

TEST_F(SettingsFixture, OpenCloseFadesOverPointTwoSeconds) {
    settings->Init();
    settings->settingsButton->Press();
    EXPECT_TRUE(settings->IsOpened());
    // The fade lasts 12 frames, so after 6 the alpha is near 0.5, and after 14 it has reached its
    // end. IsOpened changes at the press itself, while the buttons are inactive only once closing
    // is done.
    app->RunFrames(6);  // 0.1 s
    EXPECT_GT(settings->background->GetColor().a, 0.3f);
    EXPECT_LT(settings->background->GetColor().a, 0.7f);
    app->RunFrames(8);
    EXPECT_FLOAT_EQ(settings->background->GetColor().a, 1.0f);
    EXPECT_TRUE(settings->soundButton->GetGameObject().ActiveSelf());
    settings->settingsButton->Press();
    EXPECT_FALSE(settings->IsOpened());
    app->RunFrames(14);
    EXPECT_FLOAT_EQ(settings->background->GetColor().a, 0.0f);
    EXPECT_FALSE(settings->soundButton->GetGameObject().ActiveSelf());
}
