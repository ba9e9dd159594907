/*
 * Checks when the rating prompt may appear, that it opens only one dialog, and what a submitted
 * rating leads to. Whether it was shown is kept in the preference RatePopupShown, which
 * RatePopupController reads and writes. RatePopupAutoShower is a scene object that waits to show
 * the prompt and goes away once it has been shown. The dialog, CustomRatePopupUI, takes star
 * presses and acts on them when submit is pressed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "services/rateus/CustomRatePopupUI.h"
#include "services/rateus/RatePopupAutoShower.h"
#include "services/rateus/RatePopupController.h"
#include "support/ServicesTestFixture.h"

namespace {

using namespace Nordvik::Features::RatePopup;

class RatePopupControllerTest : public servicestest::ServicesTest {
protected:
    void TearDown() override {
        // The provider is static, so without this it would carry over into the next test.
        RatePopupController::ratePopupProvider.reset();
        ServicesTest::TearDown();
    }
};

TEST_F(RatePopupControllerTest, TheFlagIsSetOnceAndOnlyOneMeansShown) {
    EXPECT_TRUE(RatePopupController::CanShowRateUsPopUp());
    eng::Preferences::SetInt("RatePopupShown", 2);
    EXPECT_TRUE(RatePopupController::CanShowRateUsPopUp());
    RatePopupController::UpdateDataThatRateUsWasShown();
    EXPECT_FALSE(RatePopupController::CanShowRateUsPopUp());
    // Written through at once: a fresh read of the file sees it.
    const auto file = eng::Preferences::FilePath();
    eng::Preferences::Open(file);
    EXPECT_EQ(eng::Preferences::GetInt("RatePopupShown", 0), 1);
}

TEST_F(RatePopupControllerTest, TheModulePromptOpensTheDialogOnceAndRemovesTheAutoShower) {
    RatePopupController::Initialize();
    RatePopupAutoShower::Initialize();
    app->RunFrame();
    ASSERT_NE(eng::SceneManager::FindObjectOfType<RatePopupAutoShower>(), nullptr);
    RatePopupController::ShowRatePopup();
    // The repeated call must not open a second dialog; the count of 1 below covers it.
    RatePopupController::ShowRatePopup();
    app->RunFrame();
    EXPECT_TRUE(RatePopupController::IsRatePopupShown());
    EXPECT_EQ(eng::SceneManager::FindObjectOfType<RatePopupAutoShower>(), nullptr);
    EXPECT_EQ(eng::SceneManager::FindObjectsOfType<CustomRatePopupUI>().size(), 1u);
    RatePopupAutoShower::Initialize();  // the prompt was shown: no new waiter
    EXPECT_EQ(eng::SceneManager::FindObjectOfType<RatePopupAutoShower>(), nullptr);
}

TEST_F(RatePopupControllerTest, FourOrFiveStarsOpenTheStorePageFewerOnlyClose) {
    std::ofstream(dir / "content" / "build_settings.json")
        << R"({"store": {"webAddress": "https://store.example.invalid", "packageId": "com.test.game"}})";
    struct Case {
        std::vector<int> clicks;
        int rating;
        bool opensStore;
    };
    // Clicks are zero-based star indices and the rating is the index plus one, so {3} rates 4. The
    // last press wins: {3, 1} goes to 4 and then down to 2, which keeps the store closed.
    for (const auto& c : {Case{{3, 1}, 2, false}, Case{{3}, 4, true}, Case{{}, 0, false}, Case{{2}, 3, false},
                          Case{{4}, 5, true}}) {
        eng::CallRecorder::Clear();
        CustomRatePopupUI* ui = CustomRatePopupUI::Instantiate();
        // Tells later whether the object still exists; the raw ui pointer could not be used for
        // that after the dialog destroys itself.
        eng::Ref<eng::GameObject> object(&ui->GetGameObject());
        ui->starButtons[4]->Press();  // no input during the entrance
        EXPECT_EQ(ui->rating, 0);
        app->RunFrames(20);  // the entrance ends: the dialog takes input
        for (int id : c.clicks) ui->starButtons[static_cast<std::size_t>(id)]->Press();
        EXPECT_EQ(ui->rating, c.rating);
        // The first stars up to the rating are full: a rating of 2 fills icons 0 and 1 and leaves
        // 2 to 4 empty.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ui->stars[static_cast<std::size_t>(i)].icon->GetSprite(),
                      i < c.rating ? ui->fullStar : ui->emptyStar)
                << i;
        }
        ui->submitButton->Press();
        const auto opened = eng::CallRecorder::CallsOf("platform", "OpenURL");
        // Has to stop the test on a mismatch, because the first element is read next.
        ASSERT_EQ(opened.size(), c.opensStore ? 1u : 0u) << c.rating;
        if (c.opensStore) {
            EXPECT_EQ(opened[0].Args.at(0),
                      "https://store.example.invalid/store/apps/details?id=com.test.game");
        }
        app->RunFrames(30);
        EXPECT_FALSE(object) << "the dialog destroys itself once hidden";
    }
}

}  // namespace
