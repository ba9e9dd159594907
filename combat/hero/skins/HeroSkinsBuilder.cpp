/*
 * Creates the hero models and wraps them as skins. BuildSkins runs over the fixed hero list,
 * builds each model and gathers its weapon parts by name; BuildMainMenuModel puts those skins and
 * the clip names of the weapon kinds on a new handler and then starts it.
 */
#include "combat/hero/skins/HeroSkinsBuilder.h"

#include <string>

#include "combat/hero/models/HeroAnimatorContract.h"
#include "combat/hero/models/HeroModels.h"
#include "combat/hero/skins/MainMenuSkinHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

const HeroType ALL_HEROES[] = {HeroType::Archer, HeroType::Ninja, HeroType::Cowboy, HeroType::Wizard,
                               HeroType::Amazon};

// The parts of each model that are its weapon.
std::vector<std::string> WeaponParts(HeroType type) {
    // These names must match the part names in the model builders. A name that is not found is
    // skipped without a message, and the part is then missing from HeroWeapon.
    switch (type) {
        case HeroType::Archer:
            return {"Bow", "Quiver"};
        case HeroType::Ninja:
            return {"Star", "Katana"};
        case HeroType::Cowboy:
            return {"Gun"};
        case HeroType::Wizard:
            return {"Staff", "Orb"};
        case HeroType::Amazon:
            return {"Bow"};
    }
    return {};
}

// Searches depth first below `root`, which is not tested itself, and returns the first match or
// null.
eng::Transform* FindByName(eng::Transform& root, const std::string& name) {
    for (eng::Transform* child : root.Children()) {
        if (child->GetGameObject().GetName() == name) return child;
        if (eng::Transform* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<PlayerSkin> HeroSkinsBuilder::BuildSkins(eng::Transform* parent) {
    std::vector<PlayerSkin> skins;
    for (HeroType type : ALL_HEROES) {
        PlayerSkin skin;
        skin.HeroType = type;
        eng::GameObject* model = HeroModels::BuilderFor(type)(parent);
        skin.HeroSkin = model;
        for (const std::string& part : WeaponParts(type))
            if (eng::Transform* weapon = FindByName(model->GetTransform(), part))
                skin.HeroWeapon.emplace_back(&weapon->GetGameObject());
        skins.push_back(std::move(skin));
    }
    return skins;
}

MainMenuSkinHandler* HeroSkinsBuilder::BuildMainMenuModel(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("MainMenuHeroModel", parent);
    auto* handler = root->AddComponent<MainMenuSkinHandler>();
    handler->playerSkins = BuildSkins(&root->GetTransform());
    for (WeaponType weapon : {WeaponType::Bow, WeaponType::Gun, WeaponType::Staff, WeaponType::General})
        handler->weaponAnimations.push_back(HeroAnimatorContract::ClipsFor(weapon));
    // Init comes last because it reads both the skins and the clips; a weapon kind without clips
    // would log an error and leave the model in its pose.
    handler->Init();
    return handler;
}
