/*
 * Builds the item pop-up's object tree in code and wires each created widget into the matching
 * reference of ItemUpgradePopUp. Build makes the root, the frame and the panel, then adds the
 * parts from top to bottom. The helpers above it make an ability row and the two price widgets,
 * each returning a component whose references are already set. Texts and colours given here are
 * mostly placeholders until the pop-up is initialized for an item.
 */
#include "menu/inventory/ItemUpgradePopUpTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpKit.h"
#include "menu/inventory/InventoryWidgetsTemplates.h"
#include "menu/inventory/ItemUpgradePopUp.h"
#include "menu/screens/MenuScreensIcons.h"

using eng::UiFactory;

namespace {

// The panel's size; the close button's position is derived from it, while the other offsets are
// fixed numbers that have to be adjusted by hand if it changes.
constexpr glm::vec2 SIZE{960, 1500};
constexpr glm::vec4 DIM{0.75f, 0.78f, 0.88f, 1.0f};

// The component sits on the outer row and the visible parts sit under "Content". Hiding the row
// switches off only the content, so the component's own object stays active.
ItemAbilityDisplayWidget& AbilityRow(eng::Transform& parent, int index) {
    eng::RectTransform* row =
        UiFactory::CreateRect("Ability" + std::to_string(index + 1), &parent, {820, 76});
    // A step of 86 for rows 76 high leaves a gap of 10: the rows go to 0, -86 and -172.
    row->SetAnchoredPosition({0, -static_cast<float>(index) * 86.0f});
    auto* widget = row->GetGameObject().AddComponent<ItemAbilityDisplayWidget>();
    eng::Image* content =
        UiFactory::CreateImage("Content", row, "RoundedRect", {0.09f, 0.1f, 0.16f, 1.0f}, {820, 76});
    content->Type = eng::ImageType::Sliced;
    widget->_contentContainer = &content->GetGameObject();
    eng::Image* rarity =
        UiFactory::CreateImage("Rarity", &content->GetTransform(), "Circle", glm::vec4(1.0f), {44, 44});
    rarity->GetRectTransform().SetAnchoredPosition({-370, 0});
    widget->_rarityIndicator = rarity;
    // A child of the rarity mark, so it moves along with it. At 36 inside 44 it leaves a rim of 4
    // on each side where the rarity's colour shows.
    eng::Image* lock = UiFactory::CreateImage("Lock", &rarity->GetTransform(), "menu_screens_lock",
                                              glm::vec4(1.0f), {36, 36});
    widget->_lockIconOnRarity = &lock->GetGameObject();
    // Taken as centre offsets, the name spans -330 to 230 and the income 230 to 400, so they meet
    // without overlapping. Widening one means narrowing or moving the other.
    eng::Label& name = PopUpKit::Text("Name", content->GetTransform(), "", 38, {560, 70}, {-50, 0});
    name.SetAlignment(eng::TextAnchor::MiddleLeft);
    name.SetAutoSize(true, 16, 38);
    widget->_itemAbilityNameLabel = &name;
    eng::Label& income = PopUpKit::Text("Income", content->GetTransform(), "", 40, {170, 70}, {315, 0});
    income.SetAlignment(eng::TextAnchor::MiddleRight);
    widget->_incomeLabel = &income;
    return *widget;
}

// The holder keeps the component while the inner container is what gets hidden for an upgrade
// without a scroll. Initialize can therefore switch the container back on later.
RequiredScrollWidget& ScrollPriceWidget(eng::Transform& parent) {
    eng::RectTransform* holder = UiFactory::CreateRect("RequiredScroll", &parent, {380, 110});
    holder->SetAnchoredPosition({-200, -390});
    auto* widget = holder->GetGameObject().AddComponent<RequiredScrollWidget>();
    eng::RectTransform* container = UiFactory::CreateRect("Container", holder, {380, 110});
    widget->_container_requiredScroll = &container->GetGameObject();
    // Built without a count label, because the "held/needed" text beside it does that job.
    MaterialItemWidget* scroll = InventoryWidgetsTemplates::Scroll(*container, false);
    scroll->GetTransform().SetLocalScale(glm::vec3(0.75f));
    // GetTransform gives the base Transform, and the anchored position exists only on a
    // RectTransform, hence the cast. The -120 mirrors the coin icon's offset, so both prices line
    // up.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(&scroll->GetTransform()))
        rect->SetAnchoredPosition({-120, 0});
    widget->_widget = scroll;
    eng::Label& amount = PopUpKit::Text("Amount", *container, "0/0", 56, {240, 100}, {70, 0});
    amount.SetAutoSize(true, 16, 56);
    widget->_scrollAmountLabel = &amount;
    widget->_referenceLabel = &amount;
    widget->_contentSizeFitter = container->GetGameObject().AddComponent<eng::ContentSizeFitter>();
    return *widget;
}

// Same layout as the scroll price, mirrored to x = 200. Both holders are 380 wide with centres 400
// apart, which leaves 20 between them.
CurrencyRequiredForUpgradeWidget& CoinPrice(eng::Transform& parent) {
    eng::RectTransform* holder = UiFactory::CreateRect("RequiredCurrency", &parent, {380, 110});
    holder->SetAnchoredPosition({200, -390});
    auto* widget = holder->GetGameObject().AddComponent<CurrencyRequiredForUpgradeWidget>();
    eng::Image* icon = UiFactory::CreateImage("Currency", holder, "Coin", glm::vec4(1.0f), {90, 90});
    icon->GetRectTransform().SetAnchoredPosition({-120, 0});
    widget->_currencyImage = icon;
    eng::Label& price = PopUpKit::Text("Price", *holder, "0", 56, {240, 100}, {70, 0});
    price.SetAutoSize(true, 16, 56);
    widget->_currencyLabel = &price;
    widget->_referenceLabel = &price;
    widget->_contentFitter = holder->GetGameObject().AddComponent<eng::ContentSizeFitter>();
    return *widget;
}

}  // namespace

ItemUpgradePopUp& ItemUpgradePopUpTemplate::Build(eng::Transform& parent) {
    // Comes before any image is created, since the ability rows ask for "menu_screens_lock" by
    // name.
    MenuScreensIcons::EnsureRegistered();
    eng::RectTransform* root = UiFactory::CreateStretched("ItemUpgradePopUp", &parent);
    auto* popUp = root->GetGameObject().AddComponent<ItemUpgradePopUp>();
    // All visible parts below are placed on this panel and not on the root.
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, SIZE, "ITEM");
    // With a panel of 960 by 1500 this gives (440, 710), 40 in from the corner on both axes, so
    // the 110 wide button sticks out a little.
    popUp->_closeButton = &PopUpKit::Button("Close", panel, "X", {110, 110},
                                            {SIZE.x * 0.5f - 40, SIZE.y * 0.5f - 40}, PopUpKit::DANGER);
    // The rarity's ribbon under the title.
    eng::Image* rarity = UiFactory::CreateImage("Rarity", &panel, "RoundedRect", glm::vec4(1.0f), {420, 70});
    rarity->GetRectTransform().SetAnchoredPosition({0, 610});
    // White is only a starting colour for the ribbon and the card's layers; InitializeRarity
    // replaces it.
    popUp->_rarityImage = rarity;
    popUp->_rarityLabel =
        &PopUpKit::Text("RarityName", rarity->GetTransform(), "", 44, {400, 66}, {0, 0}, PopUpKit::TEXT_DARK);

    // The item's card: frame, shine, background, icon and the level pin at its corner.
    eng::RectTransform* card = UiFactory::CreateRect("ItemCard", &panel, {300, 300});
    card->SetAnchoredPosition({-250, 390});
    // The layers shrink from 300 to 270, 240 and 210 in the order they are created. The background
    // leaves 15 of the frame visible on each side.
    eng::Image* frame = UiFactory::CreateImage("Frame", card, "RoundedRect", glm::vec4(1.0f), {300, 300});
    popUp->_itemBackgroundFrame = frame;
    eng::Image* background =
        UiFactory::CreateImage("Background", card, "RoundedRect", glm::vec4(1.0f), {270, 270});
    popUp->_itemBackground = background;
    eng::Image* shine = UiFactory::CreateImage("Shine", card, "Circle", glm::vec4(1.0f), {240, 240});
    shine->SetColor({1, 1, 1, 0.35f});
    popUp->_itemBackgroundShine = shine;
    eng::Image* icon = UiFactory::CreateImage("Icon", card, "", glm::vec4(1.0f), {210, 210});
    // Item icons may have different proportions; this keeps them from being stretched to the
    // square.
    icon->PreserveAspect = true;
    popUp->_itemIcon = icon;
    eng::Image* pin = UiFactory::CreateImage("LevelPin", card, "Circle", glm::vec4(1.0f), {96, 96});
    // The card reaches 150 from its centre and the pin 130 + 48 = 178, so the pin overhangs the
    // corner by 28.
    pin->GetRectTransform().SetAnchoredPosition({130, -130});
    popUp->_levelPinBackground = pin;
    popUp->_itemLevel_pinText =
        &PopUpKit::Text("Pin", pin->GetTransform(), "0", 48, {90, 90}, {0, 0}, PopUpKit::TEXT_DARK);

    // Name, level and the stat to the card's right.
    eng::Label& name = PopUpKit::Text("Name", panel, "", 56, {520, 90}, {190, 480});
    name.SetAutoSize(true, 20, 56);
    popUp->_itemName = &name;
    popUp->_itemLevel_fullText = &PopUpKit::Text("Level", panel, "Level 0/0", 44, {520, 70}, {190, 400}, DIM);
    eng::Image* statBack =
        UiFactory::CreateImage("StatBackground", &panel, "RoundedRect", glm::vec4(1.0f), {380, 110});
    // The stat's icon and value are children of this background and move with it.
    statBack->GetRectTransform().SetAnchoredPosition({190, 290});
    popUp->_statsBackground = statBack;
    eng::Image* statIcon =
        UiFactory::CreateImage("StatIcon", &statBack->GetTransform(), "", glm::vec4(1.0f), {80, 80});
    statIcon->GetRectTransform().SetAnchoredPosition({-120, 0});
    statIcon->PreserveAspect = true;
    popUp->_statsIcon = statIcon;
    popUp->_statValue = &PopUpKit::Text("StatValue", statBack->GetTransform(), "0", 64, {220, 100}, {50, 0},
                                        PopUpKit::TEXT_DARK);

    eng::Label& description = PopUpKit::Text("Description", panel, "", 38, {840, 120}, {0, 160}, DIM);
    // Descriptions can be longer than one line of 840.
    description.SetWrap(true);
    popUp->_itemDescription = &description;

    PopUpKit::Text("AbilitiesTitle", panel, "ABILITIES", 42, {600, 70}, {0, 60}, PopUpKit::ACCENT);
    eng::RectTransform* abilities = UiFactory::CreateRect("Abilities", &panel, {820, 260});
    abilities->SetAnchoredPosition({0, -20});
    auto* abilitiesWidget = abilities->GetGameObject().AddComponent<ItemAbilitiesInfoWidget>();
    // The order of the list is the order on screen, top to bottom, and its length limits how many
    // abilities are shown. Raising ABILITY_ROWS needs room too: a fourth row would sit at -20 -
    // 258 = -278, on top of the price title at -300.
    for (int i = 0; i < ABILITY_ROWS; ++i)
        abilitiesWidget->_abilitiesWidgets.emplace_back(&AbilityRow(*abilities, i));
    popUp->_abilitiesWidget = abilitiesWidget;

    PopUpKit::Text("PriceTitle", panel, "UPGRADE PRICE", 42, {600, 70}, {0, -300}, PopUpKit::ACCENT);
    popUp->_requiredScrollWidget = &ScrollPriceWidget(panel);
    popUp->_requiredCurrencyWidget = &CoinPrice(panel);

    const glm::vec4 green{0.45f, 0.85f, 0.4f, 1.0f};
    // Active and passive share one spot and differ in colour, so switching between them looks like
    // one button changing state. Equip and remove share the spot at x = 220 in the same way.
    popUp->_priceButton_Active =
        &PopUpKit::Button("UpgradeActive", panel, "UPGRADE", {400, 140}, {-220, -600}, green);
    popUp->_priceButton_Passive = &PopUpKit::Button("UpgradePassive", panel, "UPGRADE", {400, 140},
                                                    {-220, -600}, {0.5f, 0.5f, 0.55f, 1.0f});
    popUp->_equipButton = &PopUpKit::Button("Equip", panel, "EQUIP", {400, 140}, {220, -600}, PopUpKit::CALM);
    popUp->_removeItemButton =
        &PopUpKit::Button("Remove", panel, "REMOVE", {400, 140}, {220, -600}, PopUpKit::DANGER);
    // Runs after the whole tree is built; add new rounded images above this line.
    PopUpKit::SliceRoundedRects(root->GetGameObject());
    // Inactive until the owner has filled it, so the placeholder texts are not seen.
    root->GetGameObject().SetActive(false);
    return *popUp;
}
