/*
 * Builds the developer interface in code. Build makes a root with the panel, a canvas for the
 * access prompt, one canvas per tool and, if there is a settings screen, an invisible press area.
 * Small helpers create the repeated pieces, and Build stores the pointers they return in the
 * components' fields, which is how the parts find one another. All of it starts out of sight, with
 * the tool canvases disabled and the windows inactive. Inject is a separate step after Build,
 * because it needs a container that can resolve the game controllers.
 */
#include "frame/devtools/DeveloperToolsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "frame/devtools/AccessPanel.h"
#include "frame/devtools/DebugOverlayTool.h"
#include "frame/devtools/DeveloperPanel.h"
#include "frame/devtools/DeveloperPanelEnabler.h"
#include "frame/devtools/DeveloperSettings.h"
#include "frame/devtools/FPSCounter.h"
#include "frame/devtools/PerfomanceTester.h"
#include "frame/devtools/QAConsole.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/uikit/SettingsUI.h"

namespace Nordvik::DeveloperUtilities {

namespace {

using eng::UiFactory;

// Colours are red, green, blue and alpha; at 0.94 alpha a window lets a little of what lies behind
// it show through.
const glm::vec4 WINDOW{0.08f, 0.09f, 0.12f, 0.94f};
const glm::vec4 BUTTON{0.3f, 0.55f, 0.95f, 1.0f};

// The image is both the button's background and its target graphic. The caption is a child label
// of the same size, which callers can reach only through the button's children.
eng::Button* MakeButton(const std::string& name, eng::Transform* parent, const std::string& text,
                        glm::vec2 size, glm::vec2 position, glm::vec4 color = BUTTON) {
    eng::Image* image = UiFactory::CreateImage(name, parent, "RoundedRect", color, size);
    image->GetRectTransform().SetAnchoredPosition(position);
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    button->TargetGraphic = image;
    UiFactory::CreateLabel(name + "Text", &image->GetTransform(), text, 36, glm::vec4(1), size);
    return button;
}

eng::InputField* MakeField(const std::string& name, eng::Transform* parent, glm::vec2 size,
                           glm::vec2 position, bool password) {
    eng::Image* image =
        UiFactory::CreateImage(name, parent, "RoundedRect", {0.92f, 0.92f, 0.95f, 1.0f}, size);
    image->GetRectTransform().SetAnchoredPosition(position);
    auto* field = image->GetGameObject().AddComponent<eng::InputField>();
    field->TextComponent =
        UiFactory::CreateLabel(name + "Text", &image->GetTransform(), "", 44, {0.1f, 0.1f, 0.1f, 1}, size);
    field->Password = password;
    // The limit is shared by both fields made here: it leaves room for a four-digit access code
    // and for a level number.
    field->CharacterLimit = 8;
    return field;
}

// Returns the window's rect so that the caller can use it as the parent of the controls and as the
// content to open and close. The title is placed at half the height less 45, which is y 185 for a
// 460 high window and 405 for a 900 high one.
eng::RectTransform* MakeWindow(const std::string& name, eng::Transform* parent, glm::vec2 size,
                               glm::vec2 position, const std::string& title) {
    eng::Image* window = UiFactory::CreateImage(name, parent, "RoundedRect", WINDOW, size);
    window->GetRectTransform().SetAnchoredPosition(position);
    UiFactory::CreateLabel(name + "Title", &window->GetTransform(), title, 40, {1, 0.85f, 0.3f, 1},
                           {size.x, 70})
        ->GetRectTransform()
        .SetAnchoredPosition({0, size.y / 2 - 45});
    return &window->GetRectTransform();
}

// A tool on a canvas of its own, with the toggle button of its window in a column at the left edge.
template <typename TTool>
TTool* MakeTool(eng::Transform& parent, const std::string& name, const std::string& label, int order,
                float buttonY) {
    eng::Canvas* canvas = UiFactory::CreateCanvas(name + "Canvas", order, &parent);
    auto* tool = canvas->GetGameObject().template AddComponent<TTool>();
    tool->canvas = canvas;
    // Callers step buttonY by 110 (300, 190, 80), so the 90 high toggles stand in one column with
    // gaps of 20. The toggle is a child of the canvas and not of the window, so it stays in view
    // when the window is closed.
    tool->toggleConsole =
        MakeButton(name + "Toggle", &canvas->GetTransform(), label, {220, 90}, {-410, buttonY});
    // Stays disabled until DeveloperPanel::ShowTools enables it, which keeps the toggle button out
    // of sight as well.
    canvas->SetEnabled(false);
    return tool;
}

}  // namespace

// A null settings is accepted: the panel and tools are still built, but there is no press area and
// Enabler stays null. Tools holds plain pointers and owns none of the objects.
DeveloperToolsBuilder::Tools DeveloperToolsBuilder::Build(eng::Transform& parent, SettingsUI* settings) {
    Tools tools;
    eng::GameObject* root = eng::GameObject::Create("DeveloperPanel", &parent);
    tools.Panel = root->AddComponent<DeveloperPanel>();

    // The access prompt.
    eng::Canvas* promptCanvas = UiFactory::CreateCanvas("AccessPanelCanvas", 950, &root->GetTransform());
    // The component sits on the canvas object, which stays active; only the window below it is
    // switched on and off.
    auto* access = promptCanvas->GetGameObject().AddComponent<AccessPanel>();
    eng::RectTransform* prompt =
        MakeWindow("AccessPanel", &promptCanvas->GetTransform(), {700, 460}, {0, 200}, "Developer access");
    // DeveloperPanel::TogglePanel activates the object behind this reference, so it must be the
    // window that is deactivated below.
    access->content = prompt;
    access->passwordInputField = MakeField("Password", prompt, {420, 100}, {0, 40}, true);
    access->loginButton = MakeButton("Login", prompt, "Login", {250, 100}, {-140, -130});
    access->closeButton =
        MakeButton("Close", prompt, "Close", {250, 100}, {140, -130}, {0.6f, 0.25f, 0.25f, 1});
    prompt->GetGameObject().SetActive(false);
    // Must be set before the panel's Start runs, because Start returns without subscribing when
    // there is no prompt.
    tools.Panel->accessPanel = access;

    // QA console.
    tools.Console = MakeTool<QAConsole>(root->GetTransform(), "QAConsole", "QA", 960, 300);
    QAConsole& console = *tools.Console;
    eng::RectTransform* qa =
        MakeWindow("QAConsoleWindow", &console.canvas->GetTransform(), {760, 900}, {110, 250}, "QA console");
    console.content = qa;
    console.levelInputField = MakeField("LevelInput", qa, {240, 90}, {-220, 300}, false);
    console.loadLevelButton = MakeButton("LoadLevel", qa, "Load level", {300, 90}, {120, 300});
    console.addCoinsButton = MakeButton("AddCoins", qa, "+ coins", {300, 90}, {-170, 190});
    console.removeCoinsButton = MakeButton("ClearCoins", qa, "Clear coins", {300, 90}, {170, 190});
    console.showFPSButton = MakeButton("ShowFPS", qa, "FPS", {300, 90}, {-170, 80});
    console.toggleMenuUIButton = MakeButton("ToggleMenuUI", qa, "", {300, 90}, {170, 80});
    // MakeButton returns only the button, so its label is looked up among the children for the
    // console to keep; the empty caption given above is replaced at once.
    console.toggleMenuUIText = console.toggleMenuUIButton->GetComponentInChildren<eng::Label>(true);
    console.toggleMenuUIText->SetText("Hide UI");
    console.winLevelButton = MakeButton("WinLevel", qa, "Win", {300, 90}, {-170, -30});
    console.loseLevelButton = MakeButton("LoseLevel", qa, "Lose", {300, 90}, {170, -30});
    console.levelNameText =
        UiFactory::CreateLabel("SceneName", qa, "SCENE NAME: -", 30, glm::vec4(1), {700, 60});
    console.levelNameText->GetRectTransform().SetAnchoredPosition({0, -150});
    console.levelNumberText =
        UiFactory::CreateLabel("SceneNumber", qa, "SCENE NUMBER IN BUILD: -", 30, glm::vec4(1), {700, 60});
    console.levelNumberText->GetRectTransform().SetAnchoredPosition({0, -210});
    console.buildVersionText =
        UiFactory::CreateLabel("BuildVersion", qa, "BUILD VERSION: -", 30, glm::vec4(1), {700, 60});
    console.buildVersionText->GetRectTransform().SetAnchoredPosition({0, -270});
    // A child of the canvas rather than of the QA window, so closing the window does not take the
    // counter away.
    eng::Label* fps = UiFactory::CreateLabel("FPSCounter", &console.canvas->GetTransform(), "0 FPS", 40,
                                             {0.4f, 1, 0.4f, 1}, {300, 70});
    // Anchored to the bottom right corner, 30 units in from both edges.
    UiFactory::Place(fps->GetRectTransform(), {1, 0}, {1, 0}, {1, 0}, {-30, 30}, {300, 70});
    fps->GetGameObject().AddComponent<FPSCounter>()->fpsText = fps;
    fps->GetGameObject().SetActive(false);
    console.FPSCounter = &fps->GetGameObject();
    // Has to match isOpened, which starts as false: if the window started active, the first click
    // on its toggle would set isOpened to true and seem to do nothing.
    qa->GetGameObject().SetActive(false);

    // Performance tester: its switches and sliders are made from two templates.
    tools.Tester = MakeTool<PerfomanceTester>(root->GetTransform(), "PerfomanceTester", "Perf", 961, 190);
    PerfomanceTester& tester = *tools.Tester;
    eng::RectTransform* perf = MakeWindow("PerfomanceTesterWindow", &tester.canvas->GetTransform(),
                                          {760, 900}, {110, 250}, "Performance");
    tester.content = perf;
    eng::RectTransform* holder = UiFactory::CreateRect("Holder", perf, {700, 760});
    holder->SetAnchoredPosition({0, -40});
    // The layout group stacks the holder's children with 12 units between them, so 80 high rows
    // follow each other every 92 units.
    auto* column = holder->GetGameObject().AddComponent<eng::VerticalLayoutGroup>();
    column->Spacing = 12;
    tester.holder = holder;
    // Templates are kept under an inactive object, apart from the holder, so they do not show up
    // as rows themselves.
    eng::RectTransform* templates = UiFactory::CreateRect("Templates", perf);
    templates->GetGameObject().SetActive(false);
    // Neither builder captures anything from Build, so both can still run after Build has
    // returned. They also ignore the container they are given.
    auto buildButton = [](eng::Container&, eng::Transform* parent) {
        eng::Button* b = MakeButton("PerfomanceTesterButton", parent, "", {640, 80}, {0, 0}, {1, 0, 0, 1});
        b->GetGameObject().AddComponent<PerfomanceTesterButton>();
        return &b->GetGameObject();
    };
    auto buildSlider = [](eng::Container&, eng::Transform* parent) {
        eng::RectTransform* rect = UiFactory::CreateRect("PerfomanceTesterSlider", parent, {640, 110});
        eng::Label* header = UiFactory::CreateLabel("Header", rect, "", 34, glm::vec4(1), {640, 50});
        header->GetRectTransform().SetAnchoredPosition({0, 28});
        eng::Image* track =
            UiFactory::CreateImage("Track", rect, "RoundedRect", {0.3f, 0.3f, 0.35f, 1}, {600, 30});
        track->GetRectTransform().SetAnchoredPosition({0, -25});
        auto* slider = track->GetGameObject().AddComponent<eng::Slider>();
        // The slider covers 0.3 to 1.0 and starts at its upper limit, set below without raising a
        // change event.
        slider->MinValue = 0.3f;
        slider->MaxValue = 1.0f;
        eng::Image* fill =
            UiFactory::CreateImage("Fill", &track->GetTransform(), "RoundedRect", BUTTON, {600, 30});
        // Anchors from corner to corner with a zero size delta make the fill follow the track's
        // size instead of the 600 by 30 it was created with.
        fill->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        fill->GetRectTransform().SetSizeDelta({0, 0});
        // The fill lies over the track, so it must not take pointer hits meant for the track,
        // which carries the slider.
        fill->RaycastTarget = false;
        slider->FillRect = &fill->GetRectTransform();
        slider->SetValueWithoutNotify(1.0f);
        rect->GetGameObject().AddComponent<PerfomanceTesterSlider>();
        return &rect->GetGameObject();
    };
    // Registration comes before the Template calls below, which ask for the builders by these same
    // names.
    eng::Prefabs::Register(PerfomanceTester::BUTTON_TEMPLATE, buildButton);
    eng::Prefabs::Register(PerfomanceTester::SLIDER_TEMPLATE, buildSlider);
    // An empty local container is enough, since the builders do not resolve anything from it.
    eng::Container templatesNeedNoInjection;
    tester.perfomanceTesterButtonPrefab = eng::Prefabs::Template<PerfomanceTesterButton>(
        PerfomanceTester::BUTTON_TEMPLATE, templatesNeedNoInjection, templates);
    tester.perfomanceTesterSliderPrefab = eng::Prefabs::Template<PerfomanceTesterSlider>(
        PerfomanceTester::SLIDER_TEMPLATE, templatesNeedNoInjection, templates);
    perf->GetGameObject().SetActive(false);

    // The debug overlay's tool has no window of its own.
    tools.Overlay = MakeTool<DebugOverlayTool>(root->GetTransform(), "DebugOverlayTool", "Overlay", 962, 80);

    // ShowTools and HideTools walk this list, so a tool left out of it would keep its canvas
    // disabled after access is granted.
    tools.Panel->developerTools = {tools.Console, tools.Tester, tools.Overlay};

    // The hidden area: the top-left corner of the settings screen.
    if (settings) {
        // Fully transparent: the image is there to receive the press, not to be seen.
        eng::Image* area = UiFactory::CreateImage("DeveloperPanelEnabler", &settings->GetTransform(), "",
                                                  {0, 0, 0, 0}, {220, 220});
        UiFactory::Place(area->GetRectTransform(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {220, 220});
        tools.Enabler = area->GetGameObject().AddComponent<DeveloperPanelEnabler>();
        // Both references are required, as OnPointerDown ignores the press while either is unset.
        tools.Enabler->_settingsUI = settings;
        tools.Enabler->_developerPanel = tools.Panel;
    }
    return tools;
}

// Only the console takes controllers here. Call it after Build, once the container can resolve
// both; a Tools without a console is accepted and resolves nothing.
void DeveloperToolsBuilder::Inject(const Tools& tools, eng::Container& container) {
    if (tools.Console) {
        tools.Console->_resourcesController = container.Resolve<GameResourcesController>();
        tools.Console->_progressController = container.Resolve<GameProgressController>();
    }
}

}  // namespace Nordvik::DeveloperUtilities
