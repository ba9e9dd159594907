/*
 * Init hides every skin, then shows the one matching the hero in the save, or the first entry when
 * nothing matches. It records that index, which ChosenSkin turns back into a pointer.
 */
#include "combat/hero/skins/PlayerSkinsHandler.h"

#include "frame/save/GameSaveDataHelper.h"

std::optional<HeroType> PlayerSkinsHandler::SelectedHeroType() {
    if (GameSaveDataHelper::Instance == nullptr) return std::nullopt;
    const std::shared_ptr<PlayerHeroSaveData> hero = GameSaveDataHelper::Instance->HeroSaveData();
    if (!hero) return std::nullopt;
    return hero->HeroType;
}

void PlayerSkinsHandler::Init() {
    _chosenIndex = -1;
    if (playerSkins.empty()) return;
    const std::optional<HeroType> selected = SelectedHeroType();
    int chosen = 0;
    for (int i = 0; i < static_cast<int>(playerSkins.size()); ++i) {
        playerSkins[i].Turn(false);
        // Several entries of one hero: the last one wins.
        if (selected && playerSkins[i].HeroType == *selected) chosen = i;
    }
    _chosenIndex = chosen;
    // Shown only after the loop has hidden everything, so a model shared by two entries stays
    // visible.
    playerSkins[chosen].Turn(true);
}

const PlayerSkin* PlayerSkinsHandler::ChosenSkin() const {
    // The list is public and may have shrunk since Init, hence the upper bound. The returned
    // pointer goes stale when the vector reallocates.
    if (_chosenIndex < 0 || _chosenIndex >= static_cast<int>(playerSkins.size())) return nullptr;
    return &playerSkins[_chosenIndex];
}
