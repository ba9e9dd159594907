/*
 * Keeps a debug overlay section registered while the component is enabled; each overlay pass draws
 * the buttons and turns a click into a Show call on the matching panel.
 */
#include "frame/toolkits/uichain/demo/DemoButtons.h"

#include <imgui.h>

#include "engine/sdk/DebugOverlay.h"

namespace Features::UI::UIChain::Demo {

void DemoButtons::OnEnable() {
    // The callback holds a Ref and checks it, so it does nothing once the component is gone.
    eng::Ref<DemoButtons> self(this);
    _guiId = eng::DebugOverlay::Instance().AddSection("UI chain demo", [self] {
        if (self) self->OnGUI();
    });
}

void DemoButtons::OnDisable() {
    if (_guiId != 0) eng::DebugOverlay::Instance().RemoveSection(_guiId);
    // Zero marks that no section is held, so a second OnDisable removes nothing.
    _guiId = 0;
}

void DemoButtons::OnGUI() {
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 size(io.DisplaySize.x / 2.0f, io.DisplaySize.y / 4.0f);
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
                                   ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("UIChainDemoButtons", nullptr, flags)) {
        // GetFontSize includes the window's scale, so it is reset first. A base size of 15 then
        // gives a scale of 30 / 15 = 2.
        ImGui::SetWindowFontScale(1.0f);
        ImGui::SetWindowFontScale(FONT_SIZE / ImGui::GetFontSize());
        const ImGuiStyle& style = ImGui::GetStyle();
        // Three buttons leave two gaps: 260 high with a spacing of 4 gives (260 - 8) / 3 = 84
        // each.
        const float height = (ImGui::GetContentRegionAvail().y - 2.0f * style.ItemSpacing.y) / 3.0f;
        // A width of -FLT_MIN stretches to the right edge. The floor of 1 avoids zero and negative
        // heights, which ImGui treats specially.
        const ImVec2 button(-FLT_MIN, height > 1.0f ? height : 1.0f);
        struct Entry {
            const char* label;
            eng::Ref<SomeUI>* panel;
        };
        for (const Entry& entry : {Entry{"Show SomeUI_1 (Can multiple)", &someUI_1},
                                   Entry{"Show SomeUI_2", &someUI_2}, Entry{"Show SomeUI_3", &someUI_3}}) {
            if (ImGui::Button(entry.label, button) && *entry.panel) (*entry.panel)->Show();
        }
    }
    // ImGui requires End even when Begin returns false.
    ImGui::End();
}

}  // namespace Features::UI::UIChain::Demo
