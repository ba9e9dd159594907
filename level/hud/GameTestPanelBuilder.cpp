/*
 * Builds the developer canvas and hands its buttons to two components. PauseWidget_TEST gets the
 * column's switches and plain buttons, while GameTestPanelControlWidget gets the toggle and the
 * column it controls. No click handlers are attached here, so the actions are left to those
 * components.
 */
#include "level/hud/GameTestPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/devtools/GameTestPanelControlWidget.h"
#include "frame/devtools/PauseWidget_TEST.h"
#include "frame/uikit/SafeAreaLayout.h"
#include "frame/widgets/BasicButton.h"
#include "frame/widgets/OnOffButtonWithColor.h"
#include "level/popups/PopUpKit.h"

namespace {

using eng::UiFactory;

constexpr glm::vec2 BUTTON{300, 84};

eng::Button* PlainButton(eng::Transform& column, const std::string& text, glm::vec4 color) {
    // The text serves both as the object's name and as its caption.
    BasicButton& button = PopUpKit::Button(text, column, text, BUTTON, {0, 0}, color);
    return button._thisButton.Get();
}

// A switch that reads on (green) or off (grey); pressing it flips it.
OnOffButtonWithColor* Switch(eng::Transform& column, const std::string& text) {
    BasicButton& button = PopUpKit::Button(text, column, text, BUTTON, {0, 0}, PopUpKit::CALM);
    // The switch is added to the button that the kit has already built and reuses its click target
    // and background image, so both components work on the same object.
    auto* toggle = button.GetGameObject().AddComponent<OnOffButtonWithColor>();
    toggle->_widgetButton = button._thisButton;
    toggle->_buttonBackground = button._buttonBackgroundImage;
    toggle->_visualsConfig.ActiveColor = {0.36f, 0.8f, 0.4f, 1.0f};
    toggle->_visualsConfig.PassiveColor = {0.5f, 0.5f, 0.55f, 1.0f};
    return toggle;
}

}  // namespace

GameTestPanelBuilder::Panel GameTestPanelBuilder::Build() {
    Panel panel;
    eng::Canvas* canvas = UiFactory::CreateCanvas("GameTestPanel", 90);
    eng::RectTransform* safe = SafeAreaLayout::CreatePanel("SafeArea", &canvas->GetTransform());
    eng::RectTransform* root = UiFactory::CreateRect("TestPanel", safe);
    // The top offset of 320 starts the panel 20 below the game display, whose last row ends at
    // 300.
    UiFactory::Place(*root, {0, 1}, {0, 1}, {0, 1}, {24, -320}, {320, 1000});

    BasicButton& toggleButton =
        PopUpKit::Button("TestPanelToggle", *root, "DEV", {120, 70}, {0, 0}, PopUpKit::DANGER);
    UiFactory::Place(dynamic_cast<eng::RectTransform&>(toggleButton.GetGameObject().GetTransform()), {0, 1},
                     {0, 1}, {0, 1}, {0, 0}, {120, 70});
    eng::RectTransform* column = UiFactory::CreateRect("Buttons", root);
    // Going 84 down clears the 70 high toggle with a gap of 14. Ten buttons of 84 with nine gaps
    // of 8 take 840 + 72 = 912 of the 920, so an eleventh would need a taller column.
    UiFactory::Place(*column, {0, 1}, {0, 1}, {0, 1}, {0, -84}, {BUTTON.x, 920});
    auto* layout = column->GetGameObject().AddComponent<eng::VerticalLayoutGroup>();
    layout->Spacing = 8.0f;
    // Forced expansion is off so that spare space in the column is not shared out between the
    // buttons.
    layout->ChildForceExpandHeight = false;
    layout->ChildForceExpandWidth = false;

    auto* buttons = root->GetGameObject().AddComponent<PauseWidget_TEST>();
    buttons->_pauseResumeButton = Switch(*column, "Pause");
    buttons->_stopResumeShootButton = Switch(*column, "Shooting");
    buttons->_forceLoose = PlainButton(*column, "Lose", PopUpKit::DANGER);
    buttons->_forceWin = PlainButton(*column, "Win", PopUpKit::ACCENT);
    buttons->_forceWheel = PlainButton(*column, "Wheel", PopUpKit::ACCENT);
    buttons->_forceLevelUp = PlainButton(*column, "Level up", PopUpKit::ACCENT);
    buttons->_coinsIncomeButton = PlainButton(*column, "+1000 coins", PopUpKit::CALM);
    buttons->_crystalsIncomeButton = PlainButton(*column, "+100 crystals", PopUpKit::CALM);
    buttons->_increaseSpeedButton = PlainButton(*column, "Faster hero", PopUpKit::CALM);
    buttons->_barricadeButton = PlainButton(*column, "Barricade", PopUpKit::CALM);

    // The toggle sits beside the column rather than in it, so it stays reachable while the column
    // is hidden.
    auto* toggle = toggleButton.GetGameObject().AddComponent<GameTestPanelControlWidget>();
    toggle->_thisButton = toggleButton._thisButton;
    toggle->_controlPanelContent = column;
    PopUpKit::SliceRoundedRects(canvas->GetGameObject());
    panel.Buttons = buttons;
    panel.Toggle = toggle;
    return panel;
}
