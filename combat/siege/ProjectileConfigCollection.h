#pragma once

#include <memory>
#include <vector>

#include "combat/siege/ProjectileConfig.h"
#include "engine/serial/fields/Fields.h"

// The projectile table of the game scene (content/ProjectileConfigCollection.json).
class ProjectileConfigCollection {
public:
    static constexpr const char* CONTENT_FILE = "ProjectileConfigCollection.json";

    std::vector<std::shared_ptr<ProjectileConfig>> ProjectileConfigs;

    // The first entry of `type`, null when there is none.
    std::shared_ptr<ProjectileConfig> GetProjectileConfig(PrijectileType type) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ProjectileConfigs", &ProjectileConfigCollection::ProjectileConfigs);
    }
};
