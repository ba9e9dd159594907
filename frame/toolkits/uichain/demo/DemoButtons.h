#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/toolkits/uichain/demo/SomeUI.h"

namespace Features::UI::UIChain::Demo {

// Three immediate-mode buttons, each asking one demonstration panel to show.
class DemoButtons : public eng::Component {
public:
    static constexpr float FONT_SIZE = 30.0f;

    eng::Ref<SomeUI> someUI_1;
    eng::Ref<SomeUI> someUI_2;
    eng::Ref<SomeUI> someUI_3;

    void OnEnable() override;
    void OnDisable() override;

    // One GUI pass: an area at (10, 10), half the screen wide and a quarter high, holding the
    // three buttons stretched to fill it. Called by the debug overlay while it builds a frame.
    void OnGUI();

private:
    int _guiId = 0;
};

}  // namespace Features::UI::UIChain::Demo
