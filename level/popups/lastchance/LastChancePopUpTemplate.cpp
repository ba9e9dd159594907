/*
 * Builds the revive offer's object tree in code and registers the builder under the template's
 * name. The shared frame gives the panel, on which the offer text, the countdown dial and the
 * revive button are placed. References to the ring, the seconds label and the rewarded button are
 * stored in the pop-up component, which works through them later.
 */
#include "level/popups/lastchance/LastChancePopUpTemplate.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpKit.h"
#include "level/popups/lastchance/LastChanceToContinuePopUp.h"

using eng::UiFactory;

void LastChancePopUpTemplate::Register() {
    eng::Prefabs::Register(NAME, &LastChancePopUpTemplate::Build);
}

eng::GameObject* LastChancePopUpTemplate::Build(eng::Container&, eng::Transform* parent) {
    eng::RectTransform* root = UiFactory::CreateStretched(NAME, parent);
    // Stays inactive until the pop-up's own opening activates it after the reset.
    root->GetGameObject().SetActive(false);
    auto* popUp = root->GetGameObject().AddComponent<LastChanceToContinuePopUp>();
    // Shade first, then content. The closing reads the same flag, so there the content leaves
    // before the shade.
    popUp->_firstBackgound_then_content = true;
    // Positions below count from the panel's centre, so y runs from -530 to 530: the dial covers
    // -130 to 250 and the button -410 to -250.
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, {860, 1060}, "LAST CHANCE");
    PopUpKit::Text("Offer", panel, "Get back up and keep the wall!", 46, {760, 120}, {0, 330});

    // Same size and place as the ring, so it forms the dial's dark face and shows through where
    // the ring is not filled.
    UiFactory::CreateImage("RingBack", &panel, "Circle", {0.06f, 0.07f, 0.12f, 1.0f}, {380, 380})
        ->GetRectTransform()
        .SetAnchoredPosition({0, 60});
    eng::Image* ring = UiFactory::CreateImage("TimeLeft", &panel, "Ring", PopUpKit::ACCENT, {380, 380});
    ring->GetRectTransform().SetAnchoredPosition({0, 60});
    // A filled image can be drawn in part, which lets the ring serve as the progress bar.
    ring->Type = eng::ImageType::Filled;
    popUp->_progressBarImage = ring;
    popUp->_timeLeftToThinkLabel = &PopUpKit::Text("Seconds", panel, "5", 170, {300, 220}, {0, 60});

    // The revive button: its content while a video can be shown, a loading state until then.
    eng::RectTransform* slot = UiFactory::CreateRect("ReviewButton", &panel, {560, 160});
    slot->SetAnchoredPosition({0, -330});
    // No text is passed, so the button makes no label of its own; the icon and caption below take
    // its place.
    BasicButton& button =
        PopUpKit::Button("Revive", *slot, "", {560, 160}, {0, 0}, {0.45f, 0.85f, 0.4f, 1.0f});
    eng::RectTransform* content = UiFactory::CreateRect("Content", &button.GetTransform(), {560, 160});
    UiFactory::CreateImage("VideoIcon", content, "RoundedRect", {0.9f, 0.25f, 0.25f, 1.0f}, {90, 66})
        ->GetRectTransform()
        .SetAnchoredPosition({-180, 0});
    PopUpKit::Text("VideoPlay", *content, ">", 52, {90, 66}, {-180, 0});
    // Set off to the right to clear the icon: the caption's box spans -120 to 220, the icon -225
    // to -135.
    PopUpKit::Text("ReviveText", *content, "REVIVE", 62, {340, 140}, {50, 0}, PopUpKit::TEXT_DARK);
    // A sibling of the button and equal in size, so either can be shown in the same slot without
    // the other.
    eng::RectTransform* loading = UiFactory::CreateRect("Loading", slot, {560, 160});
    UiFactory::CreateImage("LoadingBack", loading, "RoundedRect", {0.4f, 0.42f, 0.5f, 1.0f}, {560, 160});
    PopUpKit::Text("LoadingText", *loading, "VIDEO LOADING...", 46, {520, 140}, {0, 0});
    auto* rewarded = slot->GetGameObject().AddComponent<RewardedButton>();
    rewarded->_button = &button;
    // The button's own transform, not the inner content rectangle, so the button is shown or
    // hidden whole while the component stays on the slot.
    rewarded->_contentContainer = &button.GetTransform();
    rewarded->_loadingContainer = loading;
    popUp->_reviewButton = rewarded;
    // Comes after the last image, so the frame, button, icon and loading back are all covered.
    PopUpKit::SliceRoundedRects(root->GetGameObject());
    return &root->GetGameObject();
}
