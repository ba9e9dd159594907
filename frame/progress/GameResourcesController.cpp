/*
 * Stores each new amount before notifying listeners, even when it is unchanged.
 */
#include "frame/progress/GameResourcesController.h"

void GameResourcesController::Coins(int value) {
    _coins = value;
    OnCurrenciesUpdated.Invoke();
}

void GameResourcesController::Crystals(int value) {
    _crystals = value;
    OnCurrenciesUpdated.Invoke();
}
