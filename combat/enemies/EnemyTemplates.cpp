/*
 * Assembles in code the object trees for the enemies, the bosses and the giant's hit mark, and
 * registers their builders by name. Build sends bosses to their own functions and other kinds to
 * BuildRegular, which adds just the handlers that AbilitiesOf grants; the brain takes a missing
 * handler as a missing ability. A unit's root stays inactive until its components are wired
 * together, so the activation must remain the last step. Animator controllers are cached per kind
 * and shared by the units built from it.
 */
#include "combat/enemies/EnemyTemplates.h"

#include <map>
#include <memory>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimationsEventsTransmitor.h"
#include "combat/enemies/EnemyBrainHandler_SwordsMan.h"
#include "combat/enemies/EnemyLayers.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/RuntimeShieldHandler.h"
#include "combat/enemies/bosses/Boss.h"
#include "combat/enemies/bosses/BossActionHandler_Attack_Giant.h"
#include "combat/enemies/bosses/BossActionHandler_ProjectileThrow.h"
#include "combat/enemies/bosses/BossActionHandler_Recover_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_Run.h"
#include "combat/enemies/bosses/BossActionHandler_Run_Giant.h"
#include "combat/enemies/bosses/BossActionHandler_Run_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_Summon_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_TakeBarrel.h"
#include "combat/enemies/bosses/BossAnimatorContract.h"
#include "combat/enemies/bosses/Boss_Giant.h"
#include "combat/enemies/bosses/Boss_Wizzard.h"
#include "combat/enemies/bosses/EnemyAnimationsEventsTransmitor_Boss_Barreler.h"
#include "combat/enemies/bosses/EnemyAnimationsEventsTransmitor_Boss_Giant.h"
#include "combat/enemies/bosses/EnemyAnimationsEventsTransmitor_Boss_Wizzard.h"
#include "combat/enemies/bosses/EnemyBossBrain.h"
#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"
#include "combat/enemies/bosses/GiantHitArea.h"
#include "combat/enemies/bosses/GiantHitAreaVisualizer.h"
#include "combat/enemies/bosses/GiantHitAreaWidget.h"
#include "combat/enemies/bosses/GiantMeleeAttackConfig.h"
#include "combat/enemies/handlers/EnemyActionHandler_AttackMele.h"
#include "combat/enemies/handlers/EnemyActionHandler_Climb.h"
#include "combat/enemies/handlers/EnemyActionHandler_ClimbBarricade.h"
#include "combat/enemies/handlers/EnemyActionHandler_Exploder.h"
#include "combat/enemies/handlers/EnemyActionHandler_FlyInCatapult.h"
#include "combat/enemies/handlers/EnemyActionHandler_IceSlide.h"
#include "combat/enemies/handlers/EnemyActionHandler_PlaceLadder.h"
#include "combat/enemies/handlers/EnemyActionHandler_ProjectileThrow.h"
#include "combat/enemies/handlers/EnemyActionHandler_PushTrain.h"
#include "combat/enemies/handlers/EnemyActionHandler_Run.h"
#include "combat/enemies/handlers/EnemyActionHandler_Shooter.h"
#include "combat/enemies/melee/EnemyHitArea.h"
#include "combat/enemies/melee/EnemySightDetector.h"
#include "combat/enemies/melee/MeleeAttackConfig.h"
#include "combat/siege/InternalTimer.h"
#include "combat/units/DetachableEnemyPart.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/buffs/EnemyBuffsHandler.h"
#include "combat/units/models/EnemyAnimatorContract.h"
#include "combat/units/models/EnemyModels.h"
#include "combat/units/models/UnitHealthBar.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "frame/audio/SoundsHandler.h"

namespace {

// What each regular kind can do.
struct Abilities {
    // These four are on by default, so a kind without its own case in AbilitiesOf fights, climbs
    // walls and ladders, crosses barricades and can be launched by a catapult.
    bool Attack = true;
    bool Climb = true;
    bool Barricade = true;
    bool Catapult = true;
    bool Slide = false;
    bool PlaceLadder = false;
    bool Throw = false;
    bool Shoot = false;
    bool Explode = false;
    bool Shield = false;
};

// Most cases add one ability to the defaults; the exploder replaces the whole set.
Abilities AbilitiesOf(EnemyType type) {
    Abilities a;
    switch (type) {
        case EnemyType::LadderMan:
            // It keeps the climb as well, since the ladder rule in the brain needs a climb
            // handler.
            a.PlaceLadder = true;
            break;
        case EnemyType::BarrelThrower:
            a.Throw = true;
            break;
        case EnemyType::Assasin:
            // Grants the handler alone. The brain also wants CanSlideOnIce in the unit's stats
            // before it uses it.
            a.Slide = true;
            break;
        case EnemyType::Archer:
            // An archer shoots from its area for good; on the wall (after a catapult) it still fights.
            a.Shoot = true;
            break;
        case EnemyType::Exploder:
            // Members left out of the braces take the defaults of the struct, so the four that
            // default to true must be named here to turn them off. It needs no climb handler,
            // because the brain sends it to its explosion at the wall area.
            a = Abilities{.Attack = false,
                          .Climb = false,
                          .Barricade = false,
                          .Catapult = false,
                          .Slide = true,
                          .Explode = true};
            break;
        case EnemyType::Robot_With_Shield:
            a.Shield = true;
            break;
        default:
            break;
    }
    return a;
}

// Scales 1.75 by the model's own y scale: 1.75 at scale 1, 2.8 at scale 1.6.
float ModelHeight(const eng::GameObject& model) {
    return model.GetTransform().GetLocalScale().y * 1.75f;
}

// A kind without a model builder gives null. The callers accept that and build a unit without
// visuals or animation events, so a new use of the model has to test it too.
eng::GameObject* Model(EnemyType type, eng::GameObject& root) {
    EnemyModels::Builder builder = EnemyModels::BuilderFor(type);
    return builder ? builder(&root.GetTransform()) : nullptr;
}

// Body, agent (off until the unit's first run, so a copy is placed before it looks for the mesh), health
// bar, visuals, sounds and debuffs.
void UnitBase(BasicEnemy& unit, eng::GameObject& root, eng::GameObject* model, eng::Container& container,
              float agentSpeed, float scale) {
    // Repeated for each unit built, which does no harm as it sets the same pairs again.
    EnemyLayers::ApplyCollisionMatrix();
    root.SetLayer(EnemyLayers::BODIES);
    auto* body = root.AddComponent<eng::CapsuleCollider>();
    body->SetRadius(EnemyTemplates::BODY_RADIUS * scale);
    body->SetHeight(EnemyTemplates::BODY_HEIGHT * scale);
    // Raised by half its height, so the capsule stands on the root's origin instead of being
    // centred on it: the body spans from 0 to its full height at any scale.
    body->SetCenter({0.0f, EnemyTemplates::BODY_HEIGHT * scale * 0.5f, 0.0f});
    auto* agent = root.AddComponent<eng::NavMeshAgent>();
    agent->SetEnabled(false);
    agent->SetRadius(EnemyTemplates::BODY_RADIUS * scale);
    agent->SetHeight(EnemyTemplates::BODY_HEIGHT * scale);
    agent->SetSpeed(agentSpeed);
    // Places the bar 0.25 above the model. A model at scale 1 gives 1.75 + 0.25 = 2.0, the same
    // height a unit without a model gets.
    const float height = model ? ModelHeight(*model) + 0.25f : 2.0f;
    unit._healthBarHandler = UnitHealthBar::Build(root.GetTransform(), height);
    auto* visuals = root.AddComponent<VisualsHandler>();
    if (model != nullptr) {
        // The true takes in inactive children; the root is still switched off here, so its
        // renderers would otherwise be missed.
        for (eng::MeshRenderer* renderer : model->GetComponentsInChildren<eng::MeshRenderer>(true))
            visuals->_meshRenderers.push_back(renderer);
        visuals->_modelTrans = &model->GetTransform();
    }
    // Kept by address, so the container has to outlive the units built with it.
    visuals->_container = &container;
    unit._visualsHandler = visuals;
    unit._soundsHandler = root.AddComponent<SoundsHandler>();
    unit._enemyBuffsHandler = root.AddComponent<EnemyBuffsHandler>();
}

// A child object of its own, because the layer belongs to the object: the root is on the body
// layer and the detector must be on the sensor layer. The height lifts the sphere's centre from
// the feet.
EnemySightDetector* Sight(eng::GameObject& root, float radius, float height) {
    eng::GameObject* object = eng::GameObject::Create("MeleeSight", &root.GetTransform());
    object->SetLayer(EnemyLayers::SENSORS);
    object->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    auto* sphere = object->AddComponent<eng::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    return object->AddComponent<EnemySightDetector>();
}

EnemyHitArea* HitArea(eng::GameObject& root, eng::GameObject* model) {
    // Hung on the weapon when the model has one, so the hit box follows the swing; otherwise it
    // stays with the root.
    eng::Transform* weapon = model ? model->GetTransform().Find("Body/ArmR/Weapon") : nullptr;
    eng::GameObject* object = eng::GameObject::Create("HitArea", weapon ? weapon : &root.GetTransform());
    object->SetLayer(EnemyLayers::SENSORS);
    auto* capsule = object->AddComponent<eng::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.3f);
    capsule->SetDirection(eng::CapsuleDirection::Z);
    capsule->SetIsTrigger(true);
    // Starts switched off. The clip's events turn it on and off through the attack handler, so
    // touching the weapon between blows does not count as a hit.
    capsule->SetEnabled(false);
    auto* hitArea = object->AddComponent<EnemyHitArea>();
    hitArea->_hitAreaCollider = capsule;
    return hitArea;
}

// Two shields are involved: the one worn on the model's arm, and a separate piece under the root
// that serves as the detachable unit. The box is scaled flat, 0.6 by 0.7 and 0.06 thick.
RuntimeShieldHandler* Shield(eng::GameObject& root, eng::GameObject* model) {
    auto* handler = root.AddComponent<RuntimeShieldHandler>();
    handler->_dropShieldPercents = 0.5f;
    // Stays unset without a model, or when the model has no shield at this path.
    if (model != nullptr) handler->_originalModel = model->GetTransform().Find("Body/ArmL/Shield");
    eng::GameObject* piece = eng::GameObject::Create("ShieldDrop", &root.GetTransform());
    piece->GetTransform().SetLocalPosition({-0.3f, 1.0f, 0.25f});
    piece->GetTransform().SetLocalScale({0.6f, 0.7f, 0.06f});
    eng::MeshRenderer::AddPrimitive(*piece, eng::PrimitiveType::Box, {0.75f, 0.78f, 0.82f, 1.0f});
    auto* shield = piece->AddComponent<DetachableShield>();
    shield->_collider = piece->AddComponent<eng::BoxCollider>();
    handler->_detachanbleUnit = shield;
    return handler;
}

// The model's controller as the brains need it: a swing repeats while the flag stays on (each pass asks
// whether to go on), and only a swing's end asks that; an archer keeps shooting while it stands in its area.
void BrainController(EnemyType type, eng::GameObject* model) {
    // One adapted controller per kind, made on the first build and kept for the life of the
    // program. The train pusher is built as a swordsman, so it shares that entry.
    static std::map<EnemyType, std::shared_ptr<const eng::AnimatorController>> controllers;
    eng::Animator* animator = model ? model->GetComponent<eng::Animator>() : nullptr;
    // Leaves before the cache is touched, so a model without a controller creates no empty entry.
    if (animator == nullptr || !animator->GetController()) return;
    auto& controller = controllers[type];
    if (!controller) {
        // Works on a copy, so the controller that came with the model stays unchanged for its
        // other users.
        auto copy = std::make_shared<eng::AnimatorController>(*animator->GetController());
        for (eng::AnimatorLayer& layer : copy->Layers)
            for (eng::AnimatorState& state : layer.States) {
                if (!state.Motion) continue;
                const bool swing = state.Name == "Attack";
                // States outside this list, such as running and climbing, keep their original
                // clip.
                if (!swing && state.Name != "Throw" && state.Name != "Shoot" && state.Name != "PlaceLadder" &&
                    state.Name != "Push" && state.Name != "Explode")
                    continue;
                // Copying the controller still leaves its states pointing at the same clips, so a
                // clip must be copied too before its loop flag or events change.
                auto clip = std::make_shared<eng::AnimationClip>(*state.Motion);
                // Switches looping on for these two and off for none: the other listed states keep
                // the setting of their clip.
                if (swing || state.Name == "Shoot") clip->Loop = true;
                // The end event makes the brain ask whether the hero is still in reach. Left in a
                // throw or shot clip, it would send a thrower or archer back to running whenever
                // the hero is out of melee reach.
                if (!swing)
                    std::erase_if(clip->Events, [](const eng::AnimationEvent& event) {
                        return event.FunctionName == EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END;
                    });
                // The state holds its own loop flag and events beside the clip, so both are
                // brought in line with the edited clip.
                state.Loop = clip->Loop;
                state.Events = clip->Events;
                state.Motion = clip;
            }
        controller = copy;
    }
    animator->SetController(controller);
}

// Builds the common parts first, then one block per ability. A block adds the handler, gives it
// its helpers, sets it on the brain and, where clips drive it, on the event receiver; a handler
// left off the brain would not be initialized or entered.
eng::GameObject* BuildRegular(EnemyType type, eng::Container& container, eng::Transform* parent, float speed,
                              bool pushesTrain) {
    const Abilities can = AbilitiesOf(type);
    eng::GameObject* root = eng::GameObject::Create(EnemyTemplates::TemplateName(type), parent);
    // Switched off before any component is added, so nothing starts with half its references set.
    root->SetActive(false);
    eng::GameObject* model = Model(type, *root);
    BrainController(type, model);
    auto* enemy = root->AddComponent<Enemy>();
    // Must come before the run handler is wired, as this call adds the agent that the handler
    // fetches below.
    UnitBase(*enemy, *root, model, container, speed, 1.0f);
    auto* brain = root->AddComponent<EnemyMasterBrain>();
    enemy->_brain = brain;
    brain->Me = &root->GetTransform();
    if (model != nullptr) {
        brain->Rotator = &model->GetTransform();
        brain->_animator = model->GetComponent<eng::Animator>();
    }
    // Given to all regular kinds, whatever their abilities: the brain falls back to running when
    // another action ends.
    auto* run = root->AddComponent<EnemyActionHandler_Run>();
    run->_agentComponent = root->GetComponent<eng::NavMeshAgent>();
    brain->_runHandler = run;
    // Sits on the model beside the animator, whose clips raise the events. Without a model there
    // is no receiver, hence the tests below.
    auto* events = model ? model->AddComponent<EnemyAnimationsEventsTransmitor>() : nullptr;
    if (can.Attack) {
        auto* attack = root->AddComponent<EnemyActionHandler_AttackMele>();
        auto* melee = root->AddComponent<MeleeAttackConfig>();
        melee->_enemySightDetector = Sight(*root, EnemyTemplates::SIGHT_RADIUS, 1.0f);
        melee->_enemyHitArea = HitArea(*root, model);
        attack->_meleeConfig = melee;
        brain->_attackHandler = attack;
        if (events) events->_attackHandler = attack;
    }
    if (can.Climb) brain->_climbHandler = root->AddComponent<EnemyActionHandler_Climb>();
    if (can.Barricade)
        brain->_barricadeClimbHnadler = root->AddComponent<EnemyActionHandler_ClimbBarricade>();
    // The presence of this handler is what CanLaunchInCatapult reports.
    if (can.Catapult) brain->_flyInCatapultHandler = root->AddComponent<EnemyActionHandler_FlyInCatapult>();
    if (can.Slide) brain->_slideHandler = root->AddComponent<EnemyActionHandler_IceSlide>();
    if (can.PlaceLadder) {
        auto* place = root->AddComponent<EnemyActionHandler_PlaceLadder>();
        // The ladder the model carries, as opposed to the one set up at the wall.
        if (model != nullptr) place->_fakeLadder = model->GetTransform().Find("Body/Ladder");
        brain->_placeLadderHandler = place;
    }
    if (can.Throw) {
        auto* thrower = root->AddComponent<EnemyActionHandler_ProjectileThrow>();
        // The thrower comes from a hook that may be unset; the handler is still added then, but
        // without a throw configuration.
        if (EnemyTemplates::AddProjectileThrower)
            thrower->_projectileThrowConfig = EnemyTemplates::AddProjectileThrower(*root, type);
        brain->_projectileThrowHandler = thrower;
        if (events) events->_projectileThrowConfig = thrower;
    }
    if (can.Shoot) {
        auto* shooter = root->AddComponent<EnemyActionHandler_Shooter>();
        if (EnemyTemplates::AddProjectileThrower)
            shooter->_projectileThrowConfig = EnemyTemplates::AddProjectileThrower(*root, type);
        brain->_shooterHandler = shooter;
        // Answers the same clip event as the barrel thrower, through a separate reference on the
        // receiver.
        if (events) events->_shooterHandler = shooter;
    }
    if (can.Explode) {
        auto* exploder = root->AddComponent<EnemyActionHandler_Exploder>();
        // As with the throwers, an unset hook leaves the handler in place without its charge.
        if (EnemyTemplates::AddExplosionCharge)
            exploder->_explosionConfig = EnemyTemplates::AddExplosionCharge(*root, type);
        brain->_explosionHandler = exploder;
    }
    if (can.Shield) brain->_shieldHandler = Shield(*root, model);
    // This handler alone changes the start: Launch finds it and enters pushing instead of running.
    if (pushesTrain) brain->_pushHandler = root->AddComponent<EnemyActionHandler_PushTrain>();
    if (type == EnemyType::SwordsMan) root->AddComponent<EnemyBrainHandler_SwordsMan>();
    root->SetActive(true);
    return root;
}

// Bosses get a controller built for their kind, replacing the model's own, where regular kinds
// adapt a copy of it. It is built once per kind and shared.
void BossController(EnemyType type, eng::GameObject* model) {
    static std::map<EnemyType, std::shared_ptr<const eng::AnimatorController>> controllers;
    auto& controller = controllers[type];
    if (!controller) controller = BossAnimatorContract::BuildController(type);
    if (eng::Animator* animator = model ? model->GetComponent<eng::Animator>() : nullptr)
        animator->SetController(controller);
}

// The shared start of the three bosses, with the unit class as parameter. Root and model go back
// through the reference arguments for the caller to add the brain and handlers; the root is still
// inactive on return, so the caller has to activate it.
template <typename TUnit>
TUnit* BossBase(EnemyType type, eng::Container& container, eng::Transform* parent, eng::GameObject*& root,
                eng::GameObject*& model) {
    root = eng::GameObject::Create(EnemyTemplates::TemplateName(type), parent);
    root->SetActive(false);
    model = Model(type, *root);
    BossController(type, model);
    auto* unit = root->AddComponent<TUnit>();
    // Body and agent are 1.6 times the regular size, so the boss also takes more room on the
    // navigation mesh.
    UnitBase(*unit, *root, model, container, EnemyTemplates::BossAgentSpeed(type), 1.6f);
    if (auto* agent = root->GetComponent<eng::NavMeshAgent>()) agent->SetStoppingDistance(0.3f);
    return unit;
}

eng::GameObject* BuildBarrelBoss(eng::Container& container, eng::Transform* parent) {
    eng::GameObject* root = nullptr;
    eng::GameObject* model = nullptr;
    auto* unit = BossBase<Boss>(EnemyType::Boss, container, parent, root, model);
    auto* brain = root->AddComponent<EnemyBossBrain>();
    unit->_brain = brain;
    if (model) brain->_animator = model->GetComponent<eng::Animator>();
    auto* run = root->AddComponent<BossActionHandler_Run>();
    run->_agentComponent = root->GetComponent<eng::NavMeshAgent>();
    brain->_runHandler = run;
    brain->_takeBarrelHandler = root->AddComponent<BossActionHandler_TakeBarrel>();
    auto* thrower = root->AddComponent<BossActionHandler_ProjectileThrow>();
    if (EnemyTemplates::AddProjectileThrower)
        thrower->_projectileThrowConfig = EnemyTemplates::AddProjectileThrower(*root, EnemyType::Boss);
    brain->_projectileThrowHandler = thrower;
    // Comes after the handlers, because the receiver takes its references from them.
    if (model) {
        auto* events = model->AddComponent<EnemyAnimationsEventsTransmitor_Boss_Barreler>();
        events->_takeBarrelHandler = brain->_takeBarrelHandler;
        events->_projectileThrowHandler = thrower;
        events->_brain = brain;
    }
    root->SetActive(true);
    return root;
}

eng::GameObject* BuildGiant(eng::Container& container, eng::Transform* parent) {
    eng::GameObject* root = nullptr;
    eng::GameObject* model = nullptr;
    auto* unit = BossBase<Boss_Giant>(EnemyType::Boss_Giant, container, parent, root, model);
    auto* brain = root->AddComponent<EnemyBossBrain_Giant>();
    unit->_brain = brain;
    if (model) brain->_animator = model->GetComponent<eng::Animator>();
    auto* run = root->AddComponent<BossActionHandler_Run_Giant>();
    run->_agentComponent = root->GetComponent<eng::NavMeshAgent>();
    brain->_runHandler = run;
    auto* attack = root->AddComponent<BossActionHandler_Attack_Giant>();
    // A template name, not an object: RegisterTemplates registers BuildGiantHitArea under the same
    // constant, so the two must stay the same.
    attack->_hitAreaTemplate = EnemyTemplates::GIANT_HIT_AREA;
    attack->_hitDuration = 1.2f;
    attack->_container = &container;
    auto* melee = root->AddComponent<GiantMeleeAttackConfig>();
    // The hero stands on the wall above it: the giant sees him from the foot of the wall.
    melee->_enemySightDetector = Sight(*root, 7.0f, 2.5f);
    attack->_meleeConfig = melee;
    brain->_attackHandler = attack;
    // The attack handler and the brain share this one configuration, so both see the same
    // detector.
    brain->_meleeConfig = melee;
    if (model) model->AddComponent<EnemyAnimationsEventsTransmitor_Boss_Giant>()->_attackHandler = attack;
    root->SetActive(true);
    return root;
}

eng::GameObject* BuildWizard(eng::Container& container, eng::Transform* parent) {
    eng::GameObject* root = nullptr;
    eng::GameObject* model = nullptr;
    auto* unit = BossBase<Boss_Wizzard>(EnemyType::Boss_Wizzard, container, parent, root, model);
    auto* brain = root->AddComponent<EnemyBossBrain_Wizzard>();
    unit->_brain = brain;
    if (model) brain->_animator = model->GetComponent<eng::Animator>();
    // A summon is set to bring four swordsmen, the plainest regular kind.
    brain->_enemyToSummon = EnemyType::SwordsMan;
    brain->_amountEnemiesToSummon = 4;
    brain->_damagePerSummon = 60;
    auto* run = root->AddComponent<BossActionHandler_Run_Wizzard>();
    run->_agentComponent = root->GetComponent<eng::NavMeshAgent>();
    brain->_runHandler = run;
    auto* recover = root->AddComponent<BossActionHandler_Recover_Wizzard>();
    // The timer is a component on the same root, so it lives and dies with the wizard.
    recover->_timer = root->AddComponent<InternalTimer>();
    recover->_recoverDuration_s = 6.0f;
    brain->_recoverHandler = recover;
    brain->_summonHandler = root->AddComponent<BossActionHandler_Summon_Wizzard>();
    if (model)
        model->AddComponent<EnemyAnimationsEventsTransmitor_Boss_Wizzard>()->_summonHandler =
            brain->_summonHandler;
    root->SetActive(true);
    return root;
}

}  // namespace

// The agent speed given at build time, the giant being the slowest at 0.9. Kinds that aren't
// bosses get 0, so this is no source for regular speeds.
float EnemyTemplates::BossAgentSpeed(EnemyType boss) {
    switch (boss) {
        case EnemyType::Boss:
            return 1.2f;
        case EnemyType::Boss_Giant:
            return 0.9f;
        case EnemyType::Boss_Wizzard:
            return 1.0f;
        default:
            return 0.0f;
    }
}

eng::GameObject* EnemyTemplates::Build(EnemyType type, eng::Container& container, eng::Transform* parent,
                                       bool pushesTrain) {
    switch (type) {
        case EnemyType::Boss:
            return BuildBarrelBoss(container, parent);
        case EnemyType::Boss_Giant:
            return BuildGiant(container, parent);
        case EnemyType::Boss_Wizzard:
            return BuildWizard(container, parent);
        default:
            // The 2.0 is the agent's speed in the template; the unit's own MoveSpeed reaches the
            // run handler later, in Initialize. The pusher flag has an effect here alone, as the
            // boss builders don't take it.
            return BuildRegular(type, container, parent, 2.0f, pushesTrain);
    }
}

eng::GameObject* EnemyTemplates::BuildGiantHitArea(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create(GIANT_HIT_AREA, parent);
    auto* widget = root->AddComponent<GiantHitAreaWidget>();
    widget->_stayAfterHitTime_seconds = 0.4f;
    eng::GameObject* box = eng::GameObject::Create("DamageBox", &root->GetTransform());
    // Matches the mark drawn below, where a 10 m plane scaled by 0.24 is 2.4 m across. Change the
    // two together, or the mark would no longer show the area that is hit.
    box->GetTransform().SetLocalScale({2.4f, 2.4f, 2.4f});
    widget->_hitAre = box->AddComponent<GiantHitArea>();
    // The ring on the wall top and the red disc that grows inside it until the fist lands.
    eng::GameObject* visual = eng::GameObject::Create("Visual", &root->GetTransform());
    visual->GetTransform().SetLocalPosition({0.0f, -0.98f, 0.0f});
    // The plane primitive is 10 m across.
    visual->GetTransform().SetLocalScale({0.24f, 1.0f, 0.24f});
    eng::MeshRenderer::AddPrimitive(*eng::GameObject::Create("Back", &visual->GetTransform()),
                                    eng::PrimitiveType::Plane, {0.35f, 0.08f, 0.06f, 1.0f});
    eng::GameObject* fill = eng::GameObject::Create("Fill", &visual->GetTransform());
    // Lifted slightly above the back disc, as two planes at the same height would flicker through
    // each other.
    fill->GetTransform().SetLocalPosition({0.0f, 0.01f, 0.0f});
    eng::MeshRenderer::AddPrimitive(*fill, eng::PrimitiveType::Plane, {0.95f, 0.15f, 0.1f, 1.0f});
    auto* visualizer = root->AddComponent<GiantHitAreaVisualizer>();
    // Just the fill goes to the visualizer; the back keeps its size and shows the full extent.
    visualizer->_fillImage = &fill->GetTransform();
    widget->_visualizer = visualizer;
    return root;
}

void EnemyTemplates::RegisterTemplates() {
    EnemyModels::RegisterTemplates();
    // Relies on the order of the enum: a kind placed outside this range gets no template, and one
    // placed inside it is registered without further work.
    for (int i = static_cast<int>(EnemyType::SwordsMan); i <= static_cast<int>(EnemyType::Robot_With_Axe);
         ++i) {
        const auto type = static_cast<EnemyType>(i);
        if (type == EnemyType::Train) continue;  // the siege train is a vehicle, not a unit of these
        // The kind is captured by value, because the builder runs later, when the loop has moved
        // on.
        eng::Prefabs::Register(TemplateName(type), [type](eng::Container& container, eng::Transform* parent) {
            return Build(type, container, parent);
        });
    }
    // A swordsman with the push handler, under a name of its own, so that ordinary swordsmen still
    // start by running.
    eng::Prefabs::Register(TRAIN_PUSHER, [](eng::Container& container, eng::Transform* parent) {
        return Build(EnemyType::SwordsMan, container, parent, true);
    });
    eng::Prefabs::Register(GIANT_HIT_AREA,
                           [](eng::Container&, eng::Transform* parent) { return BuildGiantHitArea(parent); });
}
