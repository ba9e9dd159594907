/*
 * Exercises the QA console's level and coin commands against real progress and resource
 * controllers and a save store in a temporary folder. The fixture fills in by hand the references
 * the console works with, and a test types into the field or sets an amount and then calls the
 * command. Results are read from the controllers, the window and, for the level, a second store
 * opened on the same folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/devtools/QAConsole.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "support/TempFolder.h"

using Nordvik::DeveloperUtilities::QAConsole;

namespace {

struct ConsoleFixture : ::testing::Test {
    // Comes first so that folder can be initialised from it and the directory outlives the store
    // and the application.
    TempFolder temp;
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<eng::Application> app;
    std::shared_ptr<SaveLoadSystem::SaveLoadSystemBinaryFIle> store;
    std::shared_ptr<GameProgressController> progress;
    QAConsole* console = nullptr;

    void SetUp() override {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = folder.string();
        app = std::make_unique<eng::Application>(options);
        app->Boot();
        store = std::make_shared<SaveLoadSystem::SaveLoadSystemBinaryFIle>(folder);
        store->Initialize();
        // Without a state machine the level changes and is saved, but no scene loads.
        progress = std::make_shared<GameProgressController>(store, std::weak_ptr<ApplicationStateMachine>());
        progress->Initialize();
        console = eng::GameObject::Create("QA")->AddComponent<QAConsole>();
        console->_progressController = progress;
        console->_resourcesController = std::make_shared<GameResourcesController>();
        console->levelInputField =
            eng::UiFactory::CreateRect("Level", nullptr)->GetGameObject().AddComponent<eng::InputField>();
        console->content = eng::UiFactory::CreateRect("Window", nullptr);
        // Set directly, so the window counts as open and a command that closes it makes a visible
        // difference.
        console->isOpened = true;
    }
    void TearDown() override { app.reset(); }
    int LevelOnDisk() {
        // A fresh store on the same folder knows only what has been written to disk, so it tells a
        // real save from a change that is merely in the first store's memory.
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader(folder);
        reader.Initialize();
        return reader.Data()->Progress->Level;
    }
};

}  // namespace

TEST_F(ConsoleFixture, LoadLevelWritesTheLevelIntoTheSaveAndClosesTheWindow) {
    // Spaces around the number are accepted.
    console->levelInputField->SetText(" 4 ");
    console->LoadLevel();
    EXPECT_EQ(progress->CurrentLevel(), 4);
    EXPECT_EQ(store->Data()->Progress->Level, 4);
    EXPECT_EQ(LevelOnDisk(), 4);
    EXPECT_FALSE(console->isOpened);
    EXPECT_FALSE(console->content->GetGameObject().ActiveSelf());
}

TEST_F(ConsoleFixture, TextThatIsNoWholeNumberOrBelowOneDoesNothing) {
    // "3.5" and "12x" must be refused as a whole, not read as 3 and 12. Level 1 is where a new
    // save begins, so it shows that nothing changed, and the window stays open for another try.
    for (const char* text : {"", "abc", "3.5", "12x", "0", "-2"}) {
        console->levelInputField->SetText(text);
        console->LoadLevel();
        EXPECT_EQ(progress->CurrentLevel(), 1) << text;
        EXPECT_TRUE(console->isOpened) << text;
    }
}

TEST_F(ConsoleFixture, CoinsGrowByTheAmountAndClear) {
    console->coinAmount = 250;
    console->AddCoins();
    // The amount is added on each call and not used up: 250 + 250 = 500.
    console->AddCoins();
    EXPECT_EQ(console->_resourcesController->Coins(), 500);
    console->ClearCoins();
    EXPECT_EQ(console->_resourcesController->Coins(), 0);
}
