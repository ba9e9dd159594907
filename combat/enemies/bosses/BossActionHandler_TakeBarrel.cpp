/*
 * Starts the pick-up animation and the turn to the hero together, and keeps the turn so that a
 * pause can hold it and a resume can continue it.
 */
#include "combat/enemies/bosses/BossActionHandler_TakeBarrel.h"

#include "combat/enemies/bosses/BossTurn.h"
#include "combat/enemies/bosses/EnemyBossBrain.h"

void BossActionHandler_TakeBarrel::Initialize(EnemyBossBrain* bossBrain, eng::Transform* player) {
    _bossBrain = bossBrain;
    _player = player;
}

void BossActionHandler_TakeBarrel::Enter() {
    if (_bossBrain == nullptr) return;
    _bossBrain->LaunchAnimation_TakeBarrel(true);
    // The hero's position is read once here, so the turn aims at where he stood on Enter.
    if (eng::Transform* hero = _player.Get())
        _turn = BossTurn::Toward(_bossBrain->GetTransform(), hero->GetPosition(), TURN_DURATION);
}

void BossActionHandler_TakeBarrel::Exit() {
    if (_bossBrain) _bossBrain->LaunchAnimation_TakeBarrel(false);
}

void BossActionHandler_TakeBarrel::PauseHandler() {
    if (_turn) _turn->Pause();
}

void BossActionHandler_TakeBarrel::ResumeHandler() {
    if (_turn) _turn->Play();
}
