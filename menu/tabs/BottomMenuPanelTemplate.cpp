/*
 * Builds the bar's object tree in code: a full-width strip, an underlay hanging below it, and a
 * centred row holding five buttons made from one table. Each button is assembled by BuildButton,
 * which puts its components on the background image's object and hangs the icon, label, badge and
 * position markers under it. Build then hands the finished buttons to the panel component by
 * index. Nothing here subscribes to clicks or initializes the panel; that is left to the caller.
 */
#include "menu/tabs/BottomMenuPanelTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/widgets/BasicButton.h"
#include "menu/MenuIcons.h"
#include "menu/tabs/BottomMenuButton.h"
#include "menu/tabs/BottomMenuPanel.h"

namespace {

using eng::UiFactory;

struct ButtonLook {
    const char* Name;
    const char* Icon;
    const char* Text;
    BottomMenuButtonType Type;
};

// The row order counts twice: it is the left-to-right slot on screen and the index Build uses to
// fill the panel's fields. Moving a row here means moving the matching assignment in Build, or a
// field will point at another tab's button.
constexpr ButtonLook BUTTONS[] = {
    {"GameStoreButton", "menu_tab_store", "Store", BottomMenuButtonType::GameStore},
    {"CharacterMenuButton", "menu_tab_hero", "Heroes", BottomMenuButtonType::CharacterMenu},
    {"LobbyButton", "menu_tab_lobby", "Battle", BottomMenuButtonType::Lobby},
    {"TalentsButton", "menu_tab_talents", "Talents", BottomMenuButtonType::TalentsMenu},
    {"ComingSoonButton", "menu_tab_soon", "Soon", BottomMenuButtonType::ComingSoon},
};

// `slot` is the zero-based position from the left and `width` the full share of the row, gap
// included. The image is made 12 units narrower than that share.
BottomMenuButton* BuildButton(const ButtonLook& look, eng::RectTransform& bar, int slot, float width) {
    eng::SpriteLibrary& sprites = eng::SpriteLibrary::Instance();
    eng::Image* background =
        UiFactory::CreateImage(look.Name, &bar, "menu_tab_passive", glm::vec4(1.0f), {width - 12.0f, 180.0f});
    background->Type = eng::ImageType::Sliced;
    // Anchored to the row's left edge at mid height with a centred pivot, so x is the middle of
    // the slot. With a width of 216, slot 0 sits at 108 and slot 4 at 972; each image is 204 wide,
    // which leaves 12 units between neighbours.
    UiFactory::Place(background->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                     {width * (static_cast<float>(slot) + 0.5f), 0.0f}, {width - 12.0f, 180.0f});
    auto* engineButton = background->GetGameObject().AddComponent<eng::Button>();
    engineButton->TargetGraphic = background;
    auto* basic = background->GetGameObject().AddComponent<BasicButton>();
    basic->_thisButton = engineButton;
    basic->_buttonBackgroundImage = background;

    eng::Transform& root = background->GetTransform();
    // The two points are empty rects that only mark where the icon rests in each look; the active
    // one is 30 units higher. They are handed to the button below as transforms.
    eng::RectTransform* passivePoint = UiFactory::CreateRect("IconPassivePosition", &root, {10, 10});
    passivePoint->SetAnchoredPosition({0, 0});
    eng::RectTransform* activePoint = UiFactory::CreateRect("IconActivePosition", &root, {10, 10});
    activePoint->SetAnchoredPosition({0, 30});
    eng::Image* icon = UiFactory::CreateImage("Icon", &root, look.Icon, glm::vec4(1.0f), {104, 104});
    // The icon, label, badge and mark all opt out of raycasts, so a press over them reaches the
    // background, which is the button's target.
    icon->RaycastTarget = false;
    eng::Label* label = UiFactory::CreateLabel("Label", &root, std::string("<b>") + look.Text + "</b>", 36.0f,
                                               {0.12f, 0.08f, 0.04f, 1.0f}, {width - 16.0f, 50.0f});
    label->GetRectTransform().SetAnchoredPosition({0, -58});
    label->RaycastTarget = false;
    eng::Image* badge =
        UiFactory::CreateImage("Indicator", &root, "Circle", {0.92f, 0.2f, 0.2f, 1.0f}, {44, 44});
    // With a width of 216 the offset is 216 * 0.5 - 34 = 74 to the right and 66 up, towards the
    // button's upper right corner.
    badge->GetRectTransform().SetAnchoredPosition({width * 0.5f - 34.0f, 66.0f});
    badge->RaycastTarget = false;
    eng::Label* mark =
        UiFactory::CreateLabel("Mark", &badge->GetTransform(), "<b>!</b>", 32.0f, glm::vec4(1.0f), {44, 44});
    mark->RaycastTarget = false;

    // Added once the children exist, since its references point at them. The background starts
    // with the passive sprite, matching an unselected button.
    auto* button = background->GetGameObject().AddComponent<BottomMenuButton>();
    button->_button = basic;
    button->_buttonType = look.Type;
    button->_activeBackground = sprites.Get("menu_tab_active");
    button->_passiveBackground = sprites.Get("menu_tab_passive");
    button->_backgroundImage = background;
    button->_buttonLabel = label;
    button->_iconActivePosition = eng::Ref<eng::Transform>(activePoint);
    button->_iconPassivePosition = eng::Ref<eng::Transform>(passivePoint);
    button->_buttonIcon = eng::Ref<eng::Transform>(&icon->GetTransform());
    button->indicator = badge;
    return button;
}

}  // namespace

BottomMenuPanel* BottomMenuPanelTemplate::Build(eng::RectTransform& parent) {
    // Comes first because the buttons look up their tab sprites by name while they are being
    // built.
    MenuIcons::EnsureRegistered();
    eng::Image* strip =
        UiFactory::CreateImage("BottomMenuPanel", &parent, "Gradient", {0.05f, 0.06f, 0.1f, 0.92f});
    // The anchors span the parent's bottom edge and the width delta is 0, so the strip follows the
    // parent's width while its height stays at HEIGHT.
    UiFactory::Place(strip->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, HEIGHT});
    eng::RectTransform& bar = strip->GetRectTransform();
    // Below the safe area (a home indicator's strip) the bar's colour goes on to the screen's edge.
    eng::Image* underlay = UiFactory::CreateImage("Underlay", &bar, "", {0.05f, 0.06f, 0.1f, 0.92f});
    // Anchored to the strip's bottom edge with the pivot at its own top, so its 400 units extend
    // downwards from the bar and never cover the buttons.
    UiFactory::Place(underlay->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 400});
    underlay->RaycastTarget = false;
    // Gives 216 units a button; the five slots fill the 1080-wide row exactly.
    const float width = 1080.0f / 5.0f;
    // The row has a fixed width and is centred, so on a wider strip the buttons stay together in
    // the middle instead of spreading out.
    eng::RectTransform* row = UiFactory::CreateRect("Buttons", &bar, {1080, HEIGHT});
    UiFactory::Place(*row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, HEIGHT});
    auto* panel = strip->GetGameObject().AddComponent<BottomMenuPanel>();
    BottomMenuButton* buttons[5];
    for (int i = 0; i < 5; ++i) buttons[i] = BuildButton(BUTTONS[i], *row, i, width);
    panel->_gameStoreButton = buttons[0];
    panel->_characterMenuButton = buttons[1];
    panel->_lobbyMenuButton = buttons[2];
    panel->_talentsMenuButton = buttons[3];
    panel->_comingSoonButton = buttons[4];
    return panel;
}
