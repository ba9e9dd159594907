/*
 * Follows demo panels through a running application: registration on the first frame, fades driven
 * by the chain, the close button and destruction. Show only raises a request; the chain decides
 * when the content becomes active and its alpha rises, and an interrupted or closed panel fades
 * out before its content is switched off. Tests therefore advance frames past the fade times
 * before looking at the content.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/toolkits/uichain/UIChainProvider.h"
#include "frame/toolkits/uichain/demo/SomeUI.h"

using namespace Features::UI::UIChain;
using namespace Features::UI::UIChain::Demo;

namespace {

class SomeUIScene : public ::testing::Test {
protected:
    SomeUIScene() { UIChainProvider::Initialize(); }
    ~SomeUIScene() override {
        app.Shutdown();  // panels unregister while the provider still exists
        UIChainProvider::SetInstance(nullptr);
    }

    SomeUI* Make(int order) {
        eng::GameObject* root = eng::GameObject::Create("panel");
        eng::GameObject* contentObject = eng::GameObject::Create("content", &root->GetTransform());
        eng::GameObject* closeObject = eng::GameObject::Create("close", &root->GetTransform());
        SomeUI* panel = root->AddComponent<SomeUI>();
        panel->content = contentObject->AddComponent<eng::CanvasGroup>();
        panel->closeButton = closeObject->AddComponent<eng::Button>();
        // Set before the first frame, when the panel starts and registers itself.
        panel->uiGeneralOrder = order;
        return panel;
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so 0.8 s gives 48
    // frames even if the float product falls just short.
    void Seconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    eng::Application app;
};

}  // namespace

TEST_F(SomeUIScene, ShowBeforeRegistrationDoesNothing) {
    SomeUI* panel = Make(1);
    panel->Show();
    // Nothing listens to the panel yet, so the request is lost, not kept for later. Only the
    // second Show reaches the chain.
    EXPECT_TRUE(UIChainProvider::Instance().Chain().empty());
    app.RunFrame();  // Start registers the panel and hides its content
    EXPECT_FALSE(panel->content->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->content->GetAlpha(), 0.0f);
    panel->Show();
    EXPECT_EQ(UIChainProvider::Instance().Chain().size(), 1u);
}

TEST_F(SomeUIScene, HigherPanelInterruptsAndTheLowerReturnsAfterItCloses) {
    SomeUI* low = Make(1);
    SomeUI* high = Make(3);
    app.RunFrame();
    low->Show();
    Seconds(0.5f);
    EXPECT_TRUE(low->content->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(low->content->GetAlpha(), 1.0f);

    high->Show();
    Seconds(0.5f);
    EXPECT_FALSE(low->content->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(low->content->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(high->content->GetAlpha(), 1.0f);

    high->closeButton->Press();
    // The two fades run one after the other and need 36 frames; 48 leave a margin.
    Seconds(0.8f);  // 0.3 s fade-out, then 0.3 s fade-in
    EXPECT_FALSE(high->content->GetGameObject().ActiveSelf());
    EXPECT_TRUE(low->content->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(low->content->GetAlpha(), 1.0f);
    // The closed panel has left the chain, and the lower one kept its request throughout the
    // interruption.
    EXPECT_EQ(UIChainProvider::Instance().Chain().size(), 1u);
}

TEST_F(SomeUIScene, DestroyedPanelLeavesTheChain) {
    SomeUI* low = Make(1);
    SomeUI* high = Make(3);
    app.RunFrame();
    low->Show();
    high->Show();
    // No frame ran since both Show calls, so the lower panel was shown and interrupted at once. It
    // must still end fully visible, so the fade-in after the destruction has to win over the
    // fade-out begun before it.
    eng::Destroy(&high->GetGameObject());
    Seconds(0.5f);
    EXPECT_EQ(UIChainProvider::Instance().Chain().size(), 1u);
    EXPECT_EQ(UIChainProvider::Instance().ControlledUIChainedUI().size(), 1u);
    EXPECT_FLOAT_EQ(low->content->GetAlpha(), 1.0f);
}
