/*
 * Builds the hero selection pop-up's widget tree and stores its parts in the components that drive
 * them. Build makes the frame, the large preview with its buttons, and an empty row for the cards.
 * Card is handed to that row as a factory and runs later, when the row is initialised. No hero
 * data is read here; HeroSelectionPopUp::Initialize has to be called before the pop-up shows
 * anything useful.
 */
#include "menu/heroes/HeroSelectionPopUpTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpKit.h"
#include "menu/heroes/HeroSelectionPopUp.h"
#include "menu/screens/MenuScreensIcons.h"

using eng::UiFactory;

namespace {

// Full size of a card before the row scales it down; its height is also the height of the row.
constexpr glm::vec2 CARD{190, 250};
constexpr glm::vec4 DIM{0.75f, 0.78f, 0.88f, 1.0f};

// Creates one unfilled card. The root carries the component and has no graphic of its own; the
// outline and the body are its children, and everything the player sees on the card sits under the
// body.
HeroPreviewCard* Card(eng::Transform& parent) {
    eng::RectTransform* root = UiFactory::CreateRect("HeroCard", &parent, CARD);
    auto* card = root->GetGameObject().AddComponent<HeroPreviewCard>();
    // Created before the body, so it lies behind it. Being 16 units larger each way, it shows as a
    // border 8 units wide.
    eng::Image* outline =
        UiFactory::CreateImage("SelectedOutline", root, "RoundedRect", PopUpKit::ACCENT, CARD + 16.0f);
    outline->Type = eng::ImageType::Sliced;
    card->_selectedOutline = &outline->GetGameObject();
    eng::Image* body = UiFactory::CreateImage("Body", root, "RoundedRect", {0.2f, 0.23f, 0.36f, 1.0f}, CARD);
    body->Type = eng::ImageType::Sliced;
    // The button sits on the body, whose image is both the surface to press and the graphic the
    // button acts on.
    auto* button = body->GetGameObject().AddComponent<eng::Button>();
    button->TargetGraphic = body;
    card->_widgetButton = button;
    eng::Image* portrait =
        UiFactory::CreateImage("Portrait", &body->GetTransform(), "", glm::vec4(1.0f), {160, 160});
    portrait->GetRectTransform().SetAnchoredPosition({0, 35});
    card->_heroPreviewImage = portrait;
    card->_heroNameLabel = &PopUpKit::Text("Name", body->GetTransform(), "", 32, {180, 50}, {0, -80});
    eng::Image* locked =
        UiFactory::CreateImage("LockedOverlay", &body->GetTransform(), "RoundedRect", {0, 0, 0, 0.55f}, CARD);
    locked->Type = eng::ImageType::Sliced;
    // The overlay covers the whole body, so it must let presses through; otherwise a locked hero
    // could not be previewed, and buying starts from the preview.
    locked->RaycastTarget = false;
    UiFactory::CreateImage("Lock", &locked->GetTransform(), "menu_screens_lock", glm::vec4(1.0f), {80, 80})
        ->GetRectTransform()
        .SetAnchoredPosition({0, 40});
    card->_lockedOverlay = &locked->GetGameObject();
    // Centred at -125 - 34 = -159 and 56 high, it spans -131 to -187 from the card's centre, so it
    // begins 6 units under the body and lies outside the row's own rectangle.
    eng::Image* bottom =
        UiFactory::CreateImage("Price", &body->GetTransform(), "RoundedRect", PopUpKit::TEXT_DARK, {180, 56});
    bottom->Type = eng::ImageType::Sliced;
    // The price hangs below the card, clear of the name.
    bottom->GetRectTransform().SetAnchoredPosition({0, -CARD.y * 0.5f - 34});
    bottom->RaycastTarget = false;
    // Only the object is kept, as the card shows or hides the price together with its icon and
    // amount.
    card->_bottomPartOrigin = &bottom->GetGameObject();
    eng::Image* currency =
        UiFactory::CreateImage("Currency", &bottom->GetTransform(), "Coin", glm::vec4(1.0f), {44, 44});
    currency->GetRectTransform().SetAnchoredPosition({-60, 0});
    card->_unlockCurrencyPriceIcon = currency;
    eng::Label& price =
        PopUpKit::Text("Amount", bottom->GetTransform(), "0", 34, {120, 50}, {22, 0}, PopUpKit::ACCENT);
    card->_unlockCurrencyPriceLabel = &price;
    return card;
}

// Builds a button with a currency icon and an amount, both placeholders until a price is set. The
// name and the colour are all that differ between the two purchase buttons; the place is the same
// for both.
CurrencyPriceButton& PriceButton(const char* name, eng::Transform& parent, glm::vec4 color) {
    eng::Image* image = UiFactory::CreateImage(name, &parent, "RoundedRect", color, {440, 140});
    image->GetRectTransform().SetAnchoredPosition({0, -200});
    auto* engineButton = image->GetGameObject().AddComponent<eng::Button>();
    engineButton->TargetGraphic = image;
    auto* button = image->GetGameObject().AddComponent<CurrencyPriceButton>();
    // The price button works through the engine button on the same object, so that one is added
    // first and handed over here.
    button->_thisButton = engineButton;
    button->_buttonBackgroundImage = image;
    button->_animateButtonPump = true;
    eng::Image* icon =
        UiFactory::CreateImage("Currency", &image->GetTransform(), "Coin", glm::vec4(1.0f), {90, 90});
    icon->GetRectTransform().SetAnchoredPosition({-130, 0});
    button->_currencyImage = icon;
    button->_currencyLabel =
        &PopUpKit::Text("Price", image->GetTransform(), "0", 60, {280, 120}, {50, 0}, PopUpKit::TEXT_DARK);
    return *button;
}

}  // namespace

HeroSelectionPopUp& HeroSelectionPopUpTemplate::Build(eng::Transform& parent,
                                                      std::shared_ptr<GameAreaConfigContainer> areas) {
    MenuScreensIcons::EnsureRegistered();
    eng::RectTransform* root = UiFactory::CreateStretched("HeroSelectionPopUp", &parent);
    auto* popUp = root->GetGameObject().AddComponent<HeroSelectionPopUp>();
    const glm::vec2 size{1000, 1400};
    // Has to run before the container and the shade are adjusted below, since no other step here
    // sets them up.
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, size, "HEROES");
    // Opened and closed at once by the tab, without the pop-up animations: full size, full shade.
    popUp->_contentContainer->SetLocalScale(glm::vec3(1.0f));
    popUp->_backgroundShadeImage->SetColor({0, 0, 0, 0.8f});
    // The centre is at -700 + 80 = -620; with a height of 110 the button ends 25 units above the
    // panel's lower edge.
    popUp->_returnButton =
        &PopUpKit::Button("Return", panel, "BACK", {300, 110}, {0, -size.y * 0.5f + 80}, PopUpKit::CALM);

    // Spans -290 to 610 in the panel, and positions of its children count from its own centre: a
    // button at -200 in here is at -40 in the panel.
    eng::RectTransform* previewRoot = UiFactory::CreateRect("SelectedHeroPreview", &panel, {960, 900});
    previewRoot->SetAnchoredPosition({0, 160});
    auto* preview = previewRoot->GetGameObject().AddComponent<SelectedHeroPreviewWidget>();
    // Takes over the shared pointer, so `areas` is empty from here on.
    preview->_gameAreaConfigContainer = std::move(areas);
    // Drawn behind the portrait because it is created first; both share one centre.
    eng::Image* halo = UiFactory::CreateImage("Halo", previewRoot, "Circle", {1, 1, 1, 0.1f}, {420, 420});
    halo->GetRectTransform().SetAnchoredPosition({-220, 170});
    eng::Image* portrait = UiFactory::CreateImage("Portrait", previewRoot, "", glm::vec4(1.0f), {360, 360});
    portrait->GetRectTransform().SetAnchoredPosition({-220, 170});
    preview->_heroIcon = portrait;
    preview->_heroName =
        &PopUpKit::Text("Name", *previewRoot, "", 64, {420, 90}, {230, 320}, PopUpKit::ACCENT);
    eng::Label& description =
        PopUpKit::Text("Description", *previewRoot, "", 34, {440, 150}, {230, 200}, DIM);
    // The text is wider than its 440 units can hold on one line for longer descriptions, so it
    // wraps inside the box.
    description.SetWrap(true);
    preview->_heroDescription = &description;
    UiFactory::CreateImage("HealthIcon", previewRoot, "Stat_Health", glm::vec4(1.0f), {70, 70})
        ->GetRectTransform()
        .SetAnchoredPosition({60, 80});
    preview->_heroHealthLabel = &PopUpKit::Text("Health", *previewRoot, "0", 52, {140, 80}, {160, 80});
    UiFactory::CreateImage("DamageIcon", previewRoot, "Stat_Damage", glm::vec4(1.0f), {70, 70})
        ->GetRectTransform()
        .SetAnchoredPosition({260, 80});
    preview->_heroDamageLabel = &PopUpKit::Text("Damage", *previewRoot, "0", 52, {140, 80}, {360, 80});
    eng::RectTransform* abilityRoot = UiFactory::CreateRect("Ability", previewRoot, {300, 110});
    abilityRoot->SetAnchoredPosition({230, -30});
    auto* ability = abilityRoot->GetGameObject().AddComponent<PlayerHeroSpecialAbilityWidget>();
    eng::RectTransform* abilityContainer = UiFactory::CreateStretched("Container", abilityRoot);
    // A child object and not the widget's own, so the title and the icon can be switched off while
    // the component's object stays active.
    ability->_widgetContainer = &abilityContainer->GetGameObject();
    PopUpKit::Text("AbilityTitle", *abilityContainer, "STARTS WITH", 30, {200, 50}, {-50, 0}, DIM);
    eng::Image* abilityIcon =
        UiFactory::CreateImage("Icon", abilityContainer, "", glm::vec4(1.0f), {100, 100});
    abilityIcon->GetRectTransform().SetAnchoredPosition({110, 0});
    ability->_abilityIcon = abilityIcon;
    preview->_heroAbilityWidget = ability;

    // The select button, the two purchase buttons and the info table all occupy the spot at {0,
    // -200}, so they are alternatives and only one of them should be visible at a time.
    preview->_selectButton = &PopUpKit::Button("Select", *previewRoot, "SELECT", {440, 140}, {0, -200},
                                               {0.45f, 0.85f, 0.4f, 1.0f});
    preview->_purchaseButton_Active = &PriceButton("BuyActive", *previewRoot, {0.45f, 0.85f, 0.4f, 1.0f});
    preview->_purchaseButton_Passive = &PriceButton("BuyPassive", *previewRoot, {0.5f, 0.5f, 0.55f, 1.0f});
    eng::Image* info = UiFactory::CreateImage("InfoTable", previewRoot, "RoundedRect",
                                              {0.1f, 0.1f, 0.16f, 1.0f}, {700, 130});
    info->GetRectTransform().SetAnchoredPosition({0, -200});
    // The text is a child of this image, so switching this one object shows or hides both.
    preview->_infoTableSoon = &info->GetGameObject();
    eng::Label& infoText =
        PopUpKit::Text("InfoText", info->GetTransform(), "", 50, {660, 110}, {0, 0}, PopUpKit::ACCENT);
    infoText.SetAutoSize(true, 20, 50);  // a long area name shrinks onto one line
    preview->_infoTableText = &infoText;
    popUp->_selectedHeroPreview = preview;

    // Spans -485 to -235 in the panel. The price tags of unscaled cards reach down to -360 - 187 =
    // -547, which leaves 18 units to the top of the return button at -565.
    eng::RectTransform* cardsRoot = UiFactory::CreateRect("HeroCards", &panel, {960, CARD.y});
    cardsRoot->SetAnchoredPosition({0, -360});
    auto* cards = cardsRoot->GetGameObject().AddComponent<HeroPreviewCardsArea>();
    // The row is its own parent for the cards, and initialising it removes every child, so nothing
    // else may be placed under this object.
    cards->_previewParent = cardsRoot;
    cards->_heroPreviewCard = &Card;
    popUp->_heroCardsWidget = cards;
    // Comes after the whole tree is built, as the price buttons and the info table leave their
    // image type unset. Cards are created later, which is why Card sets Sliced itself.
    PopUpKit::SliceRoundedRects(root->GetGameObject());
    root->GetGameObject().SetActive(false);
    return *popUp;
}
