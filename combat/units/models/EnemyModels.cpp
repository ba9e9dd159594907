/*
 * Assembles enemy models from primitive shapes and registers a factory for each kind under its
 * template name. A builder describes proportions and colours in a Look, lets Humanoid create the
 * common skeleton, hangs its own parts on the bones and calls Finish to attach the animator. Since
 * every kind has the same bones, one set of clip functions can move them all. BuilderFor maps a
 * kind to its builder, and RegisterTemplates walks through the kinds.
 */
#include "combat/units/models/EnemyModels.h"

#include <map>
#include <memory>

#include "combat/units/models/EnemyAnimatorContract.h"
#include "combat/units/models/ModelParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefabs.h"
#include "engine/render/MeshRenderer.h"

using eng::PrimitiveType;

namespace {

using namespace ModelParts;

// Proportions and colours of one kind's body.
struct Look {
    // Builders fill this struct with designated initializers, which C++ accepts only in
    // declaration order, so moving a field breaks them.
    glm::vec4 Skin{0.93f, 0.76f, 0.62f, 1.0f};
    glm::vec4 Shirt;
    glm::vec4 Trousers;
    // Width, height and depth before Height is applied. Legs, arms and head are placed from these
    // numbers, so a new torso size moves them along.
    glm::vec3 Torso{0.5f, 0.6f, 0.3f};
    float Head = 0.32f;
    float Height = 1.0f;  // scales the whole model
    PrimitiveType TorsoShape = PrimitiveType::Box;
    PrimitiveType HeadShape = PrimitiveType::Sphere;
    // Passed on to the run clip alone; the other clips have fixed lengths.
    float Tempo = 1.0f;  // run cycles a second, relative
};

// The shared skeleton: bones pivot at their joints, the meshes hang below them.
struct Skeleton {
    // The object a builder returns, and the one that carries the animator and the overall scale.
    eng::GameObject* Root = nullptr;
    eng::Transform* Body = nullptr;
    eng::Transform* Head = nullptr;
    eng::Transform* ArmL = nullptr;
    eng::Transform* ArmR = nullptr;
    eng::Transform* Hand = nullptr;  // where the weapon goes
};

// Creates the bones and basic meshes of a kind. Meshes are separate children of the bones, so
// stretching a limb's mesh does not distort a weapon hung on the same bone.
Skeleton Humanoid(EnemyType type, eng::Transform* parent, const Look& look) {
    Skeleton s;
    s.Root = eng::GameObject::Create(EnemyModels::TemplateName(type), parent);
    // Scaling the root leaves all offsets below in unscaled units: the boss, at 1.9, has its hip
    // at 0.55 * 1.9 = 1.045.
    s.Root->GetTransform().SetLocalScale(glm::vec3(look.Height));
    const float hip = 0.55f;
    const glm::vec3 t = look.Torso;
    for (int side : {-1, 1}) {
        // Legs hang from the root and not from the body, so they stay put when a clip leans the
        // body. The default torso width of 0.5 puts them at x -0.125 and 0.125.
        eng::Transform* leg =
            Bone(side < 0 ? "LegL" : "LegR", &s.Root->GetTransform(), {side * t.x * 0.25f, hip, 0});
        // Centred half a leg below the hip, so the foot ends at height zero.
        Part("Mesh", leg, PrimitiveType::Box, look.Trousers, {0, -hip * 0.5f, 0},
             {t.x * 0.38f, hip, t.z * 0.8f});
    }
    s.Body = Bone("Body", &s.Root->GetTransform(), {0, hip, 0});
    // Raised by half its height so that the torso stands on the hip and leans around it.
    Part("Mesh", s.Body, look.TorsoShape, look.Shirt, {0, t.y * 0.5f, 0}, t);
    // Child of the body at the top of the torso, which for the default look is 0.55 + 0.6 = 1.15
    // above the ground.
    s.Head = Bone("Head", s.Body, {0, t.y, 0});
    Part("Mesh", s.Head, look.HeadShape, look.Skin, {0, look.Head * 0.55f, 0}, glm::vec3(look.Head));
    const float armLength = t.y * 0.9f;
    for (int side : {-1, 1}) {
        // Half the torso plus 0.08 puts the default shoulder at 0.33; an arm 0.14 wide then starts
        // at 0.26, just clear of the torso's side at 0.25.
        eng::Transform* arm =
            Bone(side < 0 ? "ArmL" : "ArmR", s.Body, {side * (t.x * 0.5f + 0.08f), t.y * 0.92f, 0});
        Part("Mesh", arm, PrimitiveType::Box, look.Shirt, {0, -armLength * 0.5f, 0},
             {0.14f, armLength, 0.14f});
        (side < 0 ? s.ArmL : s.ArmR) = arm;
    }
    // Sits at the end of the right arm and follows its swing. There is no counterpart on the left,
    // so parts for that hand are placed on ArmL directly.
    s.Hand = Bone("Weapon", s.ArmR, {0, -armLength, 0.05f});
    return s;
}

void Animate(Skeleton& s, EnemyType type, float tempo) {
    // One controller per kind, shared by all its units.
    static std::map<EnemyType, std::shared_ptr<const eng::AnimatorController>> controllers;
    auto& controller = controllers[type];
    // Built on first use and kept in the map for the rest of the run. The tempo of that first call
    // counts; a different one passed later for the same kind has no effect.
    if (!controller) controller = EnemyAnimatorContract::BuildController(ToString(type), tempo);
    s.Root->AddComponent<eng::Animator>()->SetController(controller);
}

const glm::vec4 STEEL{0.75f, 0.78f, 0.82f, 1.0f};
const glm::vec4 WOOD{0.55f, 0.36f, 0.18f, 1.0f};
const glm::vec4 DARK{0.15f, 0.15f, 0.18f, 1.0f};

// Last step of each builder, which passes the same type it gave to Humanoid so that model name and
// controller belong together.
eng::GameObject* Finish(Skeleton& s, EnemyType type, const Look& look) {
    Animate(s, type, look.Tempo);
    return s.Root;
}

// Red tunic, steel helmet, long sword.
eng::GameObject* BuildSwordsMan(eng::Transform* parent) {
    Look look{.Shirt = {0.80f, 0.15f, 0.12f, 1}, .Trousers = {0.30f, 0.22f, 0.15f, 1}};
    Skeleton s = Humanoid(EnemyType::SwordsMan, parent, look);
    Part("Helmet", s.Head, PrimitiveType::Cylinder, STEEL, {0, 0.3f, 0}, {0.36f, 0.12f, 0.36f});
    // Centred 0.35 ahead of the hand with a length of 0.8, the sword reaches from -0.05 to 0.75,
    // leaving a short grip behind the fist.
    Part("Sword", s.Hand, PrimitiveType::Box, STEEL, {0, 0, 0.35f}, {0.06f, 0.06f, 0.8f});
    return Finish(s, EnemyType::SwordsMan, look);
}

// Green peasant carrying a tall ladder on his back.
eng::GameObject* BuildLadderMan(eng::Transform* parent) {
    Look look{.Shirt = {0.25f, 0.60f, 0.20f, 1}, .Trousers = {0.45f, 0.35f, 0.20f, 1}};
    Skeleton s = Humanoid(EnemyType::LadderMan, parent, look);
    // Hung on the body so that it leans along, and 0.25 back to clear the torso, whose rear face
    // is at 0.15.
    eng::Transform* ladder = Bone("Ladder", s.Body, {0, 0.3f, -0.25f});
    for (int side : {-1, 1})
        Part("Rail", ladder, PrimitiveType::Box, WOOD, {side * 0.2f, 0.4f, 0}, {0.05f, 1.8f, 0.05f});
    // Five rungs at heights -0.35, 0.03, 0.41, 0.79 and 1.17, inside the rails, which span -0.5 to
    // 1.3.
    for (int rung = 0; rung < 5; ++rung)
        Part("Rung", ladder, PrimitiveType::Box, WOOD, {0, -0.35f + rung * 0.38f, 0}, {0.4f, 0.04f, 0.04f});
    return Finish(s, EnemyType::LadderMan, look);
}

// Boxy grey robot with a square head and a red eye.
eng::GameObject* BuildRobot(eng::Transform* parent) {
    Look look{.Skin = {0.55f, 0.58f, 0.62f, 1},
              .Shirt = {0.45f, 0.48f, 0.52f, 1},
              .Trousers = {0.30f, 0.32f, 0.36f, 1},
              .Torso = {0.65f, 0.6f, 0.45f},
              .Head = 0.36f,
              .HeadShape = PrimitiveType::Box,
              .Tempo = 0.8f};
    Skeleton s = Humanoid(EnemyType::Robot, parent, look);
    // The head is 0.36 deep, so its face lies at 0.18; an eye 0.02 thick centred at 0.19 sits
    // flush on it. A deeper head would swallow the eye.
    Part("Eye", s.Head, PrimitiveType::Box, {1, 0.1f, 0.1f, 1}, {0, 0.22f, 0.19f}, {0.24f, 0.06f, 0.02f});
    Part("Antenna", s.Head, PrimitiveType::Cylinder, DARK, {0, 0.45f, 0}, {0.03f, 0.18f, 0.03f});
    return Finish(s, EnemyType::Robot, look);
}

// Stout brown man holding a barrel over his head.
eng::GameObject* BuildBarrelThrower(eng::Transform* parent) {
    Look look{.Shirt = {0.62f, 0.42f, 0.22f, 1},
              .Trousers = {0.25f, 0.20f, 0.15f, 1},
              .Torso = {0.7f, 0.6f, 0.45f},
              .Tempo = 0.85f};
    Skeleton s = Humanoid(EnemyType::BarrelThrower, parent, look);
    // Moved 0.2 inwards from the hand, which this torso puts at x 0.43, so the barrel sits nearer
    // the middle of the body.
    Part("Barrel", s.Hand, PrimitiveType::Cylinder, WOOD, {-0.2f, 0.05f, 0.2f}, {0.42f, 0.28f, 0.42f});
    return Finish(s, EnemyType::BarrelThrower, look);
}

// Large armoured knight in black and gold with a great axe.
eng::GameObject* BuildBoss(eng::Transform* parent) {
    // The low tempo stretches the run cycle to about 0.86 s, which suits the size set by Height.
    Look look{.Skin = {0.85f, 0.70f, 0.55f, 1},
              .Shirt = {0.12f, 0.12f, 0.14f, 1},
              .Trousers = {0.2f, 0.2f, 0.22f, 1},
              .Torso = {0.8f, 0.75f, 0.5f},
              .Height = 1.9f,
              .Tempo = 0.7f};
    Skeleton s = Humanoid(EnemyType::Boss, parent, look);
    Part("Crown", s.Head, PrimitiveType::Cylinder, {1.0f, 0.8f, 0.1f, 1}, {0, 0.34f, 0}, {0.3f, 0.08f, 0.3f});
    Part("Haft", s.Hand, PrimitiveType::Cylinder, WOOD, {0, 0, 0.3f}, {0.06f, 0.6f, 0.06f});
    Part("Blade", s.Hand, PrimitiveType::Box, STEEL, {0, 0, 0.8f}, {0.08f, 0.4f, 0.3f});
    return Finish(s, EnemyType::Boss, look);
}

// Slim figure in purple with a hood and two daggers.
eng::GameObject* BuildAssasin(eng::Transform* parent) {
    // The head takes the skin colour, so purple here makes the head itself read as the hood.
    Look look{.Skin = {0.35f, 0.15f, 0.45f, 1},
              .Shirt = {0.45f, 0.18f, 0.58f, 1},
              .Trousers = {0.2f, 0.1f, 0.25f, 1},
              .Torso = {0.38f, 0.62f, 0.24f},
              .HeadShape = PrimitiveType::Capsule,
              .Tempo = 1.4f};
    Skeleton s = Humanoid(EnemyType::Assasin, parent, look);
    Part("Dagger", s.Hand, PrimitiveType::Box, STEEL, {0, 0, 0.15f}, {0.04f, 0.04f, 0.3f});
    // Placed by hand near the end of the left arm, which is 0.62 * 0.9 = 0.558 long; a change of
    // torso height needs a new offset.
    Part("DaggerL", s.ArmL, PrimitiveType::Box, STEEL, {0, -0.5f, 0.15f}, {0.04f, 0.04f, 0.3f});
    return Finish(s, EnemyType::Assasin, look);
}

// Forest-green archer with a tall bow.
eng::GameObject* BuildArcher(eng::Transform* parent) {
    Look look{.Shirt = {0.15f, 0.42f, 0.25f, 1},
              .Trousers = {0.35f, 0.28f, 0.18f, 1},
              .Torso = {0.44f, 0.6f, 0.28f}};
    Skeleton s = Humanoid(EnemyType::Archer, parent, look);
    Part("Hood", s.Head, PrimitiveType::Sphere, {0.12f, 0.35f, 0.2f, 1}, {0, 0.22f, -0.04f},
         glm::vec3(0.36f));
    // The bow goes on the left arm because the shooting clip holds that arm out while the right
    // one draws.
    eng::Transform* bow = Bone("Bow", s.ArmL, {0, -0.5f, 0.08f});
    Part("Stave", bow, PrimitiveType::Cylinder, WOOD, {0, 0, 0}, {0.04f, 0.5f, 0.04f});
    Part("Quiver", s.Body, PrimitiveType::Cylinder, WOOD, {0.1f, 0.4f, -0.2f}, {0.12f, 0.25f, 0.12f});
    return Finish(s, EnemyType::Archer, look);
}

// Round orange runner with a lit bomb strapped to his chest.
eng::GameObject* BuildExploder(eng::Transform* parent) {
    Look look{.Shirt = {0.95f, 0.50f, 0.10f, 1},
              .Trousers = {0.25f, 0.20f, 0.15f, 1},
              .Torso = {0.6f, 0.6f, 0.6f},
              .TorsoShape = PrimitiveType::Sphere,
              .Tempo = 1.3f};
    Skeleton s = Humanoid(EnemyType::Exploder, parent, look);
    // Fixed to the body bone, so the bomb swells with the torso in the explosion clip.
    Part("Bomb", s.Body, PrimitiveType::Sphere, DARK, {0, 0.3f, 0.32f}, glm::vec3(0.34f));
    Part("Fuse", s.Body, PrimitiveType::Cylinder, {1, 0.85f, 0.2f, 1}, {0, 0.52f, 0.36f},
         {0.03f, 0.08f, 0.03f});
    return Finish(s, EnemyType::Exploder, look);
}

// Tall blue wizard with a pointed hat and a glowing staff.
eng::GameObject* BuildBossWizzard(eng::Transform* parent) {
    Look look{.Shirt = {0.15f, 0.25f, 0.75f, 1},
              .Trousers = {0.1f, 0.15f, 0.5f, 1},
              .Torso = {0.55f, 0.8f, 0.4f},
              .Height = 1.7f,
              .TorsoShape = PrimitiveType::Cylinder,
              .Tempo = 0.7f};
    Skeleton s = Humanoid(EnemyType::Boss_Wizzard, parent, look);
    Part("HatBrim", s.Head, PrimitiveType::Cylinder, {0.1f, 0.15f, 0.55f, 1}, {0, 0.34f, 0},
         {0.5f, 0.03f, 0.5f});
    Part("HatTop", s.Head, PrimitiveType::Capsule, {0.1f, 0.15f, 0.55f, 1}, {0, 0.55f, 0},
         {0.2f, 0.35f, 0.2f});
    Part("Staff", s.Hand, PrimitiveType::Cylinder, WOOD, {0, 0.2f, 0.05f}, {0.05f, 0.8f, 0.05f});
    // Stands 1.0 above the hand bone and moves with the right arm, as the staff does.
    Part("Orb", s.Hand, PrimitiveType::Sphere, {0.3f, 0.9f, 1.0f, 1}, {0, 1.0f, 0.05f}, glm::vec3(0.18f));
    return Finish(s, EnemyType::Boss_Wizzard, look);
}

// Huge grey-green giant with a club.
eng::GameObject* BuildBossGiant(eng::Transform* parent) {
    // Sizes are given before the scale of 2.4: the torso, 0.95 wide here, comes out 2.28 wide.
    Look look{.Skin = {0.55f, 0.65f, 0.45f, 1},
              .Shirt = {0.45f, 0.35f, 0.2f, 1},
              .Trousers = {0.35f, 0.28f, 0.18f, 1},
              .Torso = {0.95f, 0.8f, 0.6f},
              .Head = 0.38f,
              .Height = 2.4f,
              .Tempo = 0.55f};
    Skeleton s = Humanoid(EnemyType::Boss_Giant, parent, look);
    Part("Club", s.Hand, PrimitiveType::Capsule, WOOD, {0, 0, 0.45f}, {0.18f, 0.5f, 0.18f});
    return Finish(s, EnemyType::Boss_Giant, look);
}

// The robot in blue with a big square shield on its left arm.
eng::GameObject* BuildRobotWithShield(eng::Transform* parent) {
    Look look{.Skin = {0.5f, 0.6f, 0.75f, 1},
              .Shirt = {0.3f, 0.45f, 0.7f, 1},
              .Trousers = {0.25f, 0.3f, 0.4f, 1},
              .Torso = {0.65f, 0.6f, 0.45f},
              .Head = 0.36f,
              .HeadShape = PrimitiveType::Box,
              .Tempo = 0.75f};
    Skeleton s = Humanoid(EnemyType::Robot_With_Shield, parent, look);
    Part("Eye", s.Head, PrimitiveType::Box, {0.2f, 1, 1, 1}, {0, 0.22f, 0.19f}, {0.24f, 0.06f, 0.02f});
    // Child of the left arm, so it follows that arm's swing; 0.2 forward keeps it in front of the
    // arm.
    Part("Shield", s.ArmL, PrimitiveType::Box, STEEL, {0, -0.3f, 0.2f}, {0.6f, 0.7f, 0.06f});
    return Finish(s, EnemyType::Robot_With_Shield, look);
}

// A wooden siege wagon on four wheels with a battering ram; its Body is the wagon.
eng::GameObject* BuildTrain(eng::Transform* parent) {
    Look look{.Skin = WOOD,
              .Shirt = WOOD,
              .Trousers = DARK,
              .Torso = {1.4f, 0.6f, 2.4f},
              .Head = 0.3f,
              .Height = 1.0f,
              .HeadShape = PrimitiveType::Box,
              .Tempo = 0.5f};
    // The wagon goes through Humanoid as well, since the shared clips address the body, head, arm
    // and leg bones. Its torso serves as the wagon box.
    Skeleton s = Humanoid(EnemyType::Train, parent, look);
    // Overhangs the 1.4 by 2.4 wagon box by 0.05 on each side.
    Part("Roof", s.Body, PrimitiveType::Box, {0.6f, 0.15f, 0.1f, 1}, {0, 0.75f, 0}, {1.5f, 0.1f, 2.5f});
    Part("Ram", s.Body, PrimitiveType::Cylinder, DARK, {0, 0.3f, 1.4f}, {0.2f, 0.6f, 0.2f});
    for (int x : {-1, 1})
        for (int z : {-1, 1})
            Part("Wheel", s.Body, PrimitiveType::Cylinder, DARK, {x * 0.75f, 0.0f, z * 0.8f},
                 {0.5f, 0.08f, 0.5f})
                ->GetTransform()
                .SetLocalEulerAngles({0, 0, 90});
    return Finish(s, EnemyType::Train, look);
}

// The robot in rust red with a double-bladed axe.
eng::GameObject* BuildRobotWithAxe(eng::Transform* parent) {
    // Torso and head match the grey robot's measurements, which is why the eye can use the same
    // offset on the face.
    Look look{.Skin = {0.7f, 0.4f, 0.3f, 1},
              .Shirt = {0.6f, 0.3f, 0.2f, 1},
              .Trousers = {0.35f, 0.25f, 0.2f, 1},
              .Torso = {0.65f, 0.6f, 0.45f},
              .Head = 0.36f,
              .HeadShape = PrimitiveType::Box,
              .Tempo = 0.8f};
    Skeleton s = Humanoid(EnemyType::Robot_With_Axe, parent, look);
    Part("Eye", s.Head, PrimitiveType::Box, {1, 0.8f, 0.1f, 1}, {0, 0.22f, 0.19f}, {0.24f, 0.06f, 0.02f});
    Part("Haft", s.Hand, PrimitiveType::Cylinder, DARK, {0, 0, 0.3f}, {0.05f, 0.5f, 0.05f});
    Part("Blade", s.Hand, PrimitiveType::Box, STEEL, {0, 0, 0.7f}, {0.06f, 0.45f, 0.22f});
    return Finish(s, EnemyType::Robot_With_Axe, look);
}

}  // namespace

// Used for the root object's name and for registration, so a model and its template cannot end up
// with different names.
std::string EnemyModels::TemplateName(EnemyType type) {
    return "EnemyModel_" + ToString(type);
}

// Returns null for a value without a model. A new kind needs a case here and a place in the range
// that RegisterTemplates covers.
EnemyModels::Builder EnemyModels::BuilderFor(EnemyType type) {
    switch (type) {
        case EnemyType::SwordsMan:
            return BuildSwordsMan;
        case EnemyType::LadderMan:
            return BuildLadderMan;
        case EnemyType::Robot:
            return BuildRobot;
        case EnemyType::BarrelThrower:
            return BuildBarrelThrower;
        case EnemyType::Boss:
            return BuildBoss;
        case EnemyType::Assasin:
            return BuildAssasin;
        case EnemyType::Archer:
            return BuildArcher;
        case EnemyType::Exploder:
            return BuildExploder;
        case EnemyType::Boss_Wizzard:
            return BuildBossWizzard;
        case EnemyType::Boss_Giant:
            return BuildBossGiant;
        case EnemyType::Robot_With_Shield:
            return BuildRobotWithShield;
        case EnemyType::Train:
            return BuildTrain;
        case EnemyType::Robot_With_Axe:
            return BuildRobotWithAxe;
        default:
            return nullptr;
    }
}

void EnemyModels::RegisterTemplates() {
    // The range has to match the enum values of the thirteen kinds handled above, because the
    // result of BuilderFor is not tested before it is registered.
    for (int value = 1; value <= 13; ++value) {
        const auto type = static_cast<EnemyType>(value);
        Builder build = BuilderFor(type);
        // Registers a callable that builds under the given parent, not a finished model. The
        // builder pointer is captured by value because the loop variable is gone by the time of a
        // later call.
        eng::Prefabs::Register(TemplateName(type),
                               [build](eng::Container&, eng::Transform* parent) { return build(parent); });
    }
}
