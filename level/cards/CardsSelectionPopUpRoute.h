#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "combat/abilities/offers/AbilitiesCategoriesMap.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/AbilityInPocketData.h"

class CardsSelectionPopUp;
class TalentsXP_ConfigsContainer;

// One level-up's cards task: builds the three offers from the card plan, or at random when the plan
// has no entry for the level or a slot cannot be filled, shows them on the cards pop-up and reports the
// claimed cards once the pop-up has closed.
class CardsSelectionPopUpRoute {
public:
    static constexpr int CARDS_AMOUNT_TO_SHOW = 3;

    // `abilitiesLevelToCategoriesMap` is the game scene's card plan; null plans nothing.
    explicit CardsSelectionPopUpRoute(
        std::shared_ptr<const AbilitiesCategoriesMap> abilitiesLevelToCategoriesMap)
        : _abilitiesLevelToCategoriesMap(std::move(abilitiesLevelToCategoriesMap)) {}

    // Stores the level reached, the hero's owned abilities and the talents ranks.
    void Initialize(int playerFinishedLevel, std::vector<AbilityInPocketData> playerAbilities,
                    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
                    bool isFromSuperTalent);

    // As above, with the pop-up the offers are shown on.
    void Initialize(CardsSelectionPopUp* cardsSelectionPopUp, int playerFinishedLevel,
                    std::vector<AbilityInPocketData> playerAbilities,
                    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
                    bool isFromSuperTalent);
    // Fills and shows the pop-up; false (the pop-up untouched) when no offers can be built.
    bool TryToStartRoute();
    // Hides the pop-up, waits until it has closed, then reports the claimed cards.
    eng::Task<> HandleContinueButtonClickLogic(std::vector<AbilityInPocketData> listOfClaimedAbilities);

    eng::Event<std::vector<AbilityInPocketData>> OnRouteFinishTriggered;
    eng::Event<AbilityInPocketData> OnFirstClaimedForFree;
    eng::Event<AbilityInPocketData> OnClaimedForVideo;

    // The three offers of this level-up, or none when not even the random draw can fill them.
    std::optional<std::vector<AbilityInPocketData>> BuildUpAbilitiesCardsForSelection();
    // The plan's three picks, or the random draw when one of them cannot be formed.
    std::optional<std::vector<AbilityInPocketData>> BuildAbilitiesFromMap(
        const PlayerLevelUpToAbilityMap& map, const std::vector<AbilityCardType>& abilitiesThatCanBeUsedCopy);
    // One offer of `category` less the banned kinds, not yet in the batch.
    std::optional<AbilityInPocketData> TryToFormAbility(
        AbilityCategory category, const std::vector<AbilityCardType>& abilitiesThatCanBeUsedCopy,
        const std::vector<AbilityCardType>& bannedTypes);
    // The first offer of the pool (in its order) that the batch does not hold yet.
    std::optional<AbilityInPocketData> TryToPickUniqueAbilityFromResultedCollection(
        const std::vector<AbilityCardType>& abilitiesThatCanBeUsedForThisItem) const;
    // True when one of the picks so far is the same kind at the same level.
    bool IsThisItemAlreadyInBatch(const AbilityInPocketData& checker) const;

    bool IsFromSuperTalent() const { return _isFromSuperTalent; }

private:
    eng::Ref<CardsSelectionPopUp> _cardsSelectionPopUp;
    std::shared_ptr<char> _life = std::make_shared<char>();
    std::shared_ptr<const AbilitiesCategoriesMap> _abilitiesLevelToCategoriesMap;
    std::vector<AbilityInPocketData> _playerAbilities;
    std::shared_ptr<TalentsXP_ConfigsContainer> _talentsXP_ConfigsContainer;
    int _playerFinishedLevel = 0;
    bool _isFromSuperTalent = false;
    std::optional<AbilityInPocketData> _firstAbility;
    std::optional<AbilityInPocketData> _secondAbility;
    std::optional<AbilityInPocketData> _thirdAbility;
};
