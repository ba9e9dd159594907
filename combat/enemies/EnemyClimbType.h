#pragma once

// What an enemy climbs; the hero's wall upgrades shorten only the wall climb.
enum class EnemyClimbType { Wall = 0, Ladder = 1, Barricade = 2 };
