/*
 * Decides which three abilities a level-up offers and carries the player's choice from the pop-up
 * to its own events. TryToStartRoute builds the offers, fills the pop-up, subscribes to it and
 * shows it; continue leads to HandleContinueButtonClickLogic, which waits for the close and then
 * reports. The three pick fields are shared state: plan slots are filled in order, and each new
 * pick is checked against those already there. Initialize has to come first, through the overload
 * that takes the pop-up, since TryToStartRoute returns false without one.
 */
#include "level/cards/CardsSelectionPopUpRoute.h"

#include <algorithm>
#include <string>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/abilities/offers/AbilitiesHelper.h"
#include "engine/core/GameObject.h"
#include "frame/extensions/ListShuffler.h"
#include "frame/logging/CustomLogger.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "level/cards/CardsSelectionPopUp.h"

namespace {

bool Contains(const std::vector<AbilityCardType>& list, AbilityCardType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

AbilityInPocketData Offer(AbilityCardType type, int level) {
    AbilityInPocketData offer;
    offer.AbilityType = type;
    offer.AbilityLevelIndex = level;
    return offer;
}

}  // namespace

void CardsSelectionPopUpRoute::Initialize(
    int playerFinishedLevel, std::vector<AbilityInPocketData> playerAbilities,
    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer, bool isFromSuperTalent) {
    _playerFinishedLevel = playerFinishedLevel;
    _playerAbilities = std::move(playerAbilities);
    _talentsXP_ConfigsContainer = std::move(talentsXP_ConfigsContainer);
    _isFromSuperTalent = isFromSuperTalent;
}

void CardsSelectionPopUpRoute::Initialize(
    CardsSelectionPopUp* cardsSelectionPopUp, int playerFinishedLevel,
    std::vector<AbilityInPocketData> playerAbilities,
    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer, bool isFromSuperTalent) {
    _cardsSelectionPopUp = cardsSelectionPopUp;
    Initialize(playerFinishedLevel, std::move(playerAbilities), std::move(talentsXP_ConfigsContainer),
               isFromSuperTalent);
}

bool CardsSelectionPopUpRoute::TryToStartRoute() {
    _firstAbility.reset();
    _secondAbility.reset();
    _thirdAbility.reset();
    std::optional<std::vector<AbilityInPocketData>> offers = BuildUpAbilitiesCardsForSelection();
    // Either lack ends the route before a listener is added or anything is shown.
    if (!offers || !_cardsSelectionPopUp) {
        CustomLogger::LogError("ADD LOGIC HANDLE TO SKIP ROUTE");
        return false;
    }
    CardsSelectionPopUp& popUp = *_cardsSelectionPopUp;
    popUp.Initialize(_playerAbilities, _playerFinishedLevel, *offers, _isFromSuperTalent);
    // The callbacks hold a raw this; _life dies with the route, so an expired token tells them not
    // to touch it.
    std::weak_ptr<char> alive = _life;
    // Listeners of an earlier route on the same pop-up are dropped, or they would report these
    // claims as well.
    popUp.TriggerClaimFreeAbility.RemoveAllListeners();
    popUp.TriggerClaimFreeAbility.AddListener(popUp, [this, alive](AbilityInPocketData card) {
        if (!alive.expired()) OnFirstClaimedForFree.Invoke(card);
    });
    popUp.TriggerClaimAbilityForVideo.RemoveAllListeners();
    popUp.TriggerClaimAbilityForVideo.AddListener(popUp, [this, alive](AbilityInPocketData card) {
        if (!alive.expired()) OnClaimedForVideo.Invoke(card);
    });
    popUp.OnContinueClicked.RemoveAllListeners();
    popUp.OnContinueClicked.AddListener(popUp, [this, alive](std::vector<AbilityInPocketData> claimed) {
        if (!alive.expired()) HandleContinueButtonClickLogic(std::move(claimed)).Forget();
    });
    popUp.AnimatePopUpShow().Forget();
    return true;
}

eng::Task<> CardsSelectionPopUpRoute::HandleContinueButtonClickLogic(
    std::vector<AbilityInPocketData> listOfClaimedAbilities) {
    eng::Ref<CardsSelectionPopUp> popUp = _cardsSelectionPopUp;
    if (!popUp) co_return;
    std::weak_ptr<char> alive = _life;
    // Asked for before the hide starts, since a close raised during AnimatePopUpHide could
    // otherwise be missed.
    eng::Task<> closed = EventAwaitExtensions::WaitForEventAsync(popUp->OnPopUpClosed);
    popUp->AnimatePopUpHide();
    co_await closed;
    // Pop-up and route are tested separately after the wait, because either may be gone by then.
    if (popUp) popUp->GetGameObject().SetActive(false);
    if (!alive.expired()) OnRouteFinishTriggered.Invoke(listOfClaimedAbilities);
}

std::optional<std::vector<AbilityInPocketData>>
CardsSelectionPopUpRoute::BuildUpAbilitiesCardsForSelection() {
    // Cleared because the duplicate check reads them: picks from an earlier build would rule out
    // the same cards now.
    _firstAbility.reset();
    _secondAbility.reset();
    _thirdAbility.reset();
    const std::string level = std::to_string(_playerFinishedLevel);
    const PlayerLevelUpToAbilityMap* entry =
        _abilitiesLevelToCategoriesMap != nullptr
            ? _abilitiesLevelToCategoriesMap->GetAbilitiesMap(_playerFinishedLevel)
            : nullptr;
    if (entry != nullptr) {
        CustomLogger::LogMessage("[ABILITY-ROUTE] Map is provided -> Try to specify result. Level: " + level);
        return BuildAbilitiesFromMap(
            *entry, AbilitiesHelper::GetAllPossibleAbilitiesToOperateWith(_talentsXP_ConfigsContainer.get()));
    }
    CustomLogger::LogMessage("[ABILITY-ROUTE] No Abilities Map provided -> randomize abilities. Level: " +
                             level);
    return AbilitiesHelper::BuildUpAbilitiesCardsForSelection(_talentsXP_ConfigsContainer.get(), nullptr,
                                                              _playerAbilities, CARDS_AMOUNT_TO_SHOW);
}

std::optional<std::vector<AbilityInPocketData>> CardsSelectionPopUpRoute::BuildAbilitiesFromMap(
    const PlayerLevelUpToAbilityMap& map, const std::vector<AbilityCardType>& abilitiesThatCanBeUsedCopy) {
    // The order matters: the second pick is checked against the first, and the third against both.
    // A failed slot does not stop the later ones from being tried.
    _firstAbility = TryToFormAbility(map.FirstItem, abilitiesThatCanBeUsedCopy, map.AbilitiesTypesToBan);
    _secondAbility = TryToFormAbility(map.SecondItem, abilitiesThatCanBeUsedCopy, map.AbilitiesTypesToBan);
    _thirdAbility = TryToFormAbility(map.ThirdItem, abilitiesThatCanBeUsedCopy, map.AbilitiesTypesToBan);
    // One empty slot discards the other picks too: the random draw supplies the whole list
    // instead.
    if (!_firstAbility.has_value() || !_secondAbility.has_value() || !_thirdAbility.has_value()) {
        CustomLogger::LogMessage(
            "[ABILITY-ROUTE] Building of list is failed -> recreate random list. Level: " +
            std::to_string(_playerFinishedLevel));
        return AbilitiesHelper::BuildUpAbilitiesCardsForSelection(_talentsXP_ConfigsContainer.get(), nullptr,
                                                                  _playerAbilities, CARDS_AMOUNT_TO_SHOW);
    }
    return std::vector<AbilityInPocketData>{*_firstAbility, *_secondAbility, *_thirdAbility};
}

std::optional<AbilityInPocketData> CardsSelectionPopUpRoute::TryToFormAbility(
    AbilityCategory category, const std::vector<AbilityCardType>& abilitiesThatCanBeUsedCopy,
    const std::vector<AbilityCardType>& bannedTypes) {
    // A plan without an entry for the category (or no plan at all) means every kind.
    std::vector<AbilityCardType> kinds =
        _abilitiesLevelToCategoriesMap != nullptr
            ? _abilitiesLevelToCategoriesMap->GetAbilitiesForThisCategory(category)
            : AbilitiesCategoriesMap::GetAllEnumValuesExcept(AbilityCardType::None);
    std::erase_if(kinds, [&](AbilityCardType type) { return Contains(bannedTypes, type); });
    // With kinds 1, 2, 3 and 2 banned, available types 3, 1, 3, 4 leave the pool 3, 1 before the
    // shuffle.
    std::vector<AbilityCardType> pool;
    for (AbilityCardType type : abilitiesThatCanBeUsedCopy) {
        // A type listed twice enters once, so it gets no better chance of coming first.
        if (Contains(kinds, type) && !Contains(pool, type)) {
            pool.push_back(type);
        }
    }
    // The pick below takes the first type that fits, so the shuffle is what makes the slot random.
    ListShuffler::ShuffleList(pool);
    return TryToPickUniqueAbilityFromResultedCollection(pool);
}

// Walks the pool in order: an owned type is tried one level up, an unowned one at index 0, and a
// type that is refused or already picked gives way to the next.
std::optional<AbilityInPocketData> CardsSelectionPopUpRoute::TryToPickUniqueAbilityFromResultedCollection(
    const std::vector<AbilityCardType>& abilitiesThatCanBeUsedForThisItem) const {
    const AbilitiesValidatorController* validator = AbilitiesValidatorController::Instance();
    for (AbilityCardType type : abilitiesThatCanBeUsedForThisItem) {
        bool owned = false;
        for (const AbilityInPocketData& ability : _playerAbilities) {
            if (ability.AbilityType != type) {
                continue;
            }
            owned = true;
            // Owned at index 2 means an offer at index 3.
            const AbilityInPocketData next = Offer(type, ability.AbilityLevelIndex + 1);
            if (validator->CheckIfAbilityIsAvailableToOfferForPlayer(type, next.AbilityLevelIndex) &&
                !IsThisItemAlreadyInBatch(next)) {
                return next;
            }
        }
        // An owned type whose next level is refused is passed over, not offered from index 0
        // again.
        if (!owned && validator->CheckIfAbilityIsAvailableToOfferForPlayer(type, 0)) {
            const AbilityInPocketData first = Offer(type, 0);
            if (!IsThisItemAlreadyInBatch(first)) {
                return first;
            }
            CustomLogger::LogMessage("ALREADY IN BATCH: " + ToString(type));
        }
    }
    CustomLogger::LogError("[???]");
    // Reached with an empty pool too; the missing value makes BuildAbilitiesFromMap fall back to
    // the random draw.
    return std::nullopt;
}

bool CardsSelectionPopUpRoute::IsThisItemAlreadyInBatch(const AbilityInPocketData& checker) const {
    // Slots not yet filled are empty and match nothing, so the check works at each stage of the
    // build.
    for (const auto* pick : {&_firstAbility, &_secondAbility, &_thirdAbility}) {
        if (pick->has_value() && (*pick)->IsSame(checker)) {
            return true;
        }
    }
    return false;
}
