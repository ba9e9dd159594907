#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// Classic spawns a fixed count of one kind; Gang spawns a random gang within a cost budget.
enum class EnemyStepSpawnType : std::int32_t { Classic = 0, Gang = 1 };

template <>
struct eng::EnumNames<EnemyStepSpawnType> {
    static constexpr eng::EnumName<EnemyStepSpawnType> VALUES[] = {
        {"Classic", EnemyStepSpawnType::Classic},
        {"Gang", EnemyStepSpawnType::Gang},
    };
};
