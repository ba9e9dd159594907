/*
 * Assembles the playable hero in code: a root object with the collider and the handlers, a turning
 * body that carries the skins and the arrow spawn point, a trigger that carries the weapons, and a
 * camera rig. Build creates the parts from the ground up and hands each to the PlayerController,
 * which ties them together. The selected hero type decides which model the animations and visuals
 * use, and SelectedHeroConfig applies the same selection to the hero's data. Starting the hero is
 * left to WallHero or to the level.
 */
#include "level/hero/WallHeroBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemies/EnemyLayers.h"
#include "combat/hero/CameraFollowTargetHelper.h"
#include "combat/hero/CameraShake.h"
#include "combat/hero/CircleBladeHandler.h"
#include "combat/hero/PlayerAbilitiesHandler.h"
#include "combat/hero/PlayerAnimationsHandler.h"
#include "combat/hero/PlayerController.h"
#include "combat/hero/PlayerShieldHandler.h"
#include "combat/hero/models/HeroAnimatorContract.h"
#include "combat/hero/skins/HeroSkinsBuilder.h"
#include "combat/hero/skins/PlayerSkinsHandler.h"
#include "combat/heroes/HeroDataConfig.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/units/UnitsSceneContext.h"
#include "combat/units/VisualsHandler_Player.h"
#include "combat/units/models/UnitHealthBar.h"
#include "combat/weapons/PlayerBowWeapon.h"
#include "combat/weapons/PlayerGunWeapon.h"
#include "combat/weapons/PlayerStaffWeapon.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "combat/weapons/PlayerWeaponProjectile.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "frame/audio/GameSoundsLibrary.h"
#include "frame/audio/SoundsHandler_Player.h"
#include "frame/input/JoystickRebooter.h"
#include "level/hero/PracticeTargets.h"
#include "level/hero/WallHero.h"
#include "movement/mover/CharacterDirectionMovement.h"
#include "movement/mover/GroundDetector.h"
#include "movement/utils/Layers.h"
#include "movement/utils/OnScreenStick.h"

namespace {

const glm::vec3 CAMERA_OFFSET{0.0f, 11.0f, -7.5f};
// Added to the point the camera hangs over. Together with the offset it gives a view direction of
// (0, -11, 7.5 + 3.5) = (0, -11, 11), which is 45 degrees downward.
const glm::vec3 CAMERA_LOOK_AHEAD{0.0f, 0.0f, 3.5f};

// The stick, hidden by the rebooter while a scene starts.
eng::Joystick* BuildJoystick() {
    eng::Joystick* joystick = BuildOnScreenStick("Hud");
    eng::Transform& area = joystick->GetGameObject().GetTransform();
    // The rebooter sits on the parent of the stick it hides, not on the stick itself. The stick
    // must therefore have a parent, which is used here unchecked.
    auto* rebooter = area.GetParent()->GetGameObject().AddComponent<JoystickRebooter>();
    rebooter->_joystickArea = &area;
    rebooter->_joystick = joystick;
    return joystick;
}

// Searches depth first and returns the first match, or null when there is none. The root's own
// name is not compared.
eng::Transform* FindByName(eng::Transform& root, const std::string& name) {
    for (eng::Transform* child : root.Children()) {
        if (child->GetGameObject().GetName() == name) return child;
        if (eng::Transform* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

// One arrow look per weapon kind: a shaft, a bullet, a magic orb, a throwing star.
struct ArrowLook {
    eng::PrimitiveType Shape;
    glm::vec3 Size;
};

ArrowLook LookOf(WeaponType kind) {
    switch (kind) {
        case WeaponType::Gun:
            return {eng::PrimitiveType::Sphere, glm::vec3(0.14f)};
        case WeaponType::Staff:
            return {eng::PrimitiveType::Sphere, glm::vec3(0.35f)};
        case WeaponType::General:
            return {eng::PrimitiveType::Box, {0.3f, 0.04f, 0.3f}};
        case WeaponType::Bow:
            // Leaves the switch for the shaft below, which also serves a value that none of the
            // cases name. The shaft is long in z, its forward axis.
            break;
    }
    return {eng::PrimitiveType::Box, {0.07f, 0.07f, 0.8f}};
}

template <typename TWeapon>
TWeapon* AddWeapon(eng::GameObject& owner, WeaponType kind, float speed, eng::Transform* spawn) {
    // The weapon kind is set apart from the weapon class, so one class can serve two kinds with
    // different speeds and looks.
    auto* weapon = owner.AddComponent<TWeapon>();
    weapon->WeaponType = kind;
    weapon->projectileSpeed = speed;
    weapon->_arrowSpawnPosition = spawn;
    const ArrowLook look = LookOf(kind);
    // The body is tinted with the arrow's buff colour (white without a buff).
    weapon->_arrowPrefab = [look] {
        eng::GameObject* arrow = eng::GameObject::Create("Arrow");
        arrow->GetTransform().SetLocalScale(look.Size);
        auto* projectile = arrow->AddComponent<PlayerWeaponProjectile>();
        // The base colour is plain white, so a tint shows up as its own colour.
        projectile->_trailRenderer = eng::MeshRenderer::AddPrimitive(*arrow, look.Shape, glm::vec4(1.0f));
        return arrow;
    };
    return weapon;
}

// Sets up a short puff 0.8 above its parent's origin; the callers vary only the colour and the
// gravity.
eng::ParticleSystem* Burst(const std::string& name, eng::Transform* parent, const glm::vec4& colour,
                           float gravity) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition({0, 0.8f, 0});
    auto* particles = object->AddComponent<eng::ParticleSystem>();
    particles->Duration = 0.6f;
    // With 30 particles at once and 20 a second over 0.6 seconds, one run makes about 42, well
    // below the limit of 120, so a second run that overlaps the first still has room.
    particles->Burst = 30;
    particles->RateOverTime = 20.0f;
    particles->StartLifetime = 0.8f;
    particles->StartSpeed = 2.5f;
    particles->StartSize = 0.12f;
    particles->StartSizeMax = 0.25f;
    particles->ConeAngle = 70.0f;
    particles->Gravity = gravity;
    particles->StartColor = colour;
    particles->MaxParticles = 120;
    return particles;
}

std::shared_ptr<SoundHandlerConfig> HeroSounds() {
    auto config = std::make_shared<SoundHandlerConfig>();
    const std::pair<WeaponType, const char*> attacks[] = {{WeaponType::Bow, "bow_shot"},
                                                          {WeaponType::Gun, "gun_shot"},
                                                          {WeaponType::Staff, "staff_cast"},
                                                          {WeaponType::General, "attack_general"}};
    // Each weapon kind gets a list with a single clip; further clips for a kind would go into the
    // same list.
    for (const auto& [kind, clip] : attacks)
        config->AttacksByType.push_back({kind, {GameSoundsLibrary::GetClip(clip)}});
    config->DeathSounds = {GameSoundsLibrary::GetClip("death")};
    return config;
}

// The camera on a rig that follows the hero sideways between two limits; the camera itself shakes.
void BuildCameraRig(eng::Transform& hero, PlayerController& controller) {
    eng::Camera* camera = eng::Camera::Main();
    // Without a main camera neither the rig nor the shake on a lost level is set up, and the hero
    // still works.
    if (camera == nullptr) return;
    eng::GameObject* rig = eng::GameObject::Create("CameraRig");
    const glm::vec3 start = hero.GetPosition();
    // Starts the rig inside the same limits the follower is given, so a hero who starts beyond
    // them does not make the camera jump on its first move. Height and depth come straight from
    // the offset.
    rig->GetTransform().SetPosition(
        {std::clamp(start.x, WallHeroBuilder::CAMERA_MIN_X, WallHeroBuilder::CAMERA_MAX_X),
         start.y + CAMERA_OFFSET.y, start.z + CAMERA_OFFSET.z});
    eng::Transform& view = camera->GetGameObject().GetTransform();
    // The camera is moved under the rig before its local position is cleared, which puts it
    // exactly at the rig's origin. The rig can then follow the hero while the shake moves the
    // camera within it.
    view.SetParent(&rig->GetTransform());
    view.SetLocalPosition(glm::vec3(0.0f));
    // Taking the offset away again gives the point below the rig at the hero's height, with x
    // already limited. The aim is thus straight ahead even when the hero stands beyond a limit.
    view.LookAt(view.GetPosition() - CAMERA_OFFSET + CAMERA_LOOK_AHEAD);

    auto* follow = rig->AddComponent<CameraFollowTargetHelper>();
    follow->_targetToFollow = &hero;
    // The limits are scene objects without a parent, so they stay still while the hero and the rig
    // move. Only their x is set to a limit.
    eng::GameObject* min = eng::GameObject::Create("CameraMin");
    eng::GameObject* max = eng::GameObject::Create("CameraMax");
    min->GetTransform().SetPosition({WallHeroBuilder::CAMERA_MIN_X, 0, 0});
    max->GetTransform().SetPosition({WallHeroBuilder::CAMERA_MAX_X, 0, 0});
    follow->_minCameraPosition = &min->GetTransform();
    follow->_maxCameraPosition = &max->GetTransform();

    auto* shake = camera->GetGameObject().AddComponent<CameraShake>();
    eng::Ref<CameraShake> shakeRef(shake);
    // The listener is registered under the shake component and also checks its reference, so a
    // camera that has gone before the level is lost is not touched.
    controller.OnLevelLost.AddListener(*shake, [shakeRef] {
        if (shakeRef) shakeRef->ShakeCamera();
    });
}

}  // namespace

// Falls back step by step and never returns null: the selected hero, then the first entry that is
// not empty, then a default config. Callers can read the result without a check.
std::shared_ptr<HeroDataConfig> WallHeroBuilder::SelectedHeroConfig() {
    const auto& collection = CharacterSelectionTabConfigsHelper::Instance()->HeroDataConfigCollection();
    if (!collection || collection->AvailableHeroes.empty()) return std::make_shared<HeroDataConfig>();
    const std::optional<HeroType> selected = PlayerSkinsHandler::SelectedHeroType();
    // The list may hold empty entries, so each is checked before its type is read. With nothing
    // selected this loop finds nothing and the next one picks the first usable hero.
    for (const auto& hero : collection->AvailableHeroes)
        if (hero && selected && hero->HeroType == *selected) return hero;
    for (const auto& hero : collection->AvailableHeroes)
        if (hero) return hero;
    return std::make_shared<HeroDataConfig>();
}

PlayerController* WallHeroBuilder::Build(bool startsItself) {
    eng::GameObject* hero = eng::GameObject::Create("Player");
    hero->SetTag("Player");
    hero->SetLayer(Layers::Characters);
    // Set before the camera rig is built at the end, since the rig takes its starting place from
    // the hero.
    hero->GetTransform().SetPosition(START_POSITION);
    eng::Transform& root = hero->GetTransform();
    UnitsSceneContext::PlayerTransform = &root;

    auto* controller = hero->AddComponent<eng::CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.9f);
    // Half of 1.9 below 0.97 leaves the capsule's bottom 0.02 above the root, a small gap that
    // keeps it from starting inside the floor.
    controller->SetCenter({0, 0.97f, 0});
    // A mask with one bit per layer, unlike SetLayer, which takes the layer's number. The hero's
    // movement is stopped by the ground layer alone.
    controller->SetCollisionMask(1u << Layers::Ground);

    eng::GameObject* feet = eng::GameObject::Create("GroundDetector", &root);
    feet->GetTransform().SetLocalPosition({0, 0.2f, 0});
    auto* detector = feet->AddComponent<GroundDetector>();
    detector->_groundLayer = 1u << Layers::Ground;

    // The body turns toward the target; the skins, the arrow spawn point and the shield turn with it.
    eng::Transform* body = &eng::GameObject::Create("Body", &root)->GetTransform();
    auto* movement = hero->AddComponent<CharacterDirectionMovement>();
    // Only this child is handed over for turning. The particles, the blades' pivot and the sight
    // hang under the root instead, so turning the body leaves them as they are.
    movement->_rotationMesh = body;
    movement->_charaterController = controller;
    movement->_groundDetector = detector;
    movement->_joystick = BuildJoystick();

    auto* player = hero->AddComponent<PlayerController>();
    player->_movement = movement;

    auto* skins = hero->AddComponent<PlayerSkinsHandler>();
    skins->playerSkins = HeroSkinsBuilder::BuildSkins(body);
    player->playerSkinsHandler = skins;

    // The selected hero's model is the one its animations, flashes and hand-held arrow belong to.
    const std::optional<HeroType> selected = PlayerSkinsHandler::SelectedHeroType();
    // Starts from the first skin, which stays when nothing is selected or no skin matches, so the
    // builder must deliver at least one. The pointer leads into the skins' list, which must not
    // change before the model is read from it.
    const PlayerSkin* shown = &skins->playerSkins.front();
    for (const PlayerSkin& skin : skins->playerSkins)
        if (selected && skin.HeroType == *selected) shown = &skin;
    eng::GameObject* model = shown->HeroSkin.Get();

    auto* animations = hero->AddComponent<PlayerAnimationsHandler>();
    animations->_playerAnimator = model->GetComponent<eng::Animator>();
    // Null when the model has no object of that name.
    animations->_fakeArrow = FindByName(model->GetTransform(), "FakeArrow");
    for (WeaponType kind : {WeaponType::Bow, WeaponType::Gun, WeaponType::Staff, WeaponType::General})
        animations->weaponAnimations.push_back(HeroAnimatorContract::ClipsFor(kind));
    player->_animationsHandler = animations;

    auto* visuals = hero->AddComponent<VisualsHandler_Player>();
    for (eng::MeshRenderer* renderer : model->GetComponentsInChildren<eng::MeshRenderer>(true))
        if (renderer->GetGameObject().GetName() != "FakeArrow")
            visuals->_meshRenderers.emplace_back(renderer);
    visuals->_modelTrans = &model->GetTransform();
    eng::Transform* particles = &eng::GameObject::Create("Particles", &root)->GetTransform();
    visuals->_buffsParticlesContainer = particles;
    // The death burst is given gravity of the opposite sign to the four bursts below, which sets
    // its motion apart from the healing and ability effects.
    visuals->_playerDeathParticles = Burst("Death", particles, {0.35f, 0.35f, 0.4f, 0.9f}, 3.0f);
    visuals->_playerReviewParticles = Burst("Review", particles, {1.0f, 0.9f, 0.35f, 0.9f}, -1.0f);
    visuals->_playerAbilitiesApplyParticles = Burst("Abilities", particles, {0.4f, 0.7f, 1.0f, 0.9f}, -1.0f);
    visuals->_playerTalentHealParticles = Burst("HealTalent", particles, {0.4f, 1.0f, 0.5f, 0.9f}, -1.5f);
    visuals->_playerLifeDrainHealParticles = Burst("LifeDrain", particles, {1.0f, 0.25f, 0.3f, 0.9f}, -1.5f);
    player->_visualsHandler = visuals;

    auto* sounds = hero->AddComponent<SoundsHandler_Player>();
    sounds->soundsConfig = HeroSounds();
    sounds->SetLifeStealSound(GameSoundsLibrary::GetClip("life_steal"));
    player->_soundsHandler = sounds;

    // Above the capsule, whose top is at 0.97 + 0.95 = 1.92, so the bar clears the hero's head.
    player->_healthIndicator = UnitHealthBar::Build(root, 2.3f);

    // The shield's sphere scales from 0 to 1 as it appears; its mesh carries the size.
    eng::Transform* shield = &eng::GameObject::Create("Shield", &root)->GetTransform();
    shield->SetLocalPosition({0, 0.95f, 0});
    eng::GameObject* sphere = eng::GameObject::Create("Sphere", shield);
    sphere->GetTransform().SetLocalScale(glm::vec3(2.3f));
    eng::MeshRenderer::AddPrimitive(*sphere, eng::PrimitiveType::Sphere, {0.45f, 0.75f, 1.0f, 0.3f});
    auto* shieldHandler = hero->AddComponent<PlayerShieldHandler>();
    shieldHandler->_shieldSphereVisuals = shield;
    player->_playerShieldHandler = shieldHandler;

    eng::Transform* pivot = &eng::GameObject::Create("BladesPivot", &root)->GetTransform();
    pivot->SetLocalPosition({0, 0.8f, 0});
    auto* blades = hero->AddComponent<CircleBladeHandler>();
    // The same pivot is both the point that turns and the parent of the blades, so turning it
    // carries them around the hero at 0.8 above the feet.
    blades->_rotationPoint = pivot;
    blades->_bladesParent = pivot;
    player->_circleBladeHandler = blades;

    auto* abilities = hero->AddComponent<PlayerAbilitiesHandler>();
    player->_playerAbilitiesHandler = abilities;

    // The sight: a trigger around the hero; the weapons fire from the hands' height in front of the body.
    eng::GameObject* sight = eng::GameObject::Create("WeaponSight", &root);
    // The sight looks for enemy bodies only: the enemies' own sensors and the wall's ground are many and
    // would pair with it every step for nothing.
    sight->SetLayer(Layers::CharactersTrigger);
    // These two rules apply to whole layers, not just to this object: anything else put on
    // CharactersTrigger will also miss the enemies' sensors and the ground.
    eng::Physics::IgnoreLayerCollision(Layers::CharactersTrigger, EnemyLayers::SENSORS);
    eng::Physics::IgnoreLayerCollision(Layers::CharactersTrigger, Layers::Ground);
    auto* sightArea = sight->AddComponent<eng::SphereCollider>();
    sightArea->SetIsTrigger(true);
    sightArea->SetRadius(SIGHT_RADIUS);
    eng::Transform* spawn = &eng::GameObject::Create("ArrowSpawn", body)->GetTransform();
    spawn->SetLocalPosition({0.15f, 1.25f, 0.55f});
    auto* weapons = sight->AddComponent<PlayerWeaponHandler>();
    // The four weapons share the sight's object and one spawn point, and differ in class, speed
    // and arrow look. The General kind has no class of its own: it reuses the bow's with a speed
    // of 50 and the flat throwing star.
    weapons->weapons = {AddWeapon<PlayerBowWeapon>(*sight, WeaponType::Bow, 55.0f, spawn),
                        AddWeapon<PlayerGunWeapon>(*sight, WeaponType::Gun, 80.0f, spawn),
                        AddWeapon<PlayerStaffWeapon>(*sight, WeaponType::Staff, 40.0f, spawn),
                        AddWeapon<PlayerBowWeapon>(*sight, WeaponType::General, 50.0f, spawn)};
    player->_weaponHandler = weapons;

    auto* wallHero = hero->AddComponent<WallHero>();
    wallHero->Hero = player;
    // When this is false the hero stays uninitialized until a level controller starts it. Setting
    // it while a controller also starts the hero would initialize the hero twice.
    wallHero->StartsItself = startsItself;
    // The count is only read here; WallHero stands the targets in its Start, once the level runs.
    wallHero->PracticeTargetsToStand = PracticeTargets::CountFromEnvironment();

    // Comes last because it needs the hero's final starting position and the controller whose
    // lost-level event shakes the camera.
    BuildCameraRig(root, *player);
    return player;
}
