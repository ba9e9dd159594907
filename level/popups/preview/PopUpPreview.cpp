/*
 * Reads a template name from the environment, instantiates that pop-up on a canvas of its own and
 * starts it with sample data. The component found on the new object, not the name, decides which
 * branch runs. Most branches create a route, hand it the pop-up and start it; the card selection
 * is driven directly, and an object with none of the known components is just activated. The
 * routes are stored in a static struct because button presses arrive long after
 * ShowFromEnvironment has returned.
 */
#include "level/popups/preview/PopUpPreview.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/wheels/FortuneWheelConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/logging/CustomLogger.h"
#include "frame/startup/ProjectContext.h"
#include "frame/uikit/SafeArea.h"
#include "level/cards/CardsSelectionPopUp.h"
#include "level/popups/lastchance/LastChancePopUpRoute.h"
#include "level/popups/rateus/RateUsCustomRoute.h"
#include "level/popups/result/LevelLosePopUpRoute.h"
#include "level/popups/result/LevelWinPopUpRoute.h"
#include "level/popups/settings/GameSettingsPopUpRoute.h"
#include "level/wheel/FortuneWheelPopUp.h"
#include "level/wheel/FortuneWheelPopUpRoute.h"

namespace {

// The level is a zero-based index: Card(AbilityCardType::FireArrow, 1) is what
// AbilityWidget_Display shows as level 2.
AbilityInPocketData Card(AbilityCardType type, int level) {
    AbilityInPocketData card;
    card.AbilityType = type;
    card.AbilityLevelIndex = level;
    return card;
}

// The routes of the shown pop-up live as long as the process: one preview a run.
struct Routes {
    std::unique_ptr<GameSettingsPopUpRoute> Settings;
    std::unique_ptr<LastChancePopUpRoute> LastChance;
    std::unique_ptr<LevelWinPopUpRoute> Win;
    std::unique_ptr<LevelLosePopUpRoute> Lose;
    std::unique_ptr<RateUsCustomRoute> RateUs;
    std::unique_ptr<FortuneWheelPopUpRoute> Wheel;
    // The wheel route is given this list instead of the function's local one, so the data still
    // exists after ShowFromEnvironment returns.
    std::vector<AbilityInPocketData> WheelOwner;
};

// Coins, abilities, scrolls and an item, round robin: every sub-widget of the wheel shows.
std::shared_ptr<FortuneWheelConfig> SampleWheel() {
    // Each call makes a separate config with just its type set; the caller then fills the reward
    // list that belongs to that type.
    auto source = [](WheelPrizeType type) {
        auto config = std::make_shared<FortuneWheelRewardConfig>();
        config->WheelPrizeType = type;
        return config;
    };
    auto coins = source(WheelPrizeType::Money);
    coins->MoneyRewards = {150, 300};
    auto abilities = source(WheelPrizeType::Ability);
    abilities->AbilitiesRewards = {AbilityCardType::FireArrow, AbilityCardType::FrostArrow,
                                   AbilityCardType::PlayerShield, AbilityCardType::Ricochet};
    auto scrolls = source(WheelPrizeType::Material);
    auto weaponScrolls = std::make_shared<ScrollsRewardData>();
    weaponScrolls->ScrollType = ScrollType::WeaponScroll;
    weaponScrolls->Amount = 2;
    scrolls->ScrollsRewardData = {weaponScrolls};
    auto items = source(WheelPrizeType::Item);
    items->ItemsToDrop = {ItemType::Bow, ItemType::Armour};
    auto wheel = std::make_shared<FortuneWheelConfig>();
    wheel->FortuneWheelRewardConfig = {coins, abilities, scrolls, items};
    return wheel;
}

// Created on the first call and destroyed at process exit, so a started route is not cut off when
// its caller returns.
Routes& Kept() {
    static Routes routes;
    return routes;
}

}  // namespace

void PopUpPreview::ShowFromEnvironment() {
    const char* value = std::getenv(ENVIRONMENT);
    // An unset and an empty variable both mean no preview, and the scene is left without the extra
    // canvas.
    if (!value || !*value) return;
    const std::string name = value;
    // Static, so it outlives the pop-up built with it.
    static eng::Container container;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("PopUpPreviewCanvas", 500);
    eng::RectTransform* safe = eng::UiFactory::CreateStretched("SafeArea", &canvas->GetTransform());
    // Refreshed before the anchors are read, so that they fit the current screen.
    SafeArea::Refresh();
    safe->SetAnchors(SafeArea::AnchorMin(), SafeArea::AnchorMax());
    eng::GameObject* object = eng::Prefabs::Instantiate(name, container, safe);
    if (!object) {
        CustomLogger::LogError("No pop-up template named " + name);
        return;
    }
    // Three owned cards at different levels; as the player counts them, 2, 1 and 3.
    const std::vector<AbilityInPocketData> owned = {Card(AbilityCardType::FireArrow, 1),
                                                    Card(AbilityCardType::IncreasePlayerDamage, 0),
                                                    Card(AbilityCardType::PlayerShield, 2)};
    Routes& routes = Kept();
    if (auto* settings = object->GetComponent<GameSettingsPopUp>()) {
        routes.Settings = std::make_unique<GameSettingsPopUpRoute>();
        routes.Settings->Initialize(settings);
        std::shared_ptr<AbilitiesTreesConfig> trees;
        // Without a project context the trees stay null. GameSettingsPopUp accepts that: it still
        // creates the ability widgets but does not fill them.
        if (ProjectContext::Exists()) trees = ProjectContext::Current().TryResolve<AbilitiesTreesConfig>();
        routes.Settings->StartRoute(owned, trees.get());
    } else if (auto* cards = object->GetComponent<CardsSelectionPopUp>()) {
        // The offer mixes cases: FrostArrow and CoinsIncome are not among the owned cards, while
        // FireArrow at index 2 is one step above the owned index 1.
        cards->Initialize(owned, 2,
                          {Card(AbilityCardType::FrostArrow, 0), Card(AbilityCardType::FireArrow, 2),
                           Card(AbilityCardType::CoinsIncome, 0)},
                          false);
        cards->AnimatePopUpShow().Forget();
    } else if (auto* lastChance = object->GetComponent<LastChanceToContinuePopUp>()) {
        routes.LastChance = std::make_unique<LastChancePopUpRoute>();
        routes.LastChance->Initialize(lastChance);
        routes.LastChance->StartRoute();
    } else if (auto* win = object->GetComponent<LevelWinPopUp>()) {
        routes.Win = std::make_unique<LevelWinPopUpRoute>();
        routes.Win->Initialize(win);
        // Three different figures, so a label wired to the wrong currency can be seen at once.
        routes.Win->StartRoute({12, 1450, 320});
    } else if (auto* lose = object->GetComponent<LevelLosePopUp>()) {
        routes.Lose = std::make_unique<LevelLosePopUpRoute>();
        routes.Lose->Initialize(lose);
        // The zero shows how a currency without income looks: its row stays and reads "0".
        routes.Lose->StartRoute({0, 380, 90});
    } else if (auto* rateUs = object->GetComponent<RateUsCustomPopUp>()) {
        routes.RateUs = std::make_unique<RateUsCustomRoute>();
        routes.RateUs->Initialize(rateUs);
        routes.RateUs->StartRoute();
    } else if (auto* wheel = object->GetComponent<FortuneWheelPopUp>()) {
        routes.Wheel = std::make_unique<FortuneWheelPopUpRoute>();
        routes.WheelOwner = owned;
        std::shared_ptr<TalentsXP_ConfigsContainer> talents;
        if (ProjectContext::Exists())
            talents = ProjectContext::Current().TryResolve<TalentsXP_ConfigsContainer>();
        routes.Wheel->Initialize(wheel, SampleWheel(), talents, routes.WheelOwner);
        // When the route declines to start, the bare pop-up is switched on so that there is still
        // something to look at.
        if (!routes.Wheel->TryToStartRoute()) object->SetActive(true);
    } else {
        // Templates may be built inactive, as the rating and result ones are, so an unrecognised
        // pop-up has to be activated here to be seen.
        object->SetActive(true);
    }
}
