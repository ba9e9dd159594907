#pragma once

#include <cstdint>

// Classic spawns a fixed count of one kind; Gang spawns a random gang within a cost budget.
enum class EnemyStepSpawnType : std::int32_t { Classic = 0, Gang = 1 };
