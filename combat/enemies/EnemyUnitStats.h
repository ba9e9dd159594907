#pragma once

// The stats of one enemy kind, copied into each unit when it spawns.
class EnemyUnitStats {
public:
    int MaxHealth = 0;
    float MoveSpeed = 0.0f;
    int XP_DropAmount = 0;  // in-run experience reported at death
    int AttackPoints = 0;   // melee damage per hit
    bool CanSlideOnIce = false;
    bool CanBeKilledByLadder = true;
    bool CanBeKilledByRevive = true;
    float ClimbTime_ladder = 0.0f;     // seconds up a placed ladder
    float ClimbTime_wall = 0.0f;       // seconds up a fixed wall ladder
    float ClimbTime_barricade = 0.0f;  // seconds for each half of a barricade climb
};
