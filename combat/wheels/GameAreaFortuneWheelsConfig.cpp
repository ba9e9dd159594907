/*
 * Looks up a wheel by its zero-based position, with a logged null for an index outside the list.
 */
#include "combat/wheels/GameAreaFortuneWheelsConfig.h"

#include <string>

#include "frame/logging/CustomLogger.h"

std::shared_ptr<FortuneWheelConfig> GameAreaFortuneWheelsConfig::GetLevelFortuneWheelConfig(
    int targetLevel) const {
    // With three wheels, levels 0 to 2 pass, while -1 and 3 fall through to the log.
    if (targetLevel >= 0 && targetLevel < static_cast<int>(FortuneWheelsCollection.size())) {
        return FortuneWheelsCollection[static_cast<size_t>(targetLevel)];
    }
    CustomLogger::LogFortuneWheel("No fortune wheel for this level: " + std::to_string(targetLevel));
    return nullptr;
}
