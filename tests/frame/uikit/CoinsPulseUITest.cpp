/*
 * Tests the HUD widgets in a headless application: coin counter and pulse, level markers, progress
 * bar, stage icons and stars. Widgets are built by hand, with their references and controller
 * assigned directly to fields, and frames are run where a widget needs its start-up or an
 * animation needs time. Text and sprites are checked right after the call that changes them, while
 * scale and fill are read only after frames have passed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/pools/PrefabRecipe.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/uikit/CoinsPulseUI.h"
#include "frame/uikit/CoinsUI.h"
#include "frame/uikit/LevelsProgressUI.h"
#include "frame/uikit/ProgressBar.h"
#include "frame/uikit/StageProgress.h"
#include "frame/uikit/StarsUI.h"

namespace {

struct HudFixture : ::testing::Test {
    eng::Application app{eng::Application::HeadlessOptions()};
    // Boot runs before each test body, so the widgets are created in an application that is
    // already up.
    void SetUp() override { app.Boot(); }
};

}  // namespace

TEST_F(HudFixture, CounterFollowsCoinsAndPulsesOnlyOnGains) {
    auto resources = std::make_shared<GameResourcesController>();
    resources->Coins(10);
    eng::RectTransform* root = eng::UiFactory::CreateRect("Coins", nullptr);
    auto* counter = root->GetGameObject().AddComponent<CoinsUI>();
    counter->coinsText = eng::UiFactory::CreateLabel("Text", root, "", 30);
    counter->_resourcesController = resources;
    auto* pulse = eng::GameObject::Create("Pulse")->AddComponent<CoinsPulseUI>();
    eng::RectTransform* icon = eng::UiFactory::CreateRect("Icon", root);
    pulse->pulseObjects = {icon};
    pulse->_resourcesController = resources;
    pulse->OnEnable();  // injected after it was enabled: subscribe now
    // The counter picks up the existing 10 coins in this frame; later changes arrive at once,
    // without a frame.
    app.RunFrame();
    EXPECT_EQ(counter->coinsText->GetText(), "10");

    resources->Coins(15);
    EXPECT_EQ(counter->coinsText->GetText(), "15");
    ASSERT_TRUE(pulse->sequence);
    app.RunFrame();
    EXPECT_GT(icon->GetLocalScale().x, 1.0f);
    app.RunFrames(40);
    EXPECT_NEAR(icon->GetLocalScale().x, 1.25f, 1e-3f);

    // Holds on to the current sequence so that the checks below can tell a new pulse from the old
    // one.
    auto first = pulse->sequence;
    resources->Coins(12);
    EXPECT_EQ(counter->coinsText->GetText(), "12");
    EXPECT_EQ(pulse->sequence, first);  // a loss gives no pulse
    // 13 is a gain over the previous 12 although the total once stood at 15, so a gain is measured
    // against the last amount and not the highest.
    resources->Coins(13);
    EXPECT_NE(pulse->sequence, first);
}

TEST_F(HudFixture, SevenMarkersAreEvenlySpacedAndCentred) {
    // Creates a new marker under the given parent each time it is called; the template object
    // carries it as its recipe.
    auto recipe = [](eng::Container&, eng::Transform* parent) {
        eng::RectTransform* rect = eng::UiFactory::CreateRect("Marker", parent, {100, 100});
        rect->GetGameObject().AddComponent<LevelInProgressBarUI>();
        return &rect->GetGameObject();
    };
    eng::RectTransform* templateRect = eng::UiFactory::CreateRect("Template", nullptr, {100, 100});
    auto* prefab = templateRect->GetGameObject().AddComponent<LevelInProgressBarUI>();
    templateRect->GetGameObject().AddComponent<Pooling::PrefabRecipe>(recipe);
    auto* bar = eng::UiFactory::CreateRect("Levels", nullptr, {800, 100})
                    ->GetGameObject()
                    .AddComponent<LevelsProgressUI>();
    bar->commonLevelPrefab = prefab;
    // One prefab serves both roles, as only the number and the position of the markers matter
    // here.
    bar->lastLevelPrefab = prefab;
    app.RunFrame();
    ASSERT_EQ(bar->levels.size(), 7u);
    // Marker 0 lands at -300, marker 3 at 0 and marker 6 at 300, symmetrical around the centre of
    // the bar.
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(bar->levels[i]->GetTransform().GetLocalPosition().x, -300.0f + 100.0f * i);

    auto* empty =
        eng::UiFactory::CreateRect("None", nullptr)->GetGameObject().AddComponent<LevelsProgressUI>();
    empty->commonLevelPrefab = prefab;
    empty->lastLevelPrefab = prefab;
    // Must be set before the next frame, because that is when the markers are created.
    empty->levelsCount = 0;
    app.RunFrame();
    EXPECT_TRUE(empty->levels.empty());
}

TEST_F(HudFixture, ProgressBarFillsAndLabels) {
    eng::RectTransform* root = eng::UiFactory::CreateRect("Bar", nullptr);
    auto* bar = root->GetGameObject().AddComponent<ProgressBar>();
    bar->bar = eng::UiFactory::CreateImage("Fill", root, "", glm::vec4(1));
    bar->text = eng::UiFactory::CreateLabel("Text", root, "", 30);
    bar->SetProgress(3, 4);
    // The fill needs time to reach 3 / 4 = 0.75, so frames run before it is read.
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(bar->bar->GetFillAmount(), 0.75f);
    EXPECT_EQ(bar->text->GetText(), "3 %");
    bar->SetProgress(0.5f);
    // The single-argument form takes a fraction and writes it as a percentage without waiting for
    // a frame: 0.5 becomes "50 %".
    EXPECT_EQ(bar->text->GetText(), "50 %");
    bar->SetProgress(0, 0);  // nothing to count: an empty bar
    app.RunFrames(20);
    // Dividing 0 by 0 would give NaN, so an empty total has to end as a fill of 0.
    EXPECT_FLOAT_EQ(bar->bar->GetFillAmount(), 0.0f);
}

TEST_F(HudFixture, StagesAndStarsStayInsideTheirLists) {
    eng::RectTransform* root = eng::UiFactory::CreateRect("Stages", nullptr);
    auto* stages = root->GetGameObject().AddComponent<StageProgress>();
    stages->ResetStages();  // empty list: nothing to do
    stages->EndStage(1);
    for (int i = 0; i < 3; ++i) {
        // The three names are the sprites for a stage not yet reached, the current one and a
        // finished one, in that order.
        stages->stages.push_back(
            {eng::UiFactory::CreateImage("S", root, "", glm::vec4(1)), "Square", "Circle", "Ring"});
    }
    stages->ResetStages();
    EXPECT_EQ(stages->stages[0].image->GetSprite()->Name, "Circle");
    EXPECT_EQ(stages->stages[1].image->GetSprite()->Name, "Square");
    // Stages count from 1 while the list counts from 0: EndStage(3) finishes entry 2, and the
    // entry after it would lie past the end.
    stages->EndStage(3);  // the last stage: done, no next one
    EXPECT_EQ(stages->stages[2].image->GetSprite()->Name, "Ring");
    stages->EndStage(1);
    EXPECT_EQ(stages->stages[0].image->GetSprite()->Name, "Ring");
    // Ending stage 1 marks entry 0 as finished and makes entry 1 the current stage.
    EXPECT_EQ(stages->stages[1].image->GetSprite()->Name, "Circle");

    auto* stars = root->GetGameObject().AddComponent<StarsUI>();
    stars->starIcon = "Circle";
    stars->starBackgroundIcon = "Ring";
    for (int i = 0; i < 3; ++i)
        stars->stars.push_back(eng::UiFactory::CreateImage("Star", root, "", glm::vec4(1)));
    stars->SetCount(0);
    for (auto& s : stars->stars) EXPECT_EQ(s->GetSprite()->Name, "Ring");
    // Five exceeds the three icons, so all of them are filled and the surplus is ignored.
    stars->SetCount(5);
    for (auto& s : stars->stars) EXPECT_EQ(s->GetSprite()->Name, "Circle");
}
