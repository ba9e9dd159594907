/*
 * Builds the level-up pop-up's object tree in code and registers the building function with the
 * prefab registry. Build makes a switched-off root, adds the pop-up component and fills its fields
 * with labels, three cards and the continue button. Card and VideoButton work the same way one
 * level down: each creates its own sub-tree, puts a component on the outer rectangle, stores
 * pointers to the inner parts in it and returns it. Corner slicing goes over the finished tree, so
 * it has to stay the last building step.
 */
#include "level/cards/CardsSelectionPopUpTemplate.h"

#include <string>

#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/cards/CardsSelectionPopUp.h"
#include "level/popups/PopUpIcons.h"
#include "level/popups/PopUpKit.h"

using eng::UiFactory;

namespace {

// The slots, the card spacing, the video button's offset and the shine band's height all derive
// from this size. Labels and marks inside a card use fixed offsets, which need adjusting by hand
// when it changes.
constexpr glm::vec2 CARD{290, 560};

// The button and the loading plate are siblings under one slot, and the component sits on the slot
// itself. Hiding either of the two therefore leaves the component's own object active.
RewardedButton& VideoButton(eng::Transform& parent) {
    eng::RectTransform* slot = UiFactory::CreateRect("ClaimForVideo", &parent, {250, 100});
    // Measured from the card's centre: -560 * 0.5 - 80 = -360. The card ends at -280 and the 100
    // high slot starts at -310, which leaves a gap of 30 between them.
    slot->SetAnchoredPosition({0, -CARD.y * 0.5f - 80});
    // The caption stays empty because the icon and the text below take its place.
    BasicButton& button =
        PopUpKit::Button("Video", *slot, "", {250, 100}, {0, 0}, {0.45f, 0.85f, 0.4f, 1.0f});
    eng::RectTransform* content = UiFactory::CreateRect("Content", &button.GetTransform(), {250, 100});
    UiFactory::CreateImage("VideoIcon", content, "RoundedRect", {0.9f, 0.25f, 0.25f, 1.0f}, {60, 44})
        ->GetRectTransform()
        .SetAnchoredPosition({-80, 0});
    PopUpKit::Text("Take", *content, "TAKE", 44, {150, 90}, {35, 0}, PopUpKit::TEXT_DARK);
    eng::RectTransform* loading = UiFactory::CreateRect("Loading", slot, {250, 100});
    UiFactory::CreateImage("LoadingBack", loading, "RoundedRect", {0.4f, 0.42f, 0.5f, 1.0f}, {250, 100});
    PopUpKit::Text("LoadingText", *loading, "LOADING", 36, {240, 90}, {0, 0});
    auto* rewarded = slot->GetGameObject().AddComponent<RewardedButton>();
    rewarded->_button = &button;
    // This is the whole button and not the Content rectangle, so whatever is done to the container
    // also affects the button's background.
    rewarded->_contentContainer = &button.GetTransform();
    rewarded->_loadingContainer = loading;
    return *rewarded;
}

// Builds one card from a zero-based index; index 0 is named Card1. The nesting is slot, origin,
// body, background, then texts and marks. The video button hangs on the slot beside the origin, so
// moving, scaling or hiding the origin changes the card face and leaves the video button alone.
CardSelectionWidget& Card(eng::Transform& parent, int index) {
    eng::RectTransform* slot = UiFactory::CreateRect("Card" + std::to_string(index + 1), &parent, CARD);
    // One step is 290 + 24 = 314, so indices 0, 1 and 2 land at -314, 0 and 314. The three cards
    // span 918 of the panel's 1000. Index 1 is the centre, so another number of cards needs
    // another formula.
    slot->SetAnchoredPosition({(index - 1) * (CARD.x + 24), -20});
    auto* widget = slot->GetGameObject().AddComponent<CardSelectionWidget>();
    eng::RectTransform* origin = UiFactory::CreateRect("CardOrigin", slot, CARD);
    BasicButton& body = PopUpKit::Button("CardBody", *origin, "", CARD, {0, 0}, {0.93f, 0.9f, 0.82f, 1.0f});
    // Subtracting 16 gives 274 by 544, which leaves the lighter body visible as a rim 8 wide on
    // each side.
    eng::Image* back = UiFactory::CreateImage("Background", &body.GetTransform(), "RoundedRect",
                                              {0.2f, 0.24f, 0.4f, 1.0f}, CARD - 16.0f);
    eng::Image* icon =
        UiFactory::CreateImage("Preview", &back->GetTransform(), "Circle", glm::vec4(1.0f), {170, 170});
    icon->GetRectTransform().SetAnchoredPosition({0, 120});
    eng::Label& name = PopUpKit::Text("Name", back->GetTransform(), "", 36, {260, 80}, {0, -10});
    eng::Label& description = PopUpKit::Text("Description", back->GetTransform(), "", 26, {250, 150},
                                             {0, -130}, {0.82f, 0.85f, 0.95f, 1.0f});
    eng::Image* levelBadge =
        UiFactory::CreateImage("LevelWidget", &back->GetTransform(), "Circle", PopUpKit::ACCENT, {76, 76});
    levelBadge->GetRectTransform().SetAnchoredPosition({95, 215});
    eng::Label& level =
        PopUpKit::Text("Level", levelBadge->GetTransform(), "1", 40, {76, 76}, {0, 0}, PopUpKit::TEXT_DARK);
    eng::Image* isNew = UiFactory::CreateImage("NewMark", &back->GetTransform(), "RoundedRect",
                                               {0.9f, 0.3f, 0.28f, 1.0f}, {110, 50});
    isNew->GetRectTransform().SetAnchoredPosition({-85, 225});
    PopUpKit::Text("NewText", isNew->GetTransform(), "NEW", 30, {110, 50}, {0, 0});
    eng::Image* claimed = UiFactory::CreateImage("ClaimedMark", &back->GetTransform(), "Circle",
                                                 {0.45f, 0.85f, 0.4f, 1.0f}, {110, 110});
    claimed->GetRectTransform().SetAnchoredPosition({0, -235});
    PopUpKit::Text("Tick", claimed->GetTransform(), "OK", 40, {110, 110}, {0, 0}, PopUpKit::TEXT_DARK);
    // The band starts with alpha 0 and shows only while ShineSweep raises it. It must be a direct
    // child of the background, because the sweep takes its travel width from the band's parent.
    eng::Image* band =
        UiFactory::CreateImage("ShineBand", &back->GetTransform(), "Square", {1, 1, 1, 0}, {70, CARD.y});
    auto* shine = back->GetGameObject().AddComponent<ShineSweep>();
    shine->_band = band;

    widget->_cardNameLbael = &name;
    widget->_previewImage = icon;
    widget->_cardLevelWidget = &levelBadge->GetGameObject();
    widget->_cardLevelLbael = &level;
    widget->_cardDescriptionLbael = &description;
    widget->_widgetButton = &body;
    widget->_claimButton_ForVideo = &VideoButton(*slot);
    widget->_cardBacground = back;
    widget->_claimedCardMark = &claimed->GetGameObject();
    widget->_shiny = shine;
    widget->_cardOrigin = &origin->GetGameObject();
    widget->_newAbilityMark = &isNew->GetGameObject();
    // Of the two marks only this one is switched off here; the NEW mark stays active.
    claimed->GetGameObject().SetActive(false);
    return *widget;
}

}  // namespace

// Hands over Build as a function pointer, so no object is created yet.
void CardsSelectionPopUpTemplate::Register() {
    eng::Prefabs::Register(NAME, &CardsSelectionPopUpTemplate::Build);
}

eng::GameObject* CardsSelectionPopUpTemplate::Build(eng::Container&, eng::Transform* parent) {
    PopUpIcons::EnsureRegistered();
    eng::RectTransform* root = UiFactory::CreateStretched(NAME, parent);
    // Switched off before the component is added, so the pop-up isn't enabled while its fields are
    // still empty.
    root->GetGameObject().SetActive(false);
    auto* popUp = root->GetGameObject().AddComponent<CardsSelectionPopUp>();
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, {1000, 1150}, "LEVEL UP!");
    popUp->_yourNewLevelLabel =
        &PopUpKit::Text("NewLevel", panel, "LEVEL 1", 64, {700, 90}, {0, 440}, PopUpKit::ACCENT);
    // This heading and the next are 80 high with centres only 40 apart, so they overlap if both
    // are visible. Both are created active.
    popUp->_defaultLabel = &PopUpKit::Text("Heading", panel, "Choose an ability", 44, {800, 80}, {0, 360});
    popUp->_customLabelForAbilityFromSuperTalent = &PopUpKit::Text(
        "SuperTalentHeading", panel, "Your super talent grants an ability", 44, {900, 80}, {0, 400});
    // The widget list and the show batches are filled in the same order, so entry i of both
    // belongs to the same card, counted from the left. The last batch value grows by card: 0, 0.1
    // and 0.2.
    for (int i = 0; i < 3; ++i) {
        CardSelectionWidget& card = Card(panel, i);
        popUp->_availableCardsWidgets.emplace_back(&card);
        // Cards pop in one after another once the pop-up is open.
        popUp->_showBatches.push_back({{&card.GetTransform()}, 0.25f, 0.1f * i});
    }
    popUp->_continueButton = &PopUpKit::Button("Continue", panel, "CONTINUE", {460, 140}, {0, -480});
    // Works on the tree as it is at this moment, so parts created after this call would be left
    // out.
    PopUpKit::SliceRoundedRects(root->GetGameObject());
    return &root->GetGameObject();
}
