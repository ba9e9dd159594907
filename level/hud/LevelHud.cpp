/*
 * Polls two optional callbacks each frame and pushes a value to the labels and the health fill
 * only when it differs from the last one shown.
 */
#include "level/hud/LevelHud.h"

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

void LevelHud::Update() {
    const auto [health, maxHealth] = HealthSource ? HealthSource() : std::pair<int, int>{1, 1};
    if (health != _shownHealth || maxHealth != _shownMaxHealth) {
        _shownHealth = health;
        _shownMaxHealth = maxHealth;
        if (auto* label = _healthLabel.Get()) label->SetText(std::to_string(std::max(health, 0)));
        if (auto* fill = _healthFill.Get()) {
            // Health 30 of 120 gives 0.25; a maximum of 0 or less empties the bar without
            // dividing.
            const float fraction =
                maxHealth > 0 ? std::clamp(static_cast<float>(health) / maxHealth, 0.0f, 1.0f) : 0.0f;
            fill->SetAnchorMax({fraction, 1.0f});
        }
    }
    const int coins = CoinsSource ? CoinsSource() : 0;
    if (coins != _shownCoins) {
        _shownCoins = coins;
        if (auto* label = _coinsLabel.Get()) label->SetText(std::to_string(coins));
    }
}
