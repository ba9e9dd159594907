#pragma once

#include <optional>
#include <vector>

#include "combat/talents/SuperTalentType.h"
#include "frame/save/AbilityCardType.h"
#include "frame/save/AbilityInPocketData.h"

class TalentsXP_ConfigsContainer;

// Builds ability offers: the next level of an owned kind or level 0 of a new one, for the level-up
// cards and the fortune wheel.
class AbilitiesHelper {
public:
    AbilitiesHelper() = delete;

    // Asks for every offer instead of a fixed number.
    static constexpr int ALL_OFFERS = -1;

    // The validated ordinary kinds, then the kinds of bought super talents; each kind once.
    static std::vector<AbilityCardType> GetAllPossibleAbilitiesToOperateWith(
        const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer);
    // The kinds granted by the bought super talents of the talents ranks already looked up.
    static std::vector<AbilityCardType> TryGetGoldenTalentsCards(
        const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer);
    // Appends the ability kind of a super talent; other super talents are logged as unsupported.
    static void TryToFormatSuperTalentToAbilityCard(std::vector<AbilityCardType>& toAddTo,
                                                    SuperTalentType thisTalent);
    // Offers among the candidates, kept to those in `abilitiesToUse` when it is given.
    static std::optional<std::vector<AbilityInPocketData>> BuildUpAbilitiesCardsForSelection(
        const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer,
        const std::vector<AbilityCardType>* abilitiesToUse,
        const std::vector<AbilityInPocketData>& playerAbilities, int targetAmount);
    // Every offer of the candidates in candidate order for ALL_OFFERS (any negative amount); otherwise
    // `targetAmount` of them in random order, or none (logged) when there are fewer.
    static std::optional<std::vector<AbilityInPocketData>> BuildFullRandomAbilities(
        const std::vector<AbilityCardType>& abilitiesThatCanBeUsedCopy,
        const std::vector<AbilityInPocketData>& playerAbilities, int targetAmount);
};
