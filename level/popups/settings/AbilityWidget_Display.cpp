/*
 * Shows one owned ability by looking up its card in the ability trees.
 */
#include "level/popups/settings/AbilityWidget_Display.h"

#include <string>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/config/AbilityTree_Config.h"
#include "engine/core/Log.h"

void AbilityWidget_Display::Initialize(const AbilityInPocketData& abilityInPocketData,
                                       const AbilitiesTreesConfig& config) {
    const int level = abilityInPocketData.AbilityLevelIndex;
    // The stored index counts from zero, so index 0 reads "1".
    if (_abilityLevelLabel) _abilityLevelLabel->SetText(std::to_string(level + 1));
    const AbilityTree_Config* tree = config.GetAbilityTreeByType(abilityInPocketData.AbilityType);
    // A tree with three cards accepts indexes 0 to 2. A missing tree or other index logs an error
    // and leaves the icon unchanged.
    if (tree && level >= 0 && level < static_cast<int>(tree->AbilityCardTree.size())) {
        if (_abilityIcon)
            _abilityIcon->SetSprite(tree->AbilityCardTree[static_cast<std::size_t>(level)].CardIcon);
        return;
    }
    eng::Log::Error("[===] ERROR! Out of bounds fortune wheel reward");
}
