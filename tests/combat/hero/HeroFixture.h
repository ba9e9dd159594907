/*
 * Assembles a hero for tests from its components on one Player object, over a save kept in memory.
 * The constructor wires the parts but does not start the hero, so a test can first adjust Config,
 * Talents, Items or the save and then call Start. The configuration objects are shared pointers
 * held by the world; the component pointers are plain ones into the scene.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/InMemorySaveStore.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/hero/CircleBladeHandler.h"
#include "combat/hero/PlayerAbilitiesHandler.h"
#include "combat/hero/PlayerController.h"
#include "combat/hero/PlayerShieldHandler.h"
#include "combat/heroes/HeroDataConfig.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/units/HealthBarHandler.h"
#include "combat/units/VisualsHandler_Player.h"
#include "combat/units/models/UnitHealthBar.h"
#include "combat/weapons/PlayerBowWeapon.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "frame/save/GameSaveDataHelper.h"
#include "tests/combat/units/UnitTestWorld.h"

namespace hero_test {

// A headless level with a loaded save, the items helper over `Items`, and one hero built from its parts
// (no mover: the stats do not need one).
class HeroWorld : public unit_test::UnitTestWorld {
public:
    HeroWorld() {
        // The save has to be loaded before HeroSaveData is used on the next line.
        _facade.Initialize(_store);
        _facade.HeroSaveData()->EquippedUniversal_Weapon = nullptr;
        Config->HeroType = HeroType::Archer;
        Config->WeaponType = WeaponType::Bow;
        // With these base values a 10% bonus comes to 110 health and 11 damage.
        Config->Default_HelathAmount = 100;
        Config->Default_Damage = 10;
        Config->Default_MoveSpeed = 5.0f;
        Config->Default_FireCooldown = 1.0f;
        Heroes->AvailableHeroes = {Config};
        // The helper is reached through Instance(), so each new world has to point it at its own
        // Heroes and Items, not those of an earlier test.
        CharacterSelectionTabConfigsHelper::Instance()->Initialize(Heroes, nullptr, nullptr, nullptr, Items,
                                                                   nullptr, nullptr);

        eng::GameObject* object = eng::GameObject::Create("Player");
        Hero = object->AddComponent<PlayerController>();
        Weapons = object->AddComponent<PlayerWeaponHandler>();
        Bow = object->AddComponent<PlayerBowWeapon>();
        Bow->WeaponType = WeaponType::Bow;
        // The lambda reads Roll at each call, so a test can change Roll between shots. It holds
        // this world's address, so the bow must not roll after the world is gone.
        Bow->RollSource = [this] { return Roll; };
        Weapons->weapons = {Bow};
        Hero->_weaponHandler = Weapons;
        Hero->_healthIndicator = UnitHealthBar::Build(object->GetTransform(), 2.3f);
        Visuals = object->AddComponent<VisualsHandler_Player>();
        eng::GameObject* body = eng::GameObject::Create("Body", &object->GetTransform());
        Visuals->_meshRenderers.push_back(eng::MeshRenderer::AddPrimitive(*body, eng::PrimitiveType::Box,
                                                                          glm::vec4(0.2f, 0.5f, 0.8f, 1.0f)));
        Visuals->_modelTrans = &body->GetTransform();
        Visuals->_playerLifeDrainHealParticles = Particles("LifeDrain", *object);
        Visuals->_playerReviewParticles = Particles("Review", *object);
        Visuals->_playerDeathParticles = Particles("Death", *object);
        Visuals->_playerTalentHealParticles = Particles("Heal", *object);
        Hero->_visualsHandler = Visuals;
        Shield = object->AddComponent<PlayerShieldHandler>();
        Shield->_shieldSphereVisuals =
            &eng::GameObject::Create("Shield", &object->GetTransform())->GetTransform();
        Hero->_playerShieldHandler = Shield;
        Hero->_circleBladeHandler = object->AddComponent<CircleBladeHandler>();
        Hero->_playerAbilitiesHandler = object->AddComponent<PlayerAbilitiesHandler>();
    }

    // Initialize comes before the hero is unblocked and begins shooting. Talents goes in as a
    // plain pointer, so the world has to outlive the hero's use of it. Called without an argument,
    // it passes an empty ability list.
    void Start(const std::vector<AbilityInPocketData>& abilities = {}) {
        Hero->Initialize(Config, Talents.get(), nullptr, abilities);
        Hero->UnblockController();
        Hero->StartShootingLogic();
    }

    // Usable only while the hero and its bar exist, as both pointers are followed unchecked.
    HealthBarHandler& Bar() const { return *Hero->_healthIndicator.Get(); }
    std::shared_ptr<PlayerHeroSaveData> Save() const { return _facade.HeroSaveData(); }
    GameSaveDataHelper& Facade() { return _facade; }

    // Each effect gets a child object of its own, so its transform follows the owner.
    static eng::ParticleSystem* Particles(const char* name, eng::GameObject& owner) {
        return eng::GameObject::Create(name, &owner.GetTransform())->AddComponent<eng::ParticleSystem>();
    }

    // These objects are created by their initializers before the constructor body runs, which is
    // why the body can fill Config at once.
    std::shared_ptr<HeroDataConfig> Config = std::make_shared<HeroDataConfig>();
    std::shared_ptr<HeroDataConfigCollection> Heroes = std::make_shared<HeroDataConfigCollection>();
    std::shared_ptr<UniversalItemsContainer> Items = std::make_shared<UniversalItemsContainer>();
    std::shared_ptr<TalentsXP_ConfigsContainer> Talents = std::make_shared<TalentsXP_ConfigsContainer>();
    PlayerController* Hero = nullptr;
    PlayerWeaponHandler* Weapons = nullptr;
    PlayerBowWeapon* Bow = nullptr;
    VisualsHandler_Player* Visuals = nullptr;
    PlayerShieldHandler* Shield = nullptr;
    float Roll = 0.99f;  // no criticals, no drain

private:
    // The store is declared before the facade and both exist before the constructor body, which
    // joins them through Initialize.
    std::shared_ptr<InMemorySaveStore> _store = std::make_shared<InMemorySaveStore>();
    GameSaveDataHelper _facade{std::make_shared<GameAreaConfigContainer>()};
};

}  // namespace hero_test
