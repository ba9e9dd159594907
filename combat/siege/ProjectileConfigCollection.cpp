/*
 * Looks a config up by kind: the first match wins, null entries are skipped, and no match gives
 * null.
 */
#include "combat/siege/ProjectileConfigCollection.h"

std::shared_ptr<ProjectileConfig> ProjectileConfigCollection::GetProjectileConfig(PrijectileType type) const {
    for (const auto& config : ProjectileConfigs)
        if (config && config->PrijectileType == type) return config;
    return nullptr;
}
