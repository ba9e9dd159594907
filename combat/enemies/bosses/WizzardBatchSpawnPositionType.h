#pragma once

// Where the wizard's summoned batch appears around it.
enum class WizzardBatchSpawnPositionType { Circel = 0, Right = 1, Left = 2, Front = 3 };
