/*
 * Checks the rating pop-up and its route: choosing stars, submitting or cancelling, and when the
 * store page opens. One pop-up serves a whole test, while Open makes a new route for each showing
 * and counts its finished event. Store pages are not really opened but read back from the call
 * recorder, which is shared state and is therefore cleared in SetUp.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/rateus/RateUsCustomRoute.h"
#include "level/popups/rateus/RateUsPopUpTemplate.h"
#include "support/UiTestApp.h"

namespace {

class RateUsRoute : public ::testing::Test {
protected:
    void SetUp() override {
        eng::CallRecorder::Clear();
        popUp =
            RateUsPopUpTemplate::Build(container, &canvas->GetTransform())->GetComponent<RateUsCustomPopUp>();
    }
    // Starts a new route on the shared pop-up and gives it half a second to open. The routes stay
    // in the vector until the test ends, so the returned reference remains valid and an old route
    // that still answered a button would show up in the count.
    RateUsCustomRoute& Open() {
        routes.push_back(std::make_unique<RateUsCustomRoute>());
        RateUsCustomRoute& route = *routes.back();
        route.OnRateUsFinished.AddListener(eng::Delegate<>([this] { ++finished; }));
        route.Initialize(popUp);
        route.StartRoute();
        ui.RunSeconds(0.5);
        return route;
    }
    void Press(BasicButton& button) { button.ThisButton()->OnClick.Invoke(); }
    // Ids start at 0 while ratings start at 1: Star(3) lights four stars and gives a rating of 4.
    void Star(int id) { Press(*popUp->starButtons[static_cast<std::size_t>(id)]); }
    // A star counts as full when its sprite is the very one the library returns for the pop-up's
    // fullStar.
    int FullStars() const {
        int full = 0;
        for (const auto& star : popUp->stars)
            full += star->GetSprite() == eng::SpriteLibrary::Instance().Get(popUp->fullStar) ? 1 : 0;
        return full;
    }
    std::size_t StorePages() const { return eng::CallRecorder::CallsOf("platform", "OpenURL").size(); }

    uitest::UiTestApp ui;
    eng::Container container;
    // Created in an initializer, so it must stay below ui: members are built in order of
    // declaration and the app has to come first.
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("PopUps", 0);
    RateUsCustomPopUp* popUp = nullptr;
    std::vector<std::unique_ptr<RateUsCustomRoute>> routes;
    int finished = 0;
};

}  // namespace

TEST_F(RateUsRoute, SubmittedStarsOpenTheStoreFromFour) {
    struct Case {
        int StarId;
        std::size_t StorePages;
    };
    // Ids 0 and 2 are ratings 1 and 3 and open no page; ids 3 and 4 are ratings 4 and 5 and open
    // one.
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}}) {
        SCOPED_TRACE(c.StarId);
        eng::CallRecorder::Clear();
        // The counter runs on over the cases, so each compares with its own starting value.
        const int before = finished;
        Open();
        EXPECT_FALSE(popUp->_submitButton->GetGameObject().ActiveSelf());
        EXPECT_FALSE(popUp->_cancelButton->GetGameObject().ActiveSelf());
        Star(c.StarId);
        EXPECT_TRUE(popUp->_submitButton->GetGameObject().ActiveSelf());
        EXPECT_EQ(FullStars(), c.StarId + 1);
        Press(*popUp->_submitButton);
        // Checked before any frame runs: the store call belongs to the press itself, not to the
        // end of the closing animation.
        EXPECT_EQ(StorePages(), c.StorePages);
        ASSERT_GT(ui.RunUntil([&] { return finished > before; }), 0);
        // Routes from earlier cases are still alive here, so exactly one more also shows that none
        // of them reported again.
        EXPECT_EQ(finished, before + 1);
        EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
    }
}

TEST_F(RateUsRoute, ThreeStarsThenOneSubmitsOne) {
    Open();
    int submitted = 0;
    popUp->OnSubmitClicked.AddListener(eng::Delegate<int>([&](int rating) { submitted = rating; }));
    Star(2);
    // A lower choice must put out the stars above it: three lit stars become one.
    Star(0);
    EXPECT_EQ(FullStars(), 1);
    Press(*popUp->_submitButton);
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(StorePages(), 0u);
}

TEST_F(RateUsRoute, CancelClosesOnceWithoutTheStore) {
    Open();
    Star(4);
    Press(*popUp->_cancelButton);
    // Pressed again in the same frame, before the closing can have ended.
    Press(*popUp->_cancelButton);
    ui.RunSeconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(StorePages(), 0u);
}

TEST_F(RateUsRoute, ASecondShowingStartsWithoutTheOldChoice) {
    Open();
    Star(4);
    Press(*popUp->_cancelButton);
    ui.RunSeconds(1.0);
    Open();
    // The route is new but the pop-up is the same object, so the earlier five stars have to be
    // cleared by the second showing.
    EXPECT_EQ(popUp->rating, 0);
    EXPECT_FALSE(popUp->isStarSelected);
    EXPECT_EQ(FullStars(), 0);
    EXPECT_FALSE(popUp->_submitButton->GetGameObject().ActiveSelf());
    // Choosing again brings submit back, with the new rating.
    Star(1);
    EXPECT_TRUE(popUp->_submitButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(popUp->rating, 2);
}
