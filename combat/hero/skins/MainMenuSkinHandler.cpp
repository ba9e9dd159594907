#include "combat/hero/skins/MainMenuSkinHandler.h"

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/anim/Animator.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/logging/CustomLogger.h"

namespace {

// The selected hero's weapon kind from the hero collection; the Archer's bow when it is not listed.
WeaponType SelectedWeaponType(const std::optional<HeroType>& selected) {
    const auto& collection = CharacterSelectionTabConfigsHelper::Instance()->HeroDataConfigCollection();
    if (selected && collection)
        for (const auto& hero : collection->AvailableHeroes)
            if (hero && hero->HeroType == *selected) return hero->WeaponType;
    return WeaponType::Bow;
}

}  // namespace

void MainMenuSkinHandler::Init() {
    PlayerSkinsHandler::Init();
    _played = nullptr;
    const WeaponType weapon = SelectedWeaponType(SelectedHeroType());
    const WeaponAnimationClips* clips = nullptr;
    for (const WeaponAnimationClips& entry : weaponAnimations)
        if (entry.WeaponType == weapon) {
            clips = &entry;
            break;
        }
    if (clips == nullptr) {
        // Editor data that should exist: the model keeps its pose rather than failing the menu.
        CustomLogger::LogError("NO MENU ANIMATIONS FOR WEAPON: " + eng::EnumToString(weapon));
        return;
    }
    eng::Animator* played = nullptr;
    if (const PlayerSkin* skin = ChosenSkin(); skin != nullptr && skin->HeroSkin)
        played = skin->HeroSkin->GetComponent<eng::Animator>();
    if (played == nullptr) played = animator.Get();
    if (played == nullptr) return;
    _played = played;
    played->CrossFade(eng::Animator::StringToHash(clips->Idle), IDLE_TRANSITION);
}
