/*
 * Builds the shared parts of the pop-ups in code: the framed panel, buttons, switches and labels.
 * Each builder creates its images and rectangles under a given parent, adds the components and
 * fills in their references, then returns the piece so that the caller can place more on it. Frame
 * comes first, since it supplies the panel the rest goes on, and the slicing pass comes last,
 * since it only reaches images that already exist.
 */
#include "level/popups/PopUpKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/widgets/BasicButton.h"
#include "frame/widgets/OnOffButton_CustomSettings.h"
#include "level/popups/PopUp.h"

using eng::UiFactory;

// Hands the pop-up its shade and content container, the two things its opening and closing tweens
// act on. The returned panel is a child of the content, so whatever is put on it scales along.
eng::RectTransform& PopUpKit::Frame(PopUp& popUp, eng::RectTransform& root, glm::vec2 size,
                                    const std::string& title) {
    // Starts fully transparent, as the pop-up fades it in. Anchors from 0 to 1 with a zero size
    // delta make it fill the root at any screen size.
    eng::Image* shade = UiFactory::CreateImage("Shade", &root, "", {0.0f, 0.0f, 0.0f, 0.0f});
    shade->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    shade->GetRectTransform().SetSizeDelta({0, 0});
    eng::RectTransform* content = UiFactory::CreateRect("Content", &root, size);
    // Larger than the panel by 12 in each direction, which leaves a border of 6 on every side. It
    // is created before the panel so that it lies behind it.
    eng::Image* edge = UiFactory::CreateImage("PanelEdge", content, "RoundedRect", PANEL_EDGE, size + 12.0f);
    (void)edge;
    eng::Image* panel = UiFactory::CreateImage("Panel", content, "RoundedRect", PANEL, size);
    // The title sits on a ribbon across the panel's top edge.
    eng::Image* ribbon = UiFactory::CreateImage("TitleRibbon", &panel->GetTransform(), "RoundedRect", ACCENT,
                                                {size.x * 0.8f, 130});
    // Half the panel's height above its centre: for a panel 1060 high the ribbon is centred at y =
    // 530, with 65 of its 130 above the edge.
    ribbon->GetRectTransform().SetAnchoredPosition({0, size.y * 0.5f});
    Text("Title", ribbon->GetTransform(), title, 64, {size.x * 0.8f, 130}, {0, 0}, TEXT_DARK);
    popUp._contentContainer = content;
    popUp._backgroundShadeImage = shade;
    return panel->GetRectTransform();
}

BasicButton& PopUpKit::Button(const std::string& name, eng::Transform& parent, const std::string& text,
                              glm::vec2 size, glm::vec2 position, glm::vec4 color) {
    eng::Image* image = UiFactory::CreateImage(name, &parent, "RoundedRect", color, size);
    image->GetRectTransform().SetAnchoredPosition(position);
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    button->TargetGraphic = image;
    // Empty text creates no label at all, which leaves the face free for the caller's own content.
    // Otherwise the font follows the height: a button 160 high gets size 60.8.
    if (!text.empty())
        Text(name + "Text", image->GetTransform(), text, size.y * 0.38f, size, {0, 0}, TEXT_DARK);
    // Sits on the same object as the engine button and the image, and is pointed at both.
    auto* basic = image->GetGameObject().AddComponent<BasicButton>();
    basic->_thisButton = button;
    basic->_buttonBackgroundImage = image;
    basic->_animateButtonPump = true;
    return *basic;
}

// Makes a track with three resting places and two knobs, one for each state, and hands them all to
// the toggle component, which does the switching.
OnOffButton_CustomSettings& PopUpKit::Switch(const std::string& name, eng::Transform& parent,
                                             glm::vec2 position) {
    const glm::vec2 size{220, 90};
    eng::Image* track =
        UiFactory::CreateImage(name, &parent, "RoundedRect", {0.06f, 0.07f, 0.12f, 1.0f}, size);
    track->GetRectTransform().SetAnchoredPosition(position);
    auto* button = track->GetGameObject().AddComponent<eng::Button>();
    button->TargetGraphic = track;
    // The areas are empty rectangles that only mark positions. At x = -60 and 60 with a width of
    // 80 they reach from -100 to 100, leaving 10 free at each end of the 220 track.
    auto area = [&](const char* areaName, float x) {
        eng::RectTransform* rect = UiFactory::CreateRect(areaName, &track->GetTransform(), {80, 80});
        rect->SetAnchoredPosition({x, 0});
        return rect;
    };
    eng::RectTransform* passiveArea = area("PassiveArea", -60);
    eng::RectTransform* middleArea = area("MiddleArea", 0);
    eng::RectTransform* activeArea = area("ActiveArea", 60);
    // Both knobs are created at the track's centre, not in their areas. The label must stay the
    // knob's first child, because the icon references below are taken by index.
    auto knob = [&](const char* knobName, glm::vec4 color, const char* label) {
        eng::Image* image =
            UiFactory::CreateImage(knobName, &track->GetTransform(), "Circle", color, {80, 80});
        Text(std::string(knobName) + "Text", image->GetTransform(), label, 28, {80, 80}, {0, 0}, TEXT_DARK);
        return &image->GetTransform();
    };
    eng::Transform* passiveKnob = knob("PassiveKnob", {0.7f, 0.7f, 0.72f, 1.0f}, "OFF");
    eng::Transform* activeKnob = knob("ActiveKnob", {0.45f, 0.85f, 0.4f, 1.0f}, "ON");
    auto* toggle = track->GetGameObject().AddComponent<OnOffButton_CustomSettings>();
    toggle->_widgetButton = button;
    toggle->_middleArea = middleArea;
    toggle->_passiveArea = passiveArea;
    toggle->_activeArea = activeArea;
    toggle->_passiveButton = passiveKnob;
    toggle->_activeButton = activeKnob;
    // Child 0 is the OFF or ON label made with the knob.
    toggle->_passiveIcon = passiveKnob->GetChild(0);
    toggle->_activeIcon = activeKnob->GetChild(0);
    return *toggle;
}

eng::Label& PopUpKit::Text(const std::string& name, eng::Transform& parent, const std::string& text,
                           float fontSize, glm::vec2 size, glm::vec2 position, glm::vec4 color) {
    eng::Label* label = UiFactory::CreateLabel(name, &parent, text, fontSize, color, size);
    label->GetRectTransform().SetAnchoredPosition(position);
    return *label;
}

// Picks images by comparing sprite pointers, so circles, rings and plain images keep their type.
// Call it once the tree is complete: images added later are not covered.
void PopUpKit::SliceRoundedRects(eng::GameObject& root) {
    const eng::Sprite* rounded = eng::SpriteLibrary::Instance().Get("RoundedRect");
    for (eng::Image* image : root.GetComponentsInChildren<eng::Image>(true))
        if (image->GetSprite() == rounded) image->Type = eng::ImageType::Sliced;
}
