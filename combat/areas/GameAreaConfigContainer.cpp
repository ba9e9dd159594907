/*
 * Looks up areas by position and derives their progress rules from the same checked lookup, so a
 * bad index is logged once and yields null or nullopt.
 */
#include "combat/areas/GameAreaConfigContainer.h"

#include "frame/logging/CustomLogger.h"

std::shared_ptr<GameAreaConfig> GameAreaConfigContainer::GetAreaConfig(int playerAreaIndex) const {
    if (GameAreasConfig.empty()) {
        CustomLogger::LogError("ERROR! Unsupported game-area-config");
        return nullptr;
    }
    // With three areas, indices 0 to 2 pass; -1 and 3 are rejected before the cast to size_t.
    if (playerAreaIndex < 0 || playerAreaIndex >= static_cast<int>(GameAreasConfig.size())) {
        CustomLogger::LogError("ERROR! Player area index is out of bounds");
        return nullptr;
    }
    return GameAreasConfig[static_cast<size_t>(playerAreaIndex)];
}

std::optional<IGameAreaProgressRules::AreaProgressRules> GameAreaConfigContainer::GetAreaProgressRules(
    int areaIndex) const {
    auto area = GetAreaConfig(areaIndex);
    if (!area) {
        return std::nullopt;
    }
    // The level count comes from the list's size, so null entries would count too.
    return AreaProgressRules{static_cast<int>(area->AreaLevelsConfig.size()), area->IsLimitByAreaProgress,
                             area->CompleteAreaIndexToUnlock};
}
