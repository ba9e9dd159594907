/*
 * Assembles the talents tab as a tree of engine objects and stores the references its components
 * work with. Build runs once and makes the fixed parts: canvas, backdrop, masked scroll view,
 * title strip, controller and purchase pop-up. The rows are not made here. BuildRank is handed to
 * the controller as a function pointer, and each rank it makes carries pointers to the talent,
 * super talent and connection builders, so these four must keep the signatures those fields
 * expect. Texts and sprites set here are only starting values.
 */
#include "menu/talents/TalentsTabTemplate.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpKit.h"
#include "menu/screens/MenuPopUpLayer.h"
#include "menu/screens/MenuScreensIcons.h"
#include "menu/talents/PurchaseTalentPopUp.h"
#include "menu/talents/TalentsLevelsAreaController.h"
#include "menu/talents/TalentsTab.h"

using eng::UiFactory;

namespace {

// Both row colours are copied into each rank, which keeps them as its active and locked tint; a
// new row starts with the active one.
constexpr glm::vec4 ROW_ACTIVE{0.22f, 0.26f, 0.42f, 1.0f};
constexpr glm::vec4 ROW_LOCKED{0.14f, 0.14f, 0.18f, 1.0f};
constexpr glm::vec4 LINE_BACK{0.08f, 0.09f, 0.13f, 1.0f};
constexpr glm::vec4 LINE_FILL{0.98f, 0.78f, 0.25f, 1.0f};

// Makes one talent: a button with the TalentWidget on the same object and its parts as children.
// The parts are anchored by fractions of the button, so they follow it when the 100 by 100
// starting size changes.
TalentWidget* BuildTalent(eng::Transform& parent) {
    BasicButton& button = PopUpKit::Button("Talent", parent, "", {100, 100}, {0, 0}, glm::vec4(1.0f));
    auto* widget = button.GetGameObject().AddComponent<TalentWidget>();
    eng::RectTransform& rect = button.GetGameObject().GetComponent<eng::Image>()->GetRectTransform();
    widget->_thisWidgetRect = &rect;
    widget->_widgetButton = &button;
    widget->_backgroundImage = button._buttonBackgroundImage;
    eng::Image* content = UiFactory::CreateImage("Content", &rect, "Talent_Default", glm::vec4(1.0f));
    // The icon takes 76% of the width and 72% of the height, which is 76 by 72 on a 100-unit
    // button; the bottom is left free for the income text.
    UiFactory::Place(content->GetRectTransform(), {0.12f, 0.2f}, {0.88f, 0.92f}, {0.5f, 0.5f}, {0, 0},
                     {0, 0});
    content->PreserveAspect = true;
    widget->_widgetContent = content;
    eng::Label* income = UiFactory::CreateLabel("Income", &rect, "", 30, PopUpKit::TEXT_DARK);
    UiFactory::Place(income->GetRectTransform(), {0, 0}, {1, 0.24f}, {0.5f, 0}, {0, 0}, {0, 0});
    // The text may shrink to 12 so that a long income still fits the bottom 24% of the button.
    income->SetAutoSize(true, 12, 40);
    widget->_talentIncomeLabel = income;
    eng::Image* ready = UiFactory::CreateImage("ReadyToBuy", &rect, "Circle", {0.3f, 0.85f, 0.35f, 1.0f});
    UiFactory::Place(ready->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {0, 0});
    // Replaces the corner point that Place has just set. With a zero size a point would give the
    // circle no area; these anchors span 24% of the button and reach 2% past its top right corner.
    ready->GetRectTransform().SetAnchors({0.78f, 0.78f}, {1.02f, 1.02f});
    PopUpKit::Text("Mark", ready->GetTransform(), "!", 28, {40, 40}, {0, 0}, PopUpKit::TEXT_DARK);
    // The widget keeps the game object rather than the image, so switching it off hides the circle
    // and its "!" together.
    widget->_readyToBuyIcon = &ready->GetGameObject();
    eng::Image* purchased = UiFactory::CreateImage("Purchased", &rect, "Circle", {0.2f, 0.7f, 0.25f, 1.0f});
    purchased->GetRectTransform().SetAnchors({0.78f, 0.78f}, {1.02f, 1.02f});
    // With a zero size delta the circle is exactly as large as its anchor box, whatever size
    // CreateImage gave it.
    purchased->GetRectTransform().SetSizeDelta({0, 0});
    // It shares the corner with the ready mark and is created after it, so while active it draws
    // over that mark. It therefore starts hidden.
    purchased->GetGameObject().SetActive(false);
    widget->_purchasedIcon = &purchased->GetGameObject();
    return widget;
}

// Built like BuildTalent but with neither an income label nor a purchased mark, so the icon can
// take 84% of the button in both directions.
SuperTalentWidget* BuildSuperTalent(eng::Transform& parent) {
    BasicButton& button = PopUpKit::Button("SuperTalent", parent, "", {100, 100}, {0, 0}, glm::vec4(1.0f));
    auto* widget = button.GetGameObject().AddComponent<SuperTalentWidget>();
    eng::RectTransform& rect = button.GetGameObject().GetComponent<eng::Image>()->GetRectTransform();
    widget->_thisWidgetRect = &rect;
    widget->_widgetButton = &button;
    widget->_backgroundImage = button._buttonBackgroundImage;
    eng::Image* content = UiFactory::CreateImage("Content", &rect, "SuperTalent_Default", glm::vec4(1.0f));
    UiFactory::Place(content->GetRectTransform(), {0.08f, 0.08f}, {0.92f, 0.92f}, {0.5f, 0.5f}, {0, 0},
                     {0, 0});
    content->PreserveAspect = true;
    widget->_widgetContent = content;
    eng::Image* ready = UiFactory::CreateImage("ReadyToBuy", &rect, "Circle", {0.3f, 0.85f, 0.35f, 1.0f});
    ready->GetRectTransform().SetAnchors({0.78f, 0.78f}, {1.02f, 1.02f});
    ready->GetRectTransform().SetSizeDelta({0, 0});
    PopUpKit::Text("Mark", ready->GetTransform(), "!", 28, {40, 40}, {0, 0}, PopUpKit::TEXT_DARK);
    widget->_readyToBuyIcon = &ready->GetGameObject();
    return widget;
}

// A line is two images: a dark bar and a bright one stretched over it. Only the dark bar needs to
// be sized and placed, because the fill follows its rectangle.
TalentWidgetConnection* BuildConnection(eng::Transform& parent) {
    eng::Image* back = UiFactory::CreateImage("Connection", &parent, "", LINE_BACK, {10, 10});
    auto* connection = back->GetGameObject().AddComponent<TalentWidgetConnection>();
    connection->_thisWidgetRect = &back->GetRectTransform();
    eng::Image* fill = UiFactory::CreateImage("Fill", &back->GetTransform(), "", LINE_FILL);
    fill->GetRectTransform().Stretch();
    // A filled image is cut along its height, so a line can be shown partly lit by its fill amount
    // alone, without resizing it.
    fill->Type = eng::ImageType::Filled;
    fill->Method = eng::FillMethod::Vertical;
    fill->FillOrigin = 0;
    connection->_fillImage = fill;
    return connection;
}

// Makes an empty row with its background, line container and rank badge. No talents are added
// here; the row gets the builders for them at the end.
TalentsLevelWidget* BuildRank(eng::Transform& parent) {
    eng::RectTransform* root = UiFactory::CreateRect("TalentsLevel", &parent, {1080, 400});
    auto* rank = root->GetGameObject().AddComponent<TalentsLevelWidget>();
    rank->_thisWidgetRect = root;
    rank->_activeColor = ROW_ACTIVE;
    rank->_lockedColor = ROW_LOCKED;
    eng::Image* background = UiFactory::CreateImage("Background", root, "RoundedRect", ROW_ACTIVE);
    // The negative size delta insets the background: in a 1080 by 400 row it measures 1056 by 392,
    // leaving 4 units free above and below, so adjacent rows show an 8-unit gap.
    UiFactory::Place(background->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -8});
    background->Type = eng::ImageType::Sliced;
    rank->_backgroundImage = background;
    // Backgrounds draw on a canvas below the tab's, so a line into the rank above is never covered.
    auto* backgroundCanvas = background->GetGameObject().AddComponent<eng::Canvas>();
    // A nested canvas sorts with its parent unless this is set. The sorting order itself is not
    // chosen here; the canvas is stored in the rank so that it can be set later.
    backgroundCanvas->OverrideSorting = true;
    rank->_backgroundImageCanvas = backgroundCanvas;
    // Created before the badge, so the badge draws over any line that passes under it.
    eng::RectTransform* connections = UiFactory::CreateStretched("Connections", root);
    rank->_connectionsContainer = connections;
    // The rank's badge sits at the left edge, halfway up the row.
    eng::RectTransform* place = UiFactory::CreateRect("LevelWidgetPlace", root, {10, 10});
    // The marker is tied to 8% of the row's width, which is 86.4 units in a 1080-wide row, and
    // moves along when the row is resized.
    UiFactory::Place(*place, {0.08f, 0.5f}, {0.08f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    rank->_levelWidgetPlace = place;
    eng::Image* badge =
        UiFactory::CreateImage("LevelWidget", root, "menu_rank_open", glm::vec4(1.0f), {100, 100});
    // The badge is a child of the row, not of the marker, and is not moved to it here; the rank
    // receives both references.
    auto* label = badge->GetGameObject().AddComponent<TalentsLevelLevelWidget>();
    label->_backgroundImage = badge;
    label->_thisRect = &badge->GetRectTransform();
    label->_lockedSprite = "menu_rank_locked";
    label->_unlockedSprite = "menu_rank_open";
    eng::Label* number =
        UiFactory::CreateLabel("Level", &badge->GetTransform(), "1", 44, PopUpKit::TEXT_DARK);
    // The number fills the badge and sizes itself between 12 and 64, so it adapts when the badge
    // is resized or the rank gains a digit.
    number->GetRectTransform().Stretch();
    number->SetAutoSize(true, 12, 64);
    label->_levelLabel = number;
    rank->_levelWidgetRect = label;
    // Plain function pointers: nothing is owned or captured, and they stay valid for the whole run
    // of the program.
    rank->_talentWidgetTemplate = &BuildTalent;
    rank->_superTalentWidgetTemplate = &BuildSuperTalent;
    rank->_connectionTemplate = &BuildConnection;
    return rank;
}

// Makes one way to pay and bundles its button, price label and two background sprite names.
// BuildPopUp calls it twice, and both buttons land on the same spot at (0, -250), so they overlap
// while both are active.
CurrencyButtonConfig PriceButton(const char* name, eng::Transform& parent, const char* icon) {
    BasicButton& button = PopUpKit::Button(name, parent, "", {420, 140}, {0, -250}, glm::vec4(1.0f));
    button._buttonBackgroundImage->SetSprite("menu_button_active");
    button._buttonBackgroundImage->Type = eng::ImageType::Sliced;
    eng::Image* currency =
        UiFactory::CreateImage("Icon", &button.GetTransform(), icon, glm::vec4(1.0f), {90, 90});
    currency->GetRectTransform().SetAnchoredPosition({-120, 0});
    eng::Label& label =
        PopUpKit::Text("Price", button.GetTransform(), "0", 64, {260, 120}, {50, 0}, PopUpKit::TEXT_DARK);
    return {&button, &label, "menu_button_active", "menu_button_passive"};
}

// Makes the single purchase pop-up that the controller uses for the whole tree, and returns it
// inactive.
PurchaseTalentPopUp& BuildPopUp(eng::Transform& parent) {
    eng::RectTransform* root = UiFactory::CreateStretched("PurchaseTalentPopUp", &parent);
    auto* popUp = root->GetGameObject().AddComponent<PurchaseTalentPopUp>();
    const glm::vec2 size{860, 860};
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, size, "TALENT");
    // The centre lies 40 units inside the panel's corner: 860 / 2 - 40 = 390. Half of the 110-unit
    // button is 55, so it reaches 445 and overhangs the panel's edge at 430 by 15.
    popUp->_closeButton = &PopUpKit::Button("Close", panel, "X", {110, 110},
                                            {size.x * 0.5f - 40, size.y * 0.5f - 40}, PopUpKit::DANGER);
    // Created before the icon and on the same centre, so it lies behind it; 360 against 280 leaves
    // a rim of 40 units around the icon.
    eng::Image* halo = UiFactory::CreateImage("IconHalo", &panel, "Circle", {1, 1, 1, 0.12f}, {360, 360});
    halo->GetRectTransform().SetAnchoredPosition({0, 130});
    eng::Image* icon =
        UiFactory::CreateImage("TalentIcon", &panel, "Talent_Default", glm::vec4(1.0f), {280, 280});
    icon->GetRectTransform().SetAnchoredPosition({0, 130});
    icon->PreserveAspect = true;
    popUp->_talentIcon = icon;
    popUp->_talentDescription = &PopUpKit::Text("Description", panel, "", 60, {780, 110}, {0, -100});
    popUp->_coinsButtonData = PriceButton("CoinsButton", panel, "Coin");
    popUp->_crystalsButtonData = PriceButton("CrystalsButton", panel, "Crystal");
    // Runs after the frame and the buttons hang under the root, since parts added later would not
    // be reached.
    PopUpKit::SliceRoundedRects(root->GetGameObject());
    // Price buttons keep their own nine-sliced sprites.
    popUp->_coinsButtonData.Button->_buttonBackgroundImage->Type = eng::ImageType::Sliced;
    popUp->_crystalsButtonData.Button->_buttonBackgroundImage->Type = eng::ImageType::Sliced;
    root->GetGameObject().SetActive(false);
    return *popUp;
}

}  // namespace

// Builds under `parent` and returns the tab without filling the tree; TalentsTab::Initialize must
// still be called with the configs.
TalentsTab& TalentsTabTemplate::Build(eng::Transform& parent) {
    // Comes first so that the icons it registers exist before an image below asks for a sprite by
    // name.
    MenuScreensIcons::EnsureRegistered();
    eng::Canvas* canvas = UiFactory::CreateCanvas("TalentsTab", 0, &parent);
    eng::RectTransform* root = &canvas->GetRectTransform();
    root->Stretch();
    auto* tab = root->GetGameObject().AddComponent<TalentsTab>();
    // The tab component, its canvas and the object it treats as the tab all sit on one game
    // object.
    tab->_tabObject = &root->GetGameObject();
    tab->_thisCanvas = canvas;
    eng::RectTransform* area = root;
    // A solid backdrop on the tab's background canvas, under the rows' own backgrounds: the menu's scene
    // and title stay out of the tree.
    eng::Image* backdrop = UiFactory::CreateImage("Backdrop", area, "", {0.1f, 0.11f, 0.17f, 1.0f});
    backdrop->GetRectTransform().Stretch();
    auto* backdropCanvas = backdrop->GetGameObject().AddComponent<eng::Canvas>();
    backdropCanvas->OverrideSorting = true;
    tab->_backgroundCanvas = backdropCanvas;
    eng::RectTransform* viewport = UiFactory::CreateStretched("Viewport", area);
    // Pivoted at the bottom, the viewport loses its 130 units at the top: a tab 1500 high leaves
    // 1370 for the tree. The number must match the title strip's height below.
    UiFactory::Place(*viewport, {0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -130});
    eng::RectTransform* content = UiFactory::CreateRect("Content", viewport, {1080, 0});
    // Pinned to the viewport's bottom edge with the pivot there too, so added height extends
    // upward and rank 0 stays at the bottom. The width now follows the viewport instead of the
    // 1080 above, and the height is zero until rows give it one.
    UiFactory::Place(*content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    // The tree scrolls under a mask; it opens on rank 0 at the bottom.
    viewport->GetGameObject().AddComponent<eng::RectMask>();
    auto* scroll = viewport->GetGameObject().AddComponent<eng::ScrollRect>();
    scroll->Content = content;
    scroll->Viewport = viewport;
    scroll->Vertical = true;
    scroll->Horizontal = false;
    // The whole viewport takes drags, also between the rows: a clear image under the content.
    eng::Image* dragArea = UiFactory::CreateImage("DragArea", viewport, "", {0, 0, 0, 0});
    dragArea->GetRectTransform().Stretch();
    // Created after the content, the image would otherwise lie over the rows and take the clicks
    // meant for the talents.
    dragArea->GetTransform().SetAsFirstSibling();

    // The title strip draws over the rows scrolled under it.
    eng::Image* strip = UiFactory::CreateImage("TitleStrip", area, "", {0.1f, 0.12f, 0.19f, 1.0f});
    UiFactory::Place(strip->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 130});
    eng::Label& title =
        PopUpKit::Text("Title", strip->GetTransform(), "TALENTS", 72, {900, 110}, {0, 0}, PopUpKit::ACCENT);
    UiFactory::Place(title.GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 110});

    eng::GameObject* controllerObject =
        eng::GameObject::Create("TalentsLevelsAreaController", &root->GetTransform());
    auto* controller = controllerObject->AddComponent<TalentsLevelsAreaController>();
    controller->_talentsLevelWidgetTemplate = &BuildRank;
    // The terminator is just an empty rectangle under the given parent; the lambda captures
    // nothing.
    controller->_terminator = [](eng::Transform& under) {
        return UiFactory::CreateRect("Terminator", &under);
    };
    // Mind the names: _parentScroll receives the scrolled content, while _scrollRect below
    // receives the viewport's rectangle and not the ScrollRect component.
    controller->_parentScroll = content;
    eng::RectTransform* staging = UiFactory::CreateRect("Staging", root);
    // Whatever is put under this inactive parent stays inactive in the hierarchy, and so undrawn,
    // until it is moved elsewhere.
    staging->GetGameObject().SetActive(false);
    controller->_stagingParent = staging;
    controller->_scrollRect = viewport;
    // The pop-up hangs on the pop-up layer, outside the tab's object and scroll mask. The mask
    // cannot clip it, but hiding the tab object does not hide it either, so
    // TalentsTab::AnimateTab_Hide closes it.
    controller->_purchaseTalentPopUp = &BuildPopUp(MenuPopUpLayer::Get());
    tab->_talentsLevelsAreaController = controller;
    return *tab;
}
