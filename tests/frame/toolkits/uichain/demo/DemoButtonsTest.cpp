/*
 * Drives the demo's immediate-mode buttons with a simulated pointer and checks that clicks put the
 * right panels in the UI chain. The fixture owns an ImGui context without a window or renderer;
 * each pass sets the mouse state, runs OnGUI between NewFrame and Render, and discards the
 * drawing. Panels register with the provider in their first application frame, so a frame must run
 * before any click.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/toolkits/uichain/UIChainProvider.h"
#include "frame/toolkits/uichain/demo/DemoButtons.h"

using namespace Features::UI::UIChain;
using namespace Features::UI::UIChain::Demo;

namespace {

// Runs the demo's GUI passes in a context of the test's own, with a scripted pointer.
class DemoButtonsGui : public ::testing::Test {
protected:
    DemoButtonsGui() {
        UIChainProvider::Initialize();
        _context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(800.0f, 600.0f);
        io.DeltaTime = 1.0f / 60.0f;
        // Without a file name ImGui neither reads nor writes saved window settings, so runs cannot
        // influence each other.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // The pixels are not used. The call builds the font atlas, which has to exist before
        // NewFrame when no renderer backend supplies it.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~DemoButtonsGui() override {
        ImGui::DestroyContext(_context);
        // Shutdown comes before the provider is cleared, because panels unregister from it as they
        // go.
        app.Shutdown();
        UIChainProvider::SetInstance(nullptr);
    }

    SomeUI* Panel(int order, bool allowMultiple) {
        eng::GameObject* object = eng::GameObject::Create("panel");
        SomeUI* panel = object->AddComponent<SomeUI>();
        panel->content =
            eng::GameObject::Create("content", &object->GetTransform())->AddComponent<eng::CanvasGroup>();
        panel->uiGeneralOrder = order;
        panel->allowMultiple = allowMultiple;
        return panel;
    }

    void Pass(DemoButtons& demo, ImVec2 pointer, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = pointer;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        demo.OnGUI();
        ImGui::Render();
    }

    void Click(DemoButtons& demo, ImVec2 pointer) {
        // A button fires on release, after a press that began over it. The first pass places the
        // pointer with the button up, the second presses and the third releases.
        Pass(demo, pointer, false);
        Pass(demo, pointer, true);
        Pass(demo, pointer, false);
    }

    eng::Application app;
    ImGuiContext* _context = nullptr;
};

}  // namespace

TEST_F(DemoButtonsGui, EachButtonShowsItsPanel) {
    DemoButtons* demo = eng::GameObject::Create("buttons")->AddComponent<DemoButtons>();
    demo->someUI_1 = Panel(1, true);
    demo->someUI_2 = Panel(2, false);
    demo->someUI_3 = Panel(3, false);
    app.RunFrame();

    // The area is (10, 10) to (410, 160); its three buttons share the height.
    Click(*demo, ImVec2(200.0f, 30.0f));
    Click(*demo, ImVec2(200.0f, 30.0f));
    const auto& chain = UIChainProvider::Instance().Chain();
    // Panel 1 allows several requests, so two clicks leave two entries.
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->sender, demo->someUI_1.Get());

    // The buttons are roughly 50 high, so y 145 falls on the third. Its order of 3 puts it ahead
    // of both waiting requests.
    Click(*demo, ImVec2(200.0f, 145.0f));
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0]->sender, demo->someUI_3.Get());
    EXPECT_EQ(UIChainProvider::Instance().CurrentActionData()->sender, demo->someUI_3.Get());

    // Outside the area nothing is pressed.
    Click(*demo, ImVec2(600.0f, 400.0f));
    EXPECT_EQ(chain.size(), 3u);
}
