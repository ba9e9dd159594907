/*
 * Builds the siege objects in code and registers the builders under template names, so that
 * Prefabs::Instantiate can make copies while the level runs. The larger builders create an
 * inactive root, add components and child points, wire them to each other, hand over the container
 * where it is needed and only then activate the root. Templates refer to one another by name: the
 * landing circle and the exploder's charge hold BLAST, and the train asks for PUSHER, so those
 * names must be registered before they are instantiated. The two Add functions instead fit parts
 * onto an enemy object that already exists.
 */
#include "combat/siege/SiegeTemplates.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "combat/siege/BarrelTouchDownArea.h"
#include "combat/siege/CatapulWorkAreaDetector.h"
#include "combat/siege/DynamicLadder.h"
#include "combat/siege/EnemyCatapult.h"
#include "combat/siege/EnemyCatapultDetector.h"
#include "combat/siege/EnemyTrain.h"
#include "combat/siege/ExplosionConfig.h"
#include "combat/siege/InternalTimer.h"
#include "combat/siege/LadderDestroyArea.h"
#include "combat/siege/LadderDestroyDetector.h"
#include "combat/siege/LadderKillZone.h"
#include "combat/siege/ProjectileThrowConfig.h"
#include "combat/siege/models/SiegeModels.h"
#include "combat/units/HealthBarHandler.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/buffs/EnemyBuffsHandler.h"
#include "combat/units/models/ModelParts.h"
#include "combat/units/models/UnitHealthBar.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "frame/audio/GameSoundsLibrary.h"
#include "frame/logging/CustomLogger.h"
#include "frame/logging/TagConstantsContainer.h"

namespace {

eng::GameObject* Child(const std::string& name, eng::Transform* parent, const glm::vec3& position) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    return object;
}

eng::Transform* Point(const std::string& name, eng::Transform* parent, const glm::vec3& position) {
    return &Child(name, parent, position)->GetTransform();
}

// Builds under an inactive holder so every reference is wired before anything wakes.
struct Staged {
    explicit Staged(const std::string& name, eng::Transform* parent) {
        Root = eng::GameObject::Create(name, parent);
        // Components and children added from here on sit under an inactive root, so the order in
        // which a builder wires them does not matter.
        Root->SetActive(false);
    }
    // Has to be a builder's last step: whatever is assigned after it comes too late for code that
    // runs on waking, and without it the object stays inactive.
    eng::GameObject* Finish() {
        Root->SetActive(true);
        return Root;
    }
    eng::GameObject* Root = nullptr;
};

// A one-off puff (dust, splinters) that the owner plays when it happens.
eng::ParticleSystem* Puff(const std::string& name, eng::Transform* parent, const glm::vec4& colour,
                          int count) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    auto* particles = object->AddComponent<eng::ParticleSystem>();
    particles->Duration = 0.3f;
    particles->StartLifetime = 0.7f;
    particles->StartSpeed = 3.0f;
    particles->StartSize = 0.25f;
    particles->StartSizeMax = 0.5f;
    particles->StartColor = colour;
    // With no steady rate, the whole puff comes from the single burst of `count` particles.
    // Nothing is started here; BuildBlast, in contrast, calls Play itself.
    particles->RateOverTime = 0.0f;
    particles->Burst = count;
    particles->ConeAngle = 70.0f;
    particles->Gravity = 3.0f;
    return particles;
}

const glm::vec4 DUST{0.75f, 0.68f, 0.55f, 1.0f};

// Only the look is built. ProjectileThrowConfig moves the object with a tween and destroys it on
// landing, so it carries no behaviour of its own. Any type other than Barrel gets the arrow model,
// and the flag singles out the boss's arrow.
eng::GameObject* BuildProjectile(eng::Transform* parent, PrijectileType type) {
    eng::GameObject* root = eng::GameObject::Create("Projectile", parent);
    if (type == PrijectileType::Barrel)
        SiegeModels::BuildBarrel(&root->GetTransform());
    else
        SiegeModels::BuildArrow(&root->GetTransform(), type == PrijectileType::BossArrow);
    return root;
}

}  // namespace

// Must run before anything asks for these names. PUSHER is not among them, so it has to be
// registered separately before a train is built.
void SiegeTemplates::Register() {
    eng::Prefabs::Register(CATAPULT, &BuildCatapult);
    eng::Prefabs::Register(LADDER, &BuildLadder);
    eng::Prefabs::Register(TRAIN, &BuildTrain);
    eng::Prefabs::Register(TOUCH_DOWN_AREA, &BuildTouchDownArea);
    eng::Prefabs::Register(BLAST, &BuildBlast);
    // The three projectile names share one builder that needs a type and no container, so small
    // lambdas adapt it to the signature Prefabs expects.
    eng::Prefabs::Register(BARREL, [](eng::Container&, eng::Transform* parent) {
        return BuildProjectile(parent, PrijectileType::Barrel);
    });
    eng::Prefabs::Register(ARROW, [](eng::Container&, eng::Transform* parent) {
        return BuildProjectile(parent, PrijectileType::Arrow);
    });
    eng::Prefabs::Register(BOSS_ARROW, [](eng::Container&, eng::Transform* parent) {
        return BuildProjectile(parent, PrijectileType::BossArrow);
    });
}

eng::GameObject* SiegeTemplates::BuildBlast(eng::Container& /*container*/, eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("Blast", parent);
    auto* particles = root->AddComponent<eng::ParticleSystem>();
    particles->Duration = 0.4f;
    particles->StartLifetime = 0.6f;
    particles->StartSpeed = 5.0f;
    particles->StartSize = 0.35f;
    particles->StartSizeMax = 0.7f;
    particles->StartColor = {1.0f, 0.55f, 0.1f, 1.0f};
    particles->RateOverTime = 0.0f;
    particles->Burst = 40;
    particles->ConeAngle = 80.0f;
    particles->Gravity = 4.0f;
    particles->Play();
    // Gone once the burst has faded.
    eng::Tweens::DelayedCall(1.5f, [blast = eng::Ref<eng::GameObject>(root)] {
        // The blast may already have gone with its parent or scene when the delay ends, which is
        // why a Ref is captured and checked instead of a raw pointer.
        if (eng::GameObject* object = blast.Get()) eng::Object::Destroy(object);
    });
    return root;
}

eng::GameObject* SiegeTemplates::BuildTouchDownArea(eng::Container& container, eng::Transform* parent) {
    Staged staged("TouchDownArea", parent);
    auto* area = staged.Root->AddComponent<BarrelTouchDownArea>();
    // The same value sizes the drawn circle below, so the ring the player sees stays in step with
    // the area's own scale.
    area->_damageSphereScale = 1.6f;
    eng::Transform* fill = nullptr;
    // BuildLandingCircle also hands back the fill part through `fill`, so `fill` may be read only
    // after this call.
    area->_visualsContainer =
        &SiegeModels::BuildLandingCircle(&staged.Root->GetTransform(), area->_damageSphereScale, fill)
             ->GetTransform();
    area->_fillCircle = fill;
    area->_explosionParticles = BLAST;
    area->_explosionSounds = {GameSoundsLibrary::GetClip("hit_general")};
    // ProjectileThrowConfig calls Construct on the copy again and then Initialize, which supplies
    // the flight time and the damage.
    area->Construct(container);
    return staged.Finish();
}

eng::GameObject* SiegeTemplates::BuildCatapult(eng::Container& /*container*/, eng::Transform* parent) {
    Staged staged("EnemyCatapult", parent);
    eng::Transform* root = &staged.Root->GetTransform();
    const SiegeModels::CatapultParts model = SiegeModels::BuildCatapult(root);
    auto* catapult = staged.Root->AddComponent<EnemyCatapult>();
    catapult->_catapultHandle = model.Handle;
    catapult->_bucketSitPoint = model.Bucket;
    catapult->_platform = model.Platform;
    catapult->_internalTimer = staged.Root->AddComponent<InternalTimer>();
    // Off until the catapult starts working: a copy is placed after it is built, and an agent woken at
    // the template's place misses the mesh there.
    auto* agent = staged.Root->AddComponent<eng::NavMeshAgent>();
    agent->SetEnabled(false);
    agent->SetRadius(1.1f);
    agent->SetHeight(2.2f);
    catapult->_agentComponent = agent;
    auto* obstacle = staged.Root->AddComponent<eng::NavMeshObstacle>();
    obstacle->Size = {1.8f, 2.0f, 2.8f};
    // Agent and obstacle both begin disabled, so a fresh catapult neither steers nor blocks the
    // mesh until one of them is switched on.
    obstacle->SetEnabled(false);
    catapult->_obstacleComponent = obstacle;
    // The bucket catches whoever walks by the catapult's back; the area trigger meets the work area.
    eng::GameObject* bucket = Child("BucketDetector", root, {0, 0.9f, -1.6f});
    auto* catchArea = bucket->AddComponent<eng::SphereCollider>();
    // Centred 1.6 behind the root, the sphere reaches from z = -2.9 to z = -0.3, so it stays
    // behind the catapult's middle.
    catchArea->SetRadius(1.3f);
    catchArea->SetIsTrigger(true);
    catapult->_detector = bucket->AddComponent<EnemyCatapultDetector>();
    eng::GameObject* nose = Child("WorkAreaDetector", root, {0, 0.6f, 0.9f});
    auto* noseBox = nose->AddComponent<eng::BoxCollider>();
    // Half a metre deep around z = 0.9, the box covers z = 0.65 to 1.15, so the front of the
    // catapult is what touches the work area.
    noseBox->SetSize({1.0f, 1.0f, 0.5f});
    noseBox->SetIsTrigger(true);
    catapult->_areaDetector = nose->AddComponent<CatapulWorkAreaDetector>();
    catapult->_placeEnemyParticles = Puff("LoadDust", root, DUST, 12);
    // Parented to the bucket, unlike the dust on the root, so the splinters come from wherever the
    // bucket has swung to.
    catapult->_launchEnemyParticles = Puff("LaunchSplinters", model.Bucket, {0.55f, 0.36f, 0.18f, 1.0f}, 16);
    catapult->_catapultLaunchSound = GameSoundsLibrary::GetClip("attack_general");
    catapult->_catapultSit = GameSoundsLibrary::GetClip("toggle_on");
    return staged.Finish();
}

eng::GameObject* SiegeTemplates::BuildLadder(eng::Container& container, eng::Transform* parent) {
    Staged staged("DynamicLadder", parent);
    eng::Transform* root = &staged.Root->GetTransform();
    auto* ladder = staged.Root->AddComponent<DynamicLadder>();
    // The placed ladder leans from its foot onto the parapet; the root's rotation swings it.
    const float lean = -glm::degrees(std::atan((LADDER_FOOT_Z - 1.5f) / LADDER_LENGTH));
    eng::Transform* model = &eng::GameObject::Create("Model", root)->GetTransform();
    // The foot stands 1.1 in front of the wall face, so the lean is atan(1.1 / 5.2), about 11.9
    // degrees, negative to tip the top towards the wall. The fallen rotation adds the same angle
    // back: the root turns 101.9 degrees, the model keeps its -11.9, and together they make
    // exactly 90.
    model->SetLocalEulerAngles({lean, 0, 0});
    SiegeModels::BuildLadder(model, LADDER_LENGTH);
    ladder->_ladderModel = model;
    // Fallen, the ladder lies flat on the field.
    ladder->DEAD_LADDER_ROTATION = {90.0f - lean, 0.0f, 0.0f};
    ladder->_wallClimbPoint_Start = Point("ClimbStart", root, {0, 0, 0.35f});
    ladder->_wallClimbPoint_Finish = Point("ClimbExit", root, {0, 4.6f, -0.9f});
    // These offsets count from the ladder's foot. With the foot at z = 2.6 the exit lies at z =
    // 1.7 and the walkway point at z = 0.3, the same places a climbing spot in WallBuilder gives
    // with the wall face at 1.5. Move one set and the other has to follow.
    ladder->_teleportOnWallPoint = Point("OnWall", root, {0, 4.1f, -2.3f});
    // The carrier waits where it dropped the ladder (the drop strip, a metre and more out from the foot):
    // the climb area reaches it there.
    eng::GameObject* enter = Child("ClimbStartArea", root, {0, 0.6f, 1.6f});
    enter->SetTag(TagConstantsContainer::TAG_LADDER_ENTER_AREA);
    auto* sphere = enter->AddComponent<eng::SphereCollider>();
    sphere->SetRadius(1.2f);
    sphere->SetIsTrigger(true);
    ladder->_climbStartAreaCollider = sphere;

    // The destroy ring on the walkway at the ladder's top, where the hero stands to topple it.
    eng::GameObject* destroyObject = Child("DestroyArea", root, {0, 4.17f, -1.9f});
    auto* destroyer = destroyObject->AddComponent<LadderDestroyArea>();
    eng::Transform* ring = &Child("Ring", &destroyObject->GetTransform(), {0, 0, 0})->GetTransform();
    ModelParts::Part("Outer", ring, eng::PrimitiveType::Cylinder, {1.0f, 0.85f, 0.2f, 1}, {0, 0, 0},
                     {1.6f, 0.01f, 1.6f});
    // The ring is a stack: each layer sits 0.01 above the one below so that their faces do not
    // flicker through each other, and the narrower inner part leaves a rim of the outer one
    // showing.
    eng::GameObject* inner = ModelParts::Part("Inner", ring, eng::PrimitiveType::Cylinder,
                                              {0.2f, 0.18f, 0.1f, 1}, {0, 0.01f, 0}, {1.3f, 0.01f, 1.3f});
    destroyer->_fillImage = inner->GetComponent<eng::MeshRenderer>();
    // The handler gets this empty parent and not the disc itself. The disc's own scale already
    // holds its flat shape, so a scale set on the parent multiplies that shape without overwriting
    // it.
    eng::Transform* disc = &Child("FillDisc", ring, {0, 0.02f, 0})->GetTransform();
    ModelParts::Part("Disc", disc, eng::PrimitiveType::Cylinder, {1.0f, 0.85f, 0.2f, 1}, {0, 0, 0},
                     {1.3f, 0.01f, 1.3f});
    destroyer->_fillDisc = disc;
    destroyer->_visualsOrigin = ring;
    eng::GameObject* trigger = Child("Detector", &destroyObject->GetTransform(), {0, 0.8f, 0});
    auto* box = trigger->AddComponent<eng::BoxCollider>();
    // Raised by half its height, the box starts at ring level and ends 1.6 above it, and it is as
    // wide as the outer ring.
    box->SetSize({1.6f, 1.6f, 1.6f});
    box->SetIsTrigger(true);
    destroyer->_colliderArea = &trigger->GetTransform();
    destroyer->_detector = trigger->AddComponent<LadderDestroyDetector>();
    destroyer->progressSound = GameSoundsLibrary::GetClip("toggle_off");
    ladder->_destroyer = destroyer;

    // The ground the ladder crushes, in the root's fallen frame so that it lies flat in front of the wall.
    const glm::quat dead = glm::quat(glm::radians(ladder->DEAD_LADDER_ROTATION));
    // Children of the root turn with it when it falls. Giving them the inverse rotation cancels
    // that turn, so offsets written as undo * v end up as plain v, with y up and z away from the
    // wall, once the ladder is down.
    const glm::quat undo = glm::inverse(dead);
    eng::GameObject* ground = eng::GameObject::Create("KillZone", root);
    // Half the length out from the foot, with the length as its z scale, the zone covers z = 0 to
    // 5.2 in the fallen frame, the full ground under the ladder. If LADDER_LENGTH changes,
    // position and scale both follow.
    ground->GetTransform().SetLocalPosition(undo * glm::vec3(0, 0.6f, LADDER_LENGTH / 2));
    ground->GetTransform().SetLocalRotation(undo);
    ground->GetTransform().SetLocalScale({1.4f, 1.2f, LADDER_LENGTH});
    auto* zone = ground->AddComponent<LadderKillZone>();
    eng::MeshRenderer* mesh =
        eng::MeshRenderer::AddPrimitive(*ground, eng::PrimitiveType::Box, glm::vec4(0.0f));
    mesh->SetEnabled(false);  // an area, not a look
    zone->_killAreaMesh = mesh;
    ladder->_killZone = zone;
    // Dust where the ladder's top hits the field, upright in the fallen frame.
    eng::ParticleSystem* dust = Puff("TouchDownDust", root, DUST, 24);
    // At 0.8 of the length the dust rises 4.16 out from the foot, a little short of the very tip.
    dust->GetTransform().SetLocalPosition(undo * glm::vec3(0, 0.2f, LADDER_LENGTH * 0.8f));
    dust->GetTransform().SetLocalRotation(undo);
    ladder->_touchDownParticles = dust;
    ladder->_placeLadderSound = GameSoundsLibrary::GetClip("toggle_on");
    ladder->_ladderTouchDownSound = GameSoundsLibrary::GetClip("hit_general");
    ladder->Construct(container);
    return staged.Finish();
}

eng::GameObject* SiegeTemplates::BuildTrain(eng::Container& container, eng::Transform* parent) {
    Staged staged("Enemy_Train", parent);
    eng::Transform* root = &staged.Root->GetTransform();
    eng::Transform* roller = nullptr;
    // `roller` is filled in by this call and later becomes the brain's _trainModel, while the
    // returned object is the whole model used for the visuals.
    eng::GameObject* model = SiegeModels::BuildTrainRoller(root, roller);
    auto* train = staged.Root->AddComponent<EnemyTrain>();
    auto* box = staged.Root->AddComponent<eng::BoxCollider>();
    box->SetSize({3.0f, 1.6f, 1.8f});
    // With this centre the box stands on the ground and covers z = -0.7 to 1.1, so the pushers at
    // z = -2 are outside it.
    box->SetCenter({0, 0.8f, 0.2f});
    box->SetIsTrigger(true);
    // Off until the train's run starts, once the spawner has placed the copy (as the catapult's).
    auto* agent = staged.Root->AddComponent<eng::NavMeshAgent>();
    agent->SetEnabled(false);
    agent->SetRadius(1.4f);
    auto* run = staged.Root->AddComponent<EnemyActionHandler_TrainRun>();
    run->_agentComponent = agent;
    auto* brain = staged.Root->AddComponent<EnemyTrainBrain>();
    brain->_runHandler = run;
    brain->_trainModel = roller;
    train->_brain = brain;
    train->_healthBarHandler = UnitHealthBar::Build(*root, 2.2f);
    auto* visuals = staged.Root->AddComponent<VisualsHandler>();
    // Only renderers under the model are collected. The health bar and the pushers hang from the
    // root, so effects applied through this list leave them out.
    for (eng::MeshRenderer* renderer : model->GetComponentsInChildren<eng::MeshRenderer>())
        visuals->_meshRenderers.emplace_back(renderer);
    visuals->_modelTrans = &model->GetTransform();
    visuals->_container = &container;
    train->_visualsHandler = visuals;
    auto* buffs = staged.Root->AddComponent<EnemyBuffsHandler>();
    train->_enemyBuffsHandler = buffs;
    train->Construct(container);
    // Two swordsmen push from behind, one at each end of the push bar.
    if (eng::Prefabs::IsRegistered(PUSHER)) {
        for (int side : {-1, 1}) {
            // The pushers are made under the root while it is still inactive, so they wake
            // together with the train in Finish and move with it afterwards.
            eng::GameObject* pusher = eng::Prefabs::Instantiate(PUSHER, container, root);
            // A failed copy leaves its swordsman slot unset and the loop goes on to the other
            // side.
            if (pusher == nullptr) continue;
            // Side -1 stands at x = -0.9 and fills _swordsMan_1; side 1 stands at x = 0.9 and
            // fills _swordsMan_2.
            pusher->GetTransform().SetLocalPosition({side * 0.9f, 0.0f, -2.0f});
            pusher->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            (side < 0 ? train->_swordsMan_1 : train->_swordsMan_2) = pusher->GetComponent<BasicEnemy>();
        }
    } else {
        // The train is still finished and returned, only without its pushers.
        CustomLogger::LogError(std::string("Train pushers need the template ") + PUSHER);
    }
    return staged.Finish();
}

// The launcher is not ready to throw yet: InitializeBarrelThrowTarget must still be called,
// because it looks up the settings for the type set here. A null held model is fine; the launch
// then starts from the thrower's own position.
ProjectileThrowConfig* SiegeTemplates::AddProjectileThrower(eng::GameObject& thrower,
                                                            eng::Container& container, PrijectileType type,
                                                            eng::Transform* heldModel) {
    auto* config = thrower.AddComponent<ProjectileThrowConfig>();
    config->_prijectileType = type;
    config->_fakeProjectileModel = heldModel;
    config->Construct(container);
    return config;
}

ExplosionConfig* SiegeTemplates::AddExplosionCharge(eng::GameObject& exploder, eng::Container& container,
                                                    eng::MeshRenderer* barrelMesh) {
    auto* config = exploder.AddComponent<ExplosionConfig>();
    // A child of the exploder, so the area and its circle travel with the enemy.
    eng::GameObject* areaObject = eng::GameObject::Create("ExplosionArea", &exploder.GetTransform());
    auto* area = areaObject->AddComponent<ExplosionArea>();
    eng::Transform* fill = nullptr;
    area->capsuleRadius = 2.2f;
    area->capsuleHeight = 2.0f;
    // Drawn with the area's own radius, so changing capsuleRadius changes the shown circle as
    // well, provided it is set before this call.
    area->_visualsContainer =
        &SiegeModels::BuildLandingCircle(&areaObject->GetTransform(), area->capsuleRadius, fill)
             ->GetTransform();
    area->_fillCircle = fill;
    area->cylinderTransform = &areaObject->GetTransform();
    area->_explosionParticles = BLAST;
    area->_detonationStartSound = GameSoundsLibrary::GetClip("toggle_off");
    area->Construct(container);
    config->_explosionArea = area;
    // Without a mesh no barrel handler is added and _kamikadzeBarrelHandler stays unset, so the
    // charge has to work without one.
    if (barrelMesh != nullptr) {
        auto* barrel = exploder.AddComponent<KamikadzeBarrelHandler>();
        barrel->_barrelMesh = barrelMesh;
        config->_kamikadzeBarrelHandler = barrel;
    }
    return config;
}
