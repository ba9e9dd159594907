/*
 * Checks a row of wave progress bars built from a template registered by the test. Initialize
 * creates the bars and picks each one's look, SetActiveWaveWidget chooses the current bar and its
 * maximum, and UpdateWaveWidgetProgress then fills that bar with a short tween. Errors are
 * observed through captured log messages. Each world boots its own application, so the loops start
 * from a fresh display every time.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "level/waves/WavesProgressorWidget.h"

namespace {

// Searches for part of a message, so the wording around the expected text does not matter.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.Message.find(text) != std::string::npos) return true;
    return false;
}

// A display whose bar template has a Regular and a Boss look, the Boss one with an extra icon.
class WavesDisplayWorld {
public:
    WavesDisplayWorld() {
        _app.Boot();
        // The template runs when a bar is created, not when it is registered. It captures this
        // world by pointer, so it reads WithBossLook at that moment and the world must outlive its
        // use.
        eng::Prefabs::Register("TestWaveBar", [this](eng::Container&, eng::Transform* parent) {
            eng::GameObject* object = eng::GameObject::Create("Bar", parent);
            auto* bar = object->AddComponent<WaveWidget>();
            bar->_waveProgressbar =
                eng::GameObject::Create("Slider", &object->GetTransform())->AddComponent<eng::Slider>();
            bar->_fillImage =
                eng::UiFactory::CreateImage("Fill", &object->GetTransform(), "", glm::vec4(1.0f));
            GameWaveWidgetConfig regular;
            regular.FillSprite = &RegularFill;
            bar->_availableConfigs.push_back(regular);
            GameWaveWidgetConfig boss;
            boss.WaveType = GameWaveType::Boss;
            boss.FillSprite = &BossFill;
            // The icon is created after the slider and the fill, which makes it child 2, the index
            // the first test looks up. It starts inactive, so finding it active means the Boss
            // look was applied.
            eng::GameObject* icon = eng::GameObject::Create("Skull", &object->GetTransform());
            icon->SetActive(false);
            boss.AdditionalIcon = &icon->GetTransform();
            if (WithBossLook) bar->_availableConfigs.push_back(boss);
            return object;
        });
        eng::Transform* canvas = &eng::UiFactory::CreateCanvas("Hud", 0)->GetTransform();
        Display = eng::GameObject::Create("Waves", canvas)->AddComponent<WavesProgressorWidget>();
        Display->_waveWidgetPrefab = "TestWaveBar";
        Display->_waveWidgetsParent =
            &eng::GameObject::Create("Row", &Display->GetTransform())->GetTransform();
        Display->Construct(_container);
    }

    static WaveProgressStatus Status(int max, int killed) {
        WaveProgressStatus status;
        status.MaxEnemiesToKill = max;
        status.CurrentEnemiesKilled = killed;
        return status;
    }

    void Frames(int count) { _app.RunFrames(count); }

    // The log and the sprites are declared before the application, so they are destroyed after it,
    // and the sprites outlive the bars that point to them.
    eng::LogCapture Log;
    eng::Sprite RegularFill;
    eng::Sprite BossFill;
    bool WithBossLook = true;
    WavesProgressorWidget* Display = nullptr;

private:
    eng::Application _app;
    eng::Container _container;
};

}  // namespace

TEST(WavesProgressorWidget, OneBarPerWaveAndTheLastInTheBossLook) {
    // With one wave the only bar is also the last, so it must take the Boss look. With three, bars
    // 0 and 1 stay regular.
    for (int waves : {1, 3}) {
        WavesDisplayWorld world;
        world.Display->Initialize(waves);
        const auto& bars = world.Display->WaveWidgets();
        ASSERT_EQ(bars.size(), static_cast<std::size_t>(waves));
        for (int i = 0; i < waves; ++i) {
            const bool last = i == waves - 1;
            EXPECT_EQ(bars[i]->_fillImage->GetSprite(), last ? &world.BossFill : &world.RegularFill) << i;
            EXPECT_EQ(bars[i]->GetTransform().GetChild(2)->GetGameObject().ActiveSelf(), last) << i;
            EXPECT_FLOAT_EQ(bars[i]->_waveProgressbar->GetValue(), 0.0f);
        }
    }
}

TEST(WavesProgressorWidget, InitialisingAgainReplacesTheRow) {
    WavesDisplayWorld world;
    world.Display->Initialize(4);
    world.Display->Initialize(2);
    // The frame gives the four replaced bars time to be destroyed. Without it they could still be
    // counted as children of the row.
    world.Frames(1);
    EXPECT_EQ(world.Display->WaveWidgets().size(), 2u);
    EXPECT_EQ(world.Display->_waveWidgetsParent->ChildCount(), 2u);
}

TEST(WavesProgressorWidget, AMissingLookIsLoggedAndTheBarKeepsItsTemplateLook) {
    WavesDisplayWorld world;
    // Setting this after the constructor still works, because the template reads it while
    // Initialize creates the bars.
    world.WithBossLook = false;
    world.Display->Initialize(2);
    EXPECT_TRUE(Logged(world.Log, "[[[ERROR]]] Missing config for game-wave-widget"));
    EXPECT_EQ(world.Display->WaveWidgets()[1]->_fillImage->GetSprite(), nullptr);
}

TEST(WavesProgressorWidget, ProgressFillsTheCurrentBarAndTheLastKillPumpsIt) {
    WavesDisplayWorld world;
    world.Display->Initialize(2);
    // No wave is active yet, so this progress belongs to no bar. The 30 frames last 0.5 s, longer
    // than the fill tween, so a bar wrongly filled would show it.
    world.Display->UpdateWaveWidgetProgress(WavesDisplayWorld::Status(5, 1));
    world.Frames(30);
    for (const auto& bar : world.Display->WaveWidgets())
        EXPECT_FLOAT_EQ(bar->_waveProgressbar->GetValue(), 0.0f);

    world.Display->SetActiveWaveWidget(10, 1);
    WaveWidget* bar = world.Display->CurrentWaveWidget();
    ASSERT_EQ(bar, world.Display->WaveWidgets()[1].Get());
    EXPECT_FLOAT_EQ(bar->_waveProgressbar->MaxValue, 10.0f);
    world.Display->UpdateWaveWidgetProgress(WavesDisplayWorld::Status(10, 7));
    world.Frames(6);  // 0.1 s of the 0.2 s tween
    // Halfway through the tween the value is about half of 7, hence 3.5. After 18 frames, or 0.3
    // s, it must have settled at 7.
    EXPECT_NEAR(bar->_waveProgressbar->GetValue(), 3.5f, 0.3f);
    world.Frames(12);
    EXPECT_FLOAT_EQ(bar->_waveProgressbar->GetValue(), 7.0f);
    // Seven kills of ten do not finish the wave, so no pump may have started.
    EXPECT_EQ(bar->PumpSequence(), nullptr);

    // This status raises the maximum from 10 to 12 and reaches it in the same call. The bar must
    // take the new maximum, and the pump starts because the kills equal it.
    world.Display->UpdateWaveWidgetProgress(WavesDisplayWorld::Status(12, 12));
    EXPECT_FLOAT_EQ(bar->_waveProgressbar->MaxValue, 12.0f);
    ASSERT_NE(bar->PumpSequence(), nullptr);
    world.Frames(6);
    EXPECT_GT(bar->GetTransform().GetLocalScale().x, 1.05f);
    world.Frames(12);
    EXPECT_FLOAT_EQ(bar->_waveProgressbar->GetValue(), 12.0f);
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(world.Display->WaveWidgets()[0]->_waveProgressbar->GetValue(), 0.0f);
}

TEST(WavesProgressorWidget, AWaveIndexOutsideTheRowIsLoggedAndChangesNothing) {
    // The indices lie just below the row, just past its end (three bars are numbered 0 to 2) and
    // far beyond it.
    for (int index : {-1, 3, 99}) {
        WavesDisplayWorld world;
        world.Display->Initialize(3);
        // A valid wave is made active first, so the rejected call has something to disturb: a
        // maximum of 4 in place of 8, or a different current bar.
        world.Display->SetActiveWaveWidget(8, 0);
        world.Display->SetActiveWaveWidget(4, index);
        EXPECT_TRUE(Logged(world.Log, "[[[ERROR]]] WRONG WAVE INDEX PASSED!")) << index;
        EXPECT_EQ(world.Display->CurrentWaveWidget(), world.Display->WaveWidgets()[0].Get()) << index;
        EXPECT_FLOAT_EQ(world.Display->CurrentWaveWidget()->_waveProgressbar->MaxValue, 8.0f) << index;
    }
}
