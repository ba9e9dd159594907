/*
 * Builds the batch of ability cards offered to the player. Candidate kinds come from the validator
 * plus the cards granted by bought super talents, and can then be narrowed to a caller's list.
 * Each remaining kind becomes at most one offer, at the level after the one the player holds or at
 * level 0, if the validator agrees. The offers are then shuffled and cut to the requested amount.
 * The validator instance must exist before a batch is built.
 */
#include "combat/abilities/offers/AbilitiesHelper.h"

#include <algorithm>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "frame/extensions/ListHelper.h"
#include "frame/extensions/ListShuffler.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"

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

std::vector<AbilityCardType> AbilitiesHelper::GetAllPossibleAbilitiesToOperateWith(
    const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer) {
    std::vector<AbilityCardType> candidates =
        AbilitiesValidatorController::Instance()->GetOnlyValidatedOriginalAbilitiesTypes();
    // Two ranks may both grant the barricade; a kind listed twice would be offered twice in one batch.
    for (AbilityCardType type : TryGetGoldenTalentsCards(talentsXP_ConfigsContainer)) {
        if (!Contains(candidates, type)) {
            candidates.push_back(type);
        }
    }
    return candidates;
}

std::vector<AbilityCardType> AbilitiesHelper::TryGetGoldenTalentsCards(
    const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer) {
    std::vector<AbilityCardType> golden;
    // Without the talent config or the save data there are simply no golden cards; the validator's
    // kinds can still be offered.
    if (talentsXP_ConfigsContainer == nullptr || GameSaveDataHelper::Instance == nullptr) {
        return golden;
    }
    for (const auto& [rankIndex, rank] : talentsXP_ConfigsContainer->LevelNumber_to_xpLevelConfig()) {
        if (!GameSaveDataHelper::Instance->GetSaveDataForTalentLevel(rankIndex)->IsSUperTalentBought) {
            continue;
        }
        // A bought rank with no config or no super talent maps to None, which the next call logs
        // as unsupported and adds nothing for.
        const SuperTalentType type = rank != nullptr && rank->SuperTalent != nullptr
                                         ? rank->SuperTalent->SuperTalentType
                                         : SuperTalentType::None;
        TryToFormatSuperTalentToAbilityCard(golden, type);
    }
    return golden;
}

// Appends without checking for duplicates, so two bought barricade ranks give two entries here;
// the caller that merges the lists drops the second.
void AbilitiesHelper::TryToFormatSuperTalentToAbilityCard(std::vector<AbilityCardType>& toAddTo,
                                                          SuperTalentType thisTalent) {
    if (thisTalent == SuperTalentType::Barricade) {
        toAddTo.push_back(AbilityCardType::Barricade);
        return;
    }
    CustomLogger::LogError("Super talent not supported: " + ToString(thisTalent));
    CustomLogger::LogError("Maybe you forgot to add support here.");
}

std::optional<std::vector<AbilityInPocketData>> AbilitiesHelper::BuildUpAbilitiesCardsForSelection(
    const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer,
    const std::vector<AbilityCardType>* abilitiesToUse,
    const std::vector<AbilityInPocketData>& playerAbilities, int targetAmount) {
    std::vector<AbilityCardType> candidates =
        GetAllPossibleAbilitiesToOperateWith(talentsXP_ConfigsContainer);
    // Null means no restriction, while an empty list removes every candidate. The filter keeps the
    // candidates' order and can't add a kind that isn't already among them.
    if (abilitiesToUse != nullptr) {
        std::vector<AbilityCardType> allowed;
        for (AbilityCardType type : candidates) {
            if (Contains(*abilitiesToUse, type) && !Contains(allowed, type)) {
                allowed.push_back(type);
            }
        }
        candidates = std::move(allowed);
    }
    return BuildFullRandomAbilities(candidates, playerAbilities, targetAmount);
}

std::optional<std::vector<AbilityInPocketData>> AbilitiesHelper::BuildFullRandomAbilities(
    const std::vector<AbilityCardType>& abilitiesThatCanBeUsedCopy,
    const std::vector<AbilityInPocketData>& playerAbilities, int targetAmount) {
    const AbilitiesValidatorController* validator = AbilitiesValidatorController::Instance();
    std::vector<AbilityInPocketData> offers;
    for (AbilityCardType type : abilitiesThatCanBeUsedCopy) {
        const auto owned =
            std::find_if(playerAbilities.begin(), playerAbilities.end(),
                         [type](const AbilityInPocketData& ability) { return ability.AbilityType == type; });
        if (owned != playerAbilities.end()) {
            // Levels are zero-based: a kind held at level index 1 is offered at 2, and one not
            // held starts at 0. A refused next level drops the kind from the batch.
            const int next = owned->AbilityLevelIndex + 1;
            if (validator->CheckIfAbilityIsAvailableToOfferForPlayer(type, next)) {
                offers.push_back(Offer(type, next));
            }
        } else if (validator->CheckIfAbilityIsAvailableToOfferForPlayer(type, 0)) {
            offers.push_back(Offer(type, 0));
        }
    }
    // A negative amount asks for every available offer, unshuffled and in candidate order.
    if (targetAmount < 0) {
        return offers;
    }
    // A short batch fails as a whole: with 2 offers and a target of 3 the caller gets no value,
    // not 2 cards. A target of 0 passes this check.
    if (static_cast<int>(offers.size()) < targetAmount) {
        CustomLogger::LogError("CAN NOT FILL BATCH FOR ABILITIES");
        return std::nullopt;
    }
    // Shuffling has to come before trimming, so that which offers survive doesn't depend on
    // candidate order.
    ListShuffler::ShuffleList(offers);
    ListHelper::TrimList(offers, targetAmount);
    return offers;
}
