/*
 * Switches a hero's body and weapon models on or off together, skipping references that resolve to
 * nothing.
 */
#include "combat/hero/skins/PlayerSkin.h"

void PlayerSkin::Turn(bool on) const {
    if (eng::GameObject* skin = HeroSkin.Get()) skin->SetActive(on);
    for (const eng::Ref<eng::GameObject>& weapon : HeroWeapon)
        if (eng::GameObject* object = weapon.Get()) object->SetActive(on);
}
