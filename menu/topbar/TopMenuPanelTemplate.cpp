/*
 * Builds the top bar's objects and stores their references in a TopMenuPanel. Pill makes the
 * rounded backgrounds, Counter puts a currency widget on one, and Build lays them out from the
 * left with the settings button at the right edge. The texts are placeholders until
 * TopMenuPanel::Initialize runs. The caller must set _talentsConfig before that, because it is not
 * set here and the rank stays unfilled without it.
 */
#include "menu/topbar/TopMenuPanelTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUpIcons.h"
#include "menu/MenuIcons.h"
#include "menu/topbar/CurrencyWidget.h"
#include "menu/topbar/TalentsXP_Widget.h"
#include "menu/topbar/TopMenuPanel.h"

namespace {

using eng::UiFactory;

const glm::vec4 PILL{0.08f, 0.09f, 0.15f, 0.85f};

// Anchor and pivot are both at the left middle, so `x` is the distance from the bar's left edge to
// the pill's left edge.
eng::RectTransform& Pill(const char* name, eng::RectTransform& bar, float x, float width) {
    eng::Image* pill = UiFactory::CreateImage(name, &bar, "RoundedRect", PILL, {width, 96});
    pill->Type = eng::ImageType::Sliced;
    UiFactory::Place(pill->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 96});
    return pill->GetRectTransform();
}

CurrencyWidget* Counter(const char* name, eng::RectTransform& bar, float x, const char* icon,
                        CurrencyType type) {
    eng::RectTransform& pill = Pill(name, bar, x, 270);
    auto* button = pill.GetGameObject().AddComponent<eng::Button>();
    // The pill's own background is the button's graphic, so the whole pill is the click area.
    button->TargetGraphic = pill.GetGameObject().GetComponent<eng::Image>();
    eng::Image* image = UiFactory::CreateImage("Icon", &pill, icon, glm::vec4(1.0f), {84, 84});
    UiFactory::Place(image->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {84, 84});
    // The icon and the amount let clicks through to the pill beneath them.
    image->RaycastTarget = false;
    eng::Label* amount = UiFactory::CreateLabel("Amount", &pill, "0", 54, glm::vec4(1.0f), {170, 90});
    // The text box runs from 96 to 266, just inside the 270-wide pill and clear of the icon, which
    // ends at 92.
    UiFactory::Place(amount->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, 0}, {170, 90});
    amount->SetAlignment(eng::TextAnchor::MiddleLeft);
    amount->SetFontStyle(eng::FontStyle::Bold);
    amount->RaycastTarget = false;
    auto* widget = pill.GetGameObject().AddComponent<CurrencyWidget>();
    widget->_widgetButton = button;
    widget->_currencyAmountLabel = amount;
    widget->_currencyType = type;
    return widget;
}

}  // namespace

TopMenuPanel* TopMenuPanelTemplate::Build(eng::RectTransform& parent) {
    // Both icon sets are registered before the images below ask for sprites by name.
    MenuIcons::EnsureRegistered();
    PopUpIcons::EnsureRegistered();
    eng::RectTransform* bar = UiFactory::CreateRect("TopMenuPanel", &parent, {0, HEIGHT});
    // Stretched across the parent's width and hung from its top edge, with a fixed height.
    UiFactory::Place(*bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, HEIGHT});
    auto* panel = bar->GetGameObject().AddComponent<TopMenuPanel>();

    // The talents rank: a star with the rank in it, and a bar of the rank's experience.
    eng::RectTransform& rankPill = Pill("TalentsXP_Widget", *bar, 24, 330);
    eng::Image* star = UiFactory::CreateImage("RankStar", &rankPill, "Star", glm::vec4(1.0f), {110, 110});
    // At 110 units the star is taller than the 96-unit pill and sticks out on the left, from -7 to
    // 103.
    UiFactory::Place(star->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {48, 0}, {110, 110});
    eng::Label* rank = UiFactory::CreateLabel("Rank", &star->GetTransform(), "1", 46,
                                              {0.25f, 0.12f, 0.0f, 1.0f}, {110, 110});
    rank->SetFontStyle(eng::FontStyle::Bold);
    eng::Image* track = UiFactory::CreateImage("ProgressBar", &rankPill, "RoundedRect",
                                               {0.02f, 0.02f, 0.05f, 1.0f}, {220, 34});
    track->Type = eng::ImageType::Sliced;
    // Place overrides the size given above, so the bar is 210 wide and ends at 310 inside the
    // 330-wide pill.
    UiFactory::Place(track->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, -14}, {210, 34});
    track->RaycastTarget = false;
    eng::Image* fill = UiFactory::CreateImage("Fill", &track->GetTransform(), "RoundedRect",
                                              {0.45f, 0.8f, 1.0f, 1.0f}, {0, 0});
    fill->Type = eng::ImageType::Sliced;
    // Both anchors lie on the track's left edge, so the fill starts with full height and no width;
    // the slider extends it through FillRect.
    UiFactory::Place(fill->GetRectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    fill->RaycastTarget = false;
    auto* slider = track->GetGameObject().AddComponent<eng::Slider>();
    slider->FillRect = &fill->GetRectTransform();
    eng::Label* status = UiFactory::CreateLabel("Status", &rankPill, "0/0", 30, glm::vec4(1.0f), {210, 40});
    UiFactory::Place(status->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 22}, {210, 40});
    auto* talents = rankPill.GetGameObject().AddComponent<TalentsXP_Widget>();
    talents->_talentsXP_Level_Label = rank;
    talents->_talentsXP_ProgressBar = slider;
    talents->_talentsXP_Status = status;
    panel->_talentsXP_widget = talents;

    panel->_coinsCurrencyWidget = Counter("CoinsWidget", *bar, 372, "Coin", CurrencyType::Coins);
    panel->_crystalsCurrencyWidget = Counter("CrystalsWidget", *bar, 660, "Crystal", CurrencyType::Crystals);

    eng::Image* gear = UiFactory::CreateImage("SettingsButton", bar, "RoundedRect", PILL, {110, 110});
    gear->Type = eng::ImageType::Sliced;
    // Anchored to the right edge, unlike the pills. On a bar 1080 wide it spans 946 to 1056, 16
    // units clear of the crystals.
    UiFactory::Place(gear->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {110, 110});
    eng::Image* gearIcon =
        UiFactory::CreateImage("Icon", &gear->GetTransform(), "menu_gear", glm::vec4(1.0f), {80, 80});
    gearIcon->RaycastTarget = false;
    // The gear carries two components: the engine button takes the press, and BasicButton wraps it
    // for the panel.
    auto* engineButton = gear->GetGameObject().AddComponent<eng::Button>();
    engineButton->TargetGraphic = gear;
    auto* settings = gear->GetGameObject().AddComponent<BasicButton>();
    settings->_thisButton = engineButton;
    settings->_buttonBackgroundImage = gear;
    settings->_animateButtonPump = true;
    panel->_settingsButton = settings;
    return panel;
}
