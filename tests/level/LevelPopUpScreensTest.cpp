/*
 * Checks that a pop-up route still waiting for its answer is freed together with
 * LevelPopUpScreens. The fixture builds three pop-ups from their templates on one canvas and hands
 * them to a screens object held in a unique_ptr. The test shows each pop-up in turn, keeps the
 * state of the returned task, drops the screens and reads the use count to see whether the
 * coroutine has let go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/publisher/PublisherServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/AudioManager.h"
#include "level/LevelPopUpScreens.h"
#include "level/popups/lastchance/LastChancePopUpTemplate.h"
#include "level/popups/lastchance/LastChanceToContinuePopUp.h"
#include "level/popups/rateus/RateUsCustomPopUp.h"
#include "level/popups/rateus/RateUsPopUpTemplate.h"
#include "level/popups/settings/GameSettingsPopUp.h"
#include "level/popups/settings/GameSettingsPopUpTemplate.h"
#include "services/publisher/VorlandSDK.h"
#include "support/AbilityTestData.h"
#include "support/UiTestApp.h"

namespace {

// The scene's pop-ups behind a screens object that the test can drop, as the scene's end drops it.
class Screens : public ::testing::Test {
protected:
    // The audio manager and the SDK object are created first, so that they exist when the pop-ups
    // are built and run their first frame.
    void SetUp() override {
        eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
        AudioManager::CreateObject();
        eng::publisher::VorlandInternal::Reset();
        Vorland::SabelSDK::VorlandSDK::CreateMainObject();
        eng::CallRecorder::Clear();
        MakeScreens();
    }
    void TearDown() override { eng::publisher::VorlandInternal::Reset(); }

    // Also called after each case, since the reset leaves `screens` null; every call makes a new
    // canvas with new pop-ups.
    void MakeScreens() {
        canvas = eng::UiFactory::CreateCanvas("PopUps", 0);
        screens = std::make_unique<LevelPopUpScreens>();
        screens->LastChancePopUp = LastChancePopUpTemplate::Build(container, &canvas->GetTransform())
                                       ->GetComponent<LastChanceToContinuePopUp>();
        screens->SettingsPopUp = GameSettingsPopUpTemplate::Build(container, &canvas->GetTransform())
                                     ->GetComponent<GameSettingsPopUp>();
        screens->RateUsPopUp =
            RateUsPopUpTemplate::Build(container, &canvas->GetTransform())->GetComponent<RateUsCustomPopUp>();
        ui.App.RunFrame();
    }

    // Members are destroyed in reverse order, so the app outlives the screens and the container.
    uitest::UiTestApp ui;
    eng::Container container;
    eng::Canvas* canvas = nullptr;
    std::unique_ptr<LevelPopUpScreens> screens;
    std::shared_ptr<AbilitiesTreesConfig> trees = ability_test::Trees(3);
};

}  // namespace

TEST_F(Screens, ARouteWhosePopUpIsStillUpIsFreedWithTheScreens) {
    // Each route lives in its coroutine's frame and waits on its own result: only the screens' end can
    // free one whose pop-up is never answered (a run that ends mid-pop-up).
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<void>()>>> shows = {
        {"last chance", [&] { return std::shared_ptr<void>(screens->ShowLastChance().State()); }},
        {"settings", [&] { return std::shared_ptr<void>(screens->ShowSettings({}, trees.get()).State()); }},
        {"rate us", [&] { return std::shared_ptr<void>(screens->ShowRateUs().State()); }},
    };
    for (const auto& [name, show] : shows) {
        SCOPED_TRACE(name);
        std::shared_ptr<void> shown = show();
        ui.RunSeconds(0.5);
        // The coroutine's promise holds the task's state while it waits.
        EXPECT_GT(shown.use_count(), 1);
        screens.reset();
        ui.App.RunFrame();
        // The one reference left is the test's own `shown`.
        EXPECT_EQ(shown.use_count(), 1) << "the route's coroutine outlived the screens";
        MakeScreens();
    }
}
