#pragma once

#include "engine/event/Event.h"

// The template UI kit's coin and crystal counters; in memory only, never saved.
class GameResourcesController {
public:
    eng::Event<> OnCurrenciesUpdated;

    // Does nothing; the counters start at 0.
    void Initialize() {}

    int Coins() const { return _coins; }
    void Coins(int value);
    int Crystals() const { return _crystals; }
    void Crystals(int value);

private:
    int _coins = 0;
    int _crystals = 0;
};
