/*
 * Keeps working amounts of both currencies, seeded from the save's resources record, and announces
 * each change through one event. The Add methods also write the new amount back to the record.
 */
#include "frame/save/GameCurrenciesController.h"

// Members are initialised in declaration order, so _resources is already filled when the amounts
// are read from it. The record must not be null.
GameCurrenciesController::GameCurrenciesController(std::shared_ptr<SaveLoadSystem::ResourcesData> resources)
    : _resources(std::move(resources)), _coins(_resources->Coins), _crystals(_resources->Crystals) {}

// The record catches up at the next AddCoins, which writes the whole working amount and not just
// the difference.
void GameCurrenciesController::SetCoins(int value) {
    _coins = value;
    OnCurrenciesUpdated.Invoke();
}

void GameCurrenciesController::SetCrystals(int value) {
    _crystals = value;
    OnCurrenciesUpdated.Invoke();
}

bool GameCurrenciesController::IsEnoughResources(const CurrencyPrice& currencyPrice) const {
    switch (currencyPrice.CurrencyType) {
        case CurrencyType::Coins:
            return _coins >= currencyPrice.CurrencyAmount;
        case CurrencyType::Crystals:
            return _crystals >= currencyPrice.CurrencyAmount;
    }
    // Reached only by a value without an enumerator, such as 1.
    return false;
}

// Counts wrap like the game's 32-bit integers instead of overflowing.
static int Added(int held, int amount) {
    // Signed overflow is undefined in C++, so the sum is taken unsigned: 2147483647 + 1 gives
    // -2147483648, and 100 + (-30) gives 70.
    return static_cast<int>(static_cast<unsigned>(held) + static_cast<unsigned>(amount));
}

void GameCurrenciesController::AddCoins(int amount) {
    _coins = Added(_coins, amount);
    // Listeners already see the new amount through Coins(), while the record still holds the old
    // one until the next line.
    OnCurrenciesUpdated.Invoke();
    _resources->Coins = _coins;
}

void GameCurrenciesController::AddCrystals(int amount) {
    _crystals = Added(_crystals, amount);
    OnCurrenciesUpdated.Invoke();
    _resources->Crystals = _crystals;
}
