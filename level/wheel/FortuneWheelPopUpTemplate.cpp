/*
 * Builds the fortune wheel pop-up in code as a tree of UI objects and hands the parts to the
 * components that drive them. Register stores Build under the template's name. Build makes the
 * root, then the panel with the wheel, preview and buttons, and finally the wallet and the parent
 * of the flying coins on the root itself. The larger helpers create one part, fill in its
 * component's fields and return it for Build to connect to FortuneWheelPopUp. The root, the prize
 * sub-widgets and the coin template are left inactive.
 */
#include "level/wheel/FortuneWheelPopUpTemplate.h"

#include <string>

#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/cards/ShineSweep.h"
#include "level/popups/PopUpIcons.h"
#include "level/popups/PopUpKit.h"
#include "level/wheel/FortuneWheelPopUp.h"
#include "level/wheel/WheelIcons.h"

using eng::UiFactory;

namespace {

// Positions on the panel count from its centre, so y runs from -780 to 780. The wheel covers -280
// to 580, the preview -545 to -295 and the spin button -720 to -560. That leaves gaps of 15 units,
// so changing one size or position means checking its neighbours.
constexpr glm::vec2 PANEL{1000, 1560};
constexpr float WHEEL_Y = 150.0f;
constexpr glm::vec2 PRIZE{170, 170};
const glm::vec4 OUTLINE_DARK{0.1f, 0.08f, 0.12f, 1.0f};

eng::RectTransform& Rect(const std::string& name, eng::Transform& parent, glm::vec2 size,
                         glm::vec2 position) {
    eng::RectTransform* rect = UiFactory::CreateRect(name, &parent, size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

// Pictures are not raycast targets, so one lying over a button does not take the press meant for
// it.
eng::Image& Picture(const std::string& name, eng::Transform& parent, const std::string& sprite,
                    glm::vec2 size, glm::vec2 position, glm::vec4 color = glm::vec4(1.0f)) {
    eng::Image* image = UiFactory::CreateImage(name, &parent, sprite, color, size);
    image->GetRectTransform().SetAnchoredPosition(position);
    image->RaycastTarget = false;
    return *image;
}

// The band is 0.3 of the content's width and its full height, 45 by 150 on a 150 square, so the
// content needs its size before this call. It starts fully transparent and stays unseen until its
// colour is changed.
ShineSweep& Shine(eng::RectTransform& content) {
    eng::Image& band = Picture("ShineBand", content, "Square", content.GetSizeDelta() * glm::vec2(0.3f, 1.0f),
                               {0, 0}, {1, 1, 1, 0});
    auto* shine = content.GetGameObject().AddComponent<ShineSweep>();
    shine->_band = &band;
    return *shine;
}

// The four prize sub-widgets of a sector or of the preview, on a square of PRIZE.
template <typename TWidget>
TWidget& Prize(const std::string& name, eng::Transform& parent, glm::vec2 position, float rotation) {
    // One builder serves both the sectors and the preview, so TWidget must offer the same four
    // sub-widget fields in either case.
    eng::RectTransform& root = Rect(name, parent, PRIZE, position);
    root.SetLocalEulerAngles({0, 0, rotation});
    auto* widget = root.GetGameObject().AddComponent<TWidget>();

    eng::RectTransform& coins = Rect("Coins", root, PRIZE, {0, 0});
    auto* coinsWidget = coins.GetGameObject().AddComponent<SectorRewardWidget_Coins>();
    coinsWidget->_coinImage = &Picture("CoinImage", coins, "Coin", {96, 96}, {0, 34});
    coinsWidget->_coinsRewardLabel = &PopUpKit::Text("Amount", coins, "0", 54, {200, 70}, {0, -50});
    widget->_coinsRewardWidget = coinsWidget;

    eng::RectTransform& ability = Rect("Ability", root, PRIZE, {0, 0});
    auto* abilityWidget = ability.GetGameObject().AddComponent<SectorRewardWidget_Ability>();
    // The dark circle is 12 units wider than the icon, which leaves a rim of 6 units around it.
    Picture("IconBack", ability, "Circle", {146, 146}, {0, 0}, OUTLINE_DARK);
    abilityWidget->_abilityIcon = &Picture("AbilityIcon", ability, "Circle", {134, 134}, {0, 0});
    widget->_abilityRewardWidget = abilityWidget;

    eng::RectTransform& material = Rect("Material", root, PRIZE, {0, 0});
    auto* materialWidget = material.GetGameObject().AddComponent<SectorRewardWidget_Material>();
    eng::RectTransform& scrollContent = Rect("Content", material, {150, 150}, {0, 0});
    materialWidget->content = &scrollContent;
    materialWidget->_scrollIcon = &Picture("ScrollIcon", scrollContent, "Circle", {140, 140}, {0, 6});
    // The amount label is a child of this holder, so switching the holder off hides the dark
    // circle and the number together.
    eng::Image& holder = Picture("AmountHolder", scrollContent, "Circle", {70, 70}, {52, -50}, OUTLINE_DARK);
    materialWidget->_scrollAmountHolder = &holder.GetGameObject();
    materialWidget->_scrollsAmountLabel =
        &PopUpKit::Text("ScrollsAmount", holder.GetTransform(), "x1", 34, {70, 70}, {0, 0}, PopUpKit::ACCENT);
    materialWidget->shiny = &Shine(scrollContent);
    widget->_materialRewardWidget = materialWidget;

    eng::RectTransform& item = Rect("Item", root, PRIZE, {0, 0});
    auto* itemWidget = item.GetGameObject().AddComponent<SectorRewardWidget_Item>();
    eng::RectTransform& itemContent = Rect("Content", item, {150, 150}, {0, 0});
    itemWidget->content = &itemContent;
    itemWidget->_backgroundFrame = &Picture("Frame", itemContent, "RoundedRect", {150, 150}, {0, 0});
    itemWidget->_shineImage = &Picture("Shine", itemContent, "RoundedRect", {126, 126}, {0, 0});
    itemWidget->_itemIcon = &Picture("ItemIcon", itemContent, "Circle", {118, 118}, {0, 0});
    itemWidget->shiny = &Shine(itemContent);
    widget->_itemRewardWidget = itemWidget;

    // All four kinds are built but start inactive, so the square stays blank until a prize is
    // assigned and its kind is switched on.
    for (eng::Transform* sub : {&coins, &ability, &material, &item}) sub->GetGameObject().SetActive(false);
    return *widget;
}

WheelController& Wheel(eng::RectTransform& panel) {
    const float d = FortuneWheelPopUpTemplate::WHEEL_DIAMETER;
    eng::RectTransform& holder = Rect("WheelHolder", panel, {d, d}, {0, WHEEL_Y});
    auto* controller = holder.GetGameObject().AddComponent<WheelController>();
    // The shadow's radius is 18 units larger than the disc's and it sits 14 lower, so it shows 32
    // units below the wheel but just 4 above.
    Picture("WheelShadow", holder, "Circle", {d + 36, d + 36}, {0, -14}, {0, 0, 0, 0.45f});
    eng::Image& disc = Picture("Wheel", holder, "FortuneWheelDisc", {d, d}, {0, 0});
    // The disc is the part that turns. The prizes are its children and go round with it, while the
    // shadow, origin, hub and pointer belong to the holder and stay still.
    controller->wheel = &disc.GetTransform();
    controller->_wheelOrigin = &Rect("WheelOrigin", holder, {10, 10}, {0, 0});
    // Prize centres lie at 0.6 of the disc's radius: 430 * 0.6 = 258 units from the middle.
    const float radius = d * 0.5f * 0.6f;
    for (int i = 0; i < WheelIcons::SECTORS; ++i) {
        // The angle counts from the right-hand side, as cosine and sine expect, so the pointer at
        // the top is at 90 degrees. A sector with its middle at 30 gets its prize at about (223,
        // 129), tilted by 30 - 90 = -60; turning the disc by 60 brings it under the pointer and
        // the tilt to 0.
        const float middle = WheelIcons::SectorMiddleOnDisc(i);
        const float radians = glm::radians(middle);
        // Each prize stands upright when its sector is under the pointer.
        auto& widget = Prize<WheelRewardWidget>("Sector" + std::to_string(i + 1), disc.GetTransform(),
                                                {std::cos(radians) * radius, std::sin(radians) * radius},
                                                middle - 90.0f);
        Sector sector;
        // The margin is cut from both ends. With a span of 60 degrees, the sector at index 1 runs
        // from 66 to 114 instead of 60 to 120.
        sector.StartAngle = i * WheelIcons::SECTOR_SPAN + FortuneWheelPopUpTemplate::SECTOR_MARGIN_DEGREES;
        sector.EndAngle =
            (i + 1) * WheelIcons::SECTOR_SPAN - FortuneWheelPopUpTemplate::SECTOR_MARGIN_DEGREES;
        sector.RewardWidget = &widget;
        controller->_availableSectors.push_back(sector);
    }
    Picture("Hub", holder, "WheelHub", {150, 150}, {0, 0});
    // Centred 10 units above the rim and 140 high, the pointer reaches 60 units into the disc.
    Picture("Pointer", holder, "WheelPointer", {120, 140}, {0, d * 0.5f + 10});
    return *controller;
}

// The button and the loading cover are siblings of equal size in one slot, and RewardedButton on
// the slot gets both, so either can be shown without the other.
RewardedButton& RespinButton(eng::Transform& parent, glm::vec2 size, glm::vec2 position) {
    eng::RectTransform& slot = Rect("RespinForVideo", parent, size, position);
    // The button's own label is empty because icon and text sit in Content, which can then be
    // switched as one piece. At a width of 420 the icon spans -175 to -105 and the text starts at
    // -100.
    BasicButton& button = PopUpKit::Button("Respin", slot, "", size, {0, 0}, {0.45f, 0.85f, 0.4f, 1.0f});
    eng::RectTransform& content = Rect("Content", button.GetTransform(), size, {0, 0});
    Picture("VideoIcon", content, "RoundedRect", {70, 52}, {-size.x * 0.5f + 70, 0},
            {0.9f, 0.25f, 0.25f, 1.0f});
    Picture("PlayMark", content, "Circle", {22, 22}, {-size.x * 0.5f + 70, 0});
    PopUpKit::Text("RespinText", content, "RESPIN", 50, {size.x - 130, size.y}, {45, 0}, PopUpKit::TEXT_DARK);
    eng::RectTransform& loading = Rect("Loading", slot, size, {0, 0});
    UiFactory::CreateImage("LoadingBack", &loading, "RoundedRect", {0.4f, 0.42f, 0.5f, 1.0f}, size);
    PopUpKit::Text("LoadingText", loading, "NO VIDEO YET", 36, size, {0, 0});
    auto* rewarded = slot.GetGameObject().AddComponent<RewardedButton>();
    rewarded->_button = &button;
    rewarded->_contentContainer = &content;
    rewarded->_loadingContainer = &loading;
    return *rewarded;
}

CoinsWidget& Wallet(eng::RectTransform& root) {
    // Points at the top edge of the screen: the wallet waits above it and slides down over the title.
    auto point = [&](const char* name, float y) -> eng::Transform& {
        eng::RectTransform& rect = Rect(name, root, {10, 10}, {0, y});
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // Set again after the anchors, because an anchored position is measured from them and the
        // one given to Rect was meant for the old anchors.
        rect.SetAnchoredPosition({0, y});
        return rect;
    };
    // The wallet is 120 high, so centred at 160 it lies 100 to 220 units above the screen edge,
    // fully out of sight. At -110 it lies 50 to 170 below the edge.
    eng::Transform& out = point("WalletOutOfScreen", 160);
    eng::Transform& in = point("WalletInScreen", -110);
    eng::Image* back =
        UiFactory::CreateImage("Wallet", &root, "RoundedRect", {0.08f, 0.09f, 0.15f, 0.95f}, {380, 120});
    back->GetRectTransform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Same height as the out-of-screen point, so the wallet starts where its slide begins; change
    // the two together.
    back->GetRectTransform().SetAnchoredPosition({0, 160});
    auto* wallet = back->GetGameObject().AddComponent<CoinsWidget>();
    wallet->_coinIcon = &Picture("WalletCoin", back->GetTransform(), "Coin", {90, 90}, {-125, 0});
    wallet->_coinsAMountLabel =
        &PopUpKit::Text("WalletAmount", back->GetTransform(), "0", 58, {240, 100}, {45, 0}, PopUpKit::ACCENT);
    wallet->_outOfScreenPoint = &out;
    wallet->_inScreenPoint = &in;
    return *wallet;
}

UiParticleBurst& Sparkles(const std::string& name, eng::Transform& parent, glm::vec2 position, int count) {
    eng::RectTransform& rect = Rect(name, parent, {10, 10}, position);
    auto* burst = rect.GetGameObject().AddComponent<UiParticleBurst>();
    burst->Count = count;
    burst->Colors = {{1.0f, 0.85f, 0.25f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.2f, 1.0f}};
    return *burst;
}

}  // namespace

void FortuneWheelPopUpTemplate::Register() {
    eng::Prefabs::Register(NAME, &FortuneWheelPopUpTemplate::Build);
}

eng::GameObject* FortuneWheelPopUpTemplate::Build(eng::Container&, eng::Transform* parent) {
    // Pictures ask for their sprites by name, so the icon sets are registered before the first one
    // is made.
    PopUpIcons::EnsureRegistered();
    WheelIcons::EnsureRegistered();
    eng::RectTransform* root = UiFactory::CreateStretched(NAME, parent);
    // Switched off before any component is added, so the pop-up cannot become active with its
    // fields half filled.
    root->GetGameObject().SetActive(false);
    auto* popUp = root->GetGameObject().AddComponent<FortuneWheelPopUp>();
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, PANEL, "FORTUNE WHEEL");
    popUp->_wheelController = &Wheel(panel);

    eng::RectTransform& preview = Rect("PrizePreview", panel, {700, 250}, {0, -420});
    UiFactory::CreateImage("PreviewBack", &preview, "RoundedRect", {0.07f, 0.08f, 0.14f, 1.0f}, {700, 250});
    PopUpKit::Text("YouWin", preview, "YOU WIN", 52, {300, 80}, {-170, 0}, PopUpKit::ACCENT);
    popUp->_rewardPreviewWidget = &Prize<WheelRewardPreviewWidget>("Preview", preview, {150, 0}, 0.0f);
    popUp->_wheelPrizePreviewContainer = &preview;
    // The first burst sits on the prize in the preview, sharing its x of 150. The second is at the
    // wheel's top edge, 150 + 430 = 580, where the pointer is.
    popUp->_prizeShowParticles = {
        &Sparkles("PrizeSparkles", panel, {150, -420}, 16),
        &Sparkles("PointerSparkles", panel, {0, WHEEL_Y + WHEEL_DIAMETER * 0.5f}, 10)};

    popUp->_spinButton =
        &PopUpKit::Button("Spin", panel, "SPIN", {480, 160}, {0, -640}, {0.98f, 0.55f, 0.15f, 1.0f});
    // The spin button shrinks away on its press; a pump after it would grow it back.
    popUp->_spinButton->_animateButtonPump = false;
    // Claim and respin share the spin button's row and overlap its area, so they must not be
    // visible together with it. Side by side they span -440 to -20 and 20 to 440.
    popUp->_claimButton = &PopUpKit::Button("Claim", panel, "CLAIM", {420, 150}, {-230, -640});
    popUp->_respinForVideoButton = &RespinButton(panel, {420, 150}, {230, -640});

    popUp->_coinsWidget = &Wallet(*root);
    // The coins' parent hangs on the root, like the wallet, because the coins leave the panel on
    // their way to the top of the screen.
    eng::RectTransform& coinsParent = Rect("FlyingCoins", *root, {10, 10}, {0, 0});
    popUp->_coinsParent = &coinsParent;
    eng::Image& coinTemplate = Picture("CoinTemplate", coinsParent, "Coin", {90, 90}, {0, 0});
    // The template is a model for the flying coins and stays hidden itself.
    coinTemplate.GetGameObject().SetActive(false);
    popUp->_coinTemplate = &coinTemplate;
    // Runs last, on the root, so the rounded pictures made above already exist when it looks for
    // them.
    PopUpKit::SliceRoundedRects(root->GetGameObject());
    return &root->GetGameObject();
}
