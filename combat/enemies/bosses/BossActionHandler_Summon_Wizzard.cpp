/*
 * Switches the summon animation on at Enter and off at Exit; without a brain both do nothing.
 */
#include "combat/enemies/bosses/BossActionHandler_Summon_Wizzard.h"

#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"

void BossActionHandler_Summon_Wizzard::Enter() {
    if (_bossBrain) _bossBrain->LaunchAnimation_Summon(true);
}

void BossActionHandler_Summon_Wizzard::Exit() {
    if (_bossBrain) _bossBrain->LaunchAnimation_Summon(false);
}
