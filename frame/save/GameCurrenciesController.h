#pragma once

#include <memory>

#include "engine/event/Event.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/save/ResourcesData.h"

// Working copies of the coins and crystals; every change through the facade is copied back into
// the save's resources record after OnCurrenciesUpdated is raised.
class GameCurrenciesController {
public:
    explicit GameCurrenciesController(std::shared_ptr<SaveLoadSystem::ResourcesData> resources);

    eng::Event<> OnCurrenciesUpdated;

    int Coins() const { return _coins; }
    // Stores and raises OnCurrenciesUpdated (the resources record is not touched).
    void SetCoins(int value);
    int Crystals() const { return _crystals; }
    // Stores and raises OnCurrenciesUpdated (the resources record is not touched).
    void SetCrystals(int value);

    // Held coins (for Coins) or crystals (for Crystals) at least the amount; any other type is false.
    bool IsEnoughResources(const CurrencyPrice& currencyPrice) const;
    void AddCoins(int amount);
    void AddCrystals(int amount);

private:
    std::shared_ptr<SaveLoadSystem::ResourcesData> _resources;
    int _coins = 0;
    int _crystals = 0;
};
