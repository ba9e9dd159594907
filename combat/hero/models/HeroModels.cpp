/*
 * Assembles each hero from coloured boxes, spheres and cylinders. A builder fills a Look, Humanoid
 * turns it into a scaled bone tree with plain limbs, the builder hangs clothing and weapon on the
 * returned bones, and Finish adds the animator and the hidden arrow. Names tie this to other code:
 * the clips move bones by name and the skins builder finds weapon parts by name, so renaming
 * either here needs the same change there.
 */
#include "combat/hero/models/HeroModels.h"

#include "combat/hero/models/HeroAnimatorContract.h"
#include "combat/units/models/ModelParts.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serial/fields/EnumNames.h"

using eng::PrimitiveType;

namespace {

using namespace ModelParts;

// Proportions and colours of one hero. Shirt and Trousers have no default colour, so each builder
// sets them; Height is a uniform scale on the root, not a length.
struct Look {
    glm::vec4 Skin{0.93f, 0.76f, 0.62f, 1.0f};
    glm::vec4 Shirt;
    glm::vec4 Trousers;
    glm::vec3 Torso{0.48f, 0.62f, 0.3f};
    float Head = 0.34f;
    float Height = 1.05f;
};

struct Skeleton {
    eng::GameObject* Root = nullptr;
    eng::Transform* Body = nullptr;
    eng::Transform* Head = nullptr;
    eng::Transform* HandL = nullptr;
    eng::Transform* HandR = nullptr;
};

Skeleton Humanoid(HeroType type, eng::Transform* parent, const Look& look) {
    Skeleton s;
    s.Root = eng::GameObject::Create(HeroModels::TemplateName(type), parent);
    s.Root->GetTransform().SetLocalScale(glm::vec3(look.Height));
    const float hip = 0.55f;
    const glm::vec3 t = look.Torso;
    // Side -1 is left and 1 is right. Each leg's bone sits at the hip and its mesh hangs half a
    // length lower, so turning the bone swings the leg from the hip. With hip 0.55 the mesh centre
    // is 0.275 below the bone and the sole lands at height 0.
    for (int side : {-1, 1}) {
        eng::Transform* leg =
            Bone(side < 0 ? "LegL" : "LegR", &s.Root->GetTransform(), {side * t.x * 0.25f, hip, 0});
        Part("Mesh", leg, PrimitiveType::Box, look.Trousers, {0, -hip * 0.5f, 0},
             {t.x * 0.38f, hip, t.z * 0.8f});
    }
    s.Body = Bone("Body", &s.Root->GetTransform(), {0, hip, 0});
    Part("Mesh", s.Body, PrimitiveType::Box, look.Shirt, {0, t.y * 0.5f, 0}, t);
    s.Head = Bone("Head", s.Body, {0, t.y, 0});
    Part("Mesh", s.Head, PrimitiveType::Sphere, look.Skin, {0, look.Head * 0.55f, 0}, glm::vec3(look.Head));
    const float armLength = t.y * 0.9f;
    for (int side : {-1, 1}) {
        // For the default torso, 0.48 wide, the shoulder is at 0.24 + 0.08 = 0.32. The 0.14 wide
        // arm then starts at 0.25, which leaves a gap of 0.01 to the torso.
        eng::Transform* arm =
            Bone(side < 0 ? "ArmL" : "ArmR", s.Body, {side * (t.x * 0.5f + 0.08f), t.y * 0.92f, 0});
        Part("Mesh", arm, PrimitiveType::Box, look.Shirt, {0, -armLength * 0.5f, 0},
             {0.14f, armLength, 0.14f});
        (side < 0 ? s.HandL : s.HandR) = Bone("Hand", arm, {0, -armLength, 0.05f});
    }
    return s;
}

// Last step of each builder. The controller is chosen through WeaponOf, so that mapping must fit
// the weapon placed in the hands.
eng::GameObject* Finish(Skeleton& s, HeroType type) {
    s.Root->AddComponent<eng::Animator>()->SetController(
        HeroAnimatorContract::ControllerFor(HeroModels::WeaponOf(type)));
    // The arrow shown in the hand while drawing; the animation driver shows and hides it.
    eng::GameObject* arrow = Part("FakeArrow", s.HandR, PrimitiveType::Box, {0.95f, 0.95f, 0.9f, 1},
                                  {0, 0, 0.25f}, {0.04f, 0.04f, 0.5f});
    arrow->SetActive(false);
    return s.Root;
}

const glm::vec4 WOOD{0.55f, 0.36f, 0.18f, 1.0f};
const glm::vec4 STEEL{0.78f, 0.8f, 0.85f, 1.0f};

// Forest-green hood and a tall wooden bow.
eng::GameObject* BuildArcher(eng::Transform* parent) {
    Look look{.Shirt = {0.18f, 0.55f, 0.22f, 1}, .Trousers = {0.35f, 0.28f, 0.18f, 1}};
    Skeleton s = Humanoid(HeroType::Archer, parent, look);
    Part("Hood", s.Head, PrimitiveType::Sphere, look.Shirt, {0, 0.26f, -0.04f}, {0.4f, 0.34f, 0.42f});
    Part("Quiver", s.Body, PrimitiveType::Cylinder, WOOD, {0.1f, 0.45f, -0.2f}, {0.14f, 0.45f, 0.14f});
    // The bow goes in the left hand because the Bow shot clip holds that arm out while the right
    // one, which has the arrow, draws.
    Part("Bow", s.HandL, PrimitiveType::Box, WOOD, {0, 0, 0.1f}, {0.05f, 1.1f, 0.05f});
    return Finish(s, HeroType::Archer);
}

// All in black with a red headband, throwing stars in the hand.
eng::GameObject* BuildNinja(eng::Transform* parent) {
    Look look{.Shirt = {0.08f, 0.08f, 0.1f, 1},
              .Trousers = {0.08f, 0.08f, 0.1f, 1},
              .Torso = {0.42f, 0.58f, 0.26f}};
    // The near-black head colour makes the face look wrapped in cloth; the Eyes strip below brings
    // back the default skin tone.
    look.Skin = {0.1f, 0.1f, 0.12f, 1};
    Skeleton s = Humanoid(HeroType::Ninja, parent, look);
    Part("Headband", s.Head, PrimitiveType::Cylinder, {0.9f, 0.1f, 0.1f, 1}, {0, 0.22f, 0},
         {0.36f, 0.06f, 0.36f});
    Part("Eyes", s.Head, PrimitiveType::Box, {0.93f, 0.76f, 0.62f, 1}, {0, 0.18f, 0.15f},
         {0.26f, 0.06f, 0.06f});
    Part("Star", s.HandR, PrimitiveType::Box, STEEL, {0, 0, 0.05f}, {0.22f, 0.03f, 0.22f});
    Part("Katana", s.Body, PrimitiveType::Box, STEEL, {0, 0.4f, -0.2f}, {0.04f, 0.9f, 0.04f})
        ->GetTransform()
        .SetLocalEulerAngles({0, 0, 35});
    return Finish(s, HeroType::Ninja);
}

// Brown waistcoat, wide-brimmed hat and a revolver.
eng::GameObject* BuildCowboy(eng::Transform* parent) {
    Look look{.Shirt = {0.62f, 0.38f, 0.18f, 1}, .Trousers = {0.2f, 0.3f, 0.55f, 1}};
    Skeleton s = Humanoid(HeroType::Cowboy, parent, look);
    Part("Brim", s.Head, PrimitiveType::Cylinder, {0.4f, 0.25f, 0.12f, 1}, {0, 0.36f, 0},
         {0.7f, 0.04f, 0.7f});
    Part("Crown", s.Head, PrimitiveType::Cylinder, {0.4f, 0.25f, 0.12f, 1}, {0, 0.46f, 0},
         {0.36f, 0.2f, 0.36f});
    Part("Gun", s.HandR, PrimitiveType::Box, {0.2f, 0.2f, 0.22f, 1}, {0, -0.05f, 0.15f},
         {0.07f, 0.12f, 0.34f});
    return Finish(s, HeroType::Cowboy);
}

// Blue robe to the ground, pointed hat, a staff with a glowing orb.
eng::GameObject* BuildWizard(eng::Transform* parent) {
    // Shirt and trousers share one blue so that the legs read as part of the robe.
    Look look{.Shirt = {0.2f, 0.25f, 0.75f, 1},
              .Trousers = {0.2f, 0.25f, 0.75f, 1},
              .Torso = {0.55f, 0.66f, 0.34f}};
    Skeleton s = Humanoid(HeroType::Wizard, parent, look);
    Part("HatBrim", s.Head, PrimitiveType::Cylinder, {0.15f, 0.18f, 0.6f, 1}, {0, 0.34f, 0},
         {0.6f, 0.04f, 0.6f});
    Part("Hat", s.Head, PrimitiveType::Cylinder, {0.15f, 0.18f, 0.6f, 1}, {0, 0.5f, 0}, {0.3f, 0.3f, 0.3f});
    Part("HatTip", s.Head, PrimitiveType::Cylinder, {0.15f, 0.18f, 0.6f, 1}, {0, 0.75f, 0},
         {0.14f, 0.22f, 0.14f});
    Part("Beard", s.Head, PrimitiveType::Box, {0.95f, 0.95f, 0.95f, 1}, {0, 0.0f, 0.15f},
         {0.22f, 0.28f, 0.08f});
    Part("Staff", s.HandR, PrimitiveType::Cylinder, WOOD, {0, 0.2f, 0.05f}, {0.06f, 0.8f, 0.06f});
    Part("Orb", s.HandR, PrimitiveType::Sphere, {0.4f, 0.9f, 1.0f, 1}, {0, 1.0f, 0.05f}, glm::vec3(0.2f));
    return Finish(s, HeroType::Wizard);
}

// Tall, in gold and crimson, with a plumed helmet and a short recurve bow.
eng::GameObject* BuildAmazon(eng::Transform* parent) {
    Look look{.Shirt = {0.85f, 0.65f, 0.15f, 1},
              .Trousers = {0.7f, 0.12f, 0.2f, 1},
              .Torso = {0.44f, 0.66f, 0.28f}};
    // The scale applies to the whole tree, weapon included: 1.15 against the usual 1.05 is about
    // 10% taller.
    look.Height = 1.15f;
    Skeleton s = Humanoid(HeroType::Amazon, parent, look);
    Part("Helmet", s.Head, PrimitiveType::Sphere, {0.85f, 0.65f, 0.15f, 1}, {0, 0.25f, 0},
         {0.38f, 0.25f, 0.38f});
    Part("Plume", s.Head, PrimitiveType::Box, {0.8f, 0.1f, 0.15f, 1}, {0, 0.45f, -0.05f},
         {0.06f, 0.18f, 0.4f});
    Part("Bow", s.HandL, PrimitiveType::Box, {0.7f, 0.12f, 0.2f, 1}, {0, 0, 0.1f}, {0.05f, 0.8f, 0.05f});
    return Finish(s, HeroType::Amazon);
}

}  // namespace

HeroModels::Builder HeroModels::BuilderFor(HeroType type) {
    switch (type) {
        case HeroType::Archer:
            return BuildArcher;
        case HeroType::Ninja:
            return BuildNinja;
        case HeroType::Cowboy:
            return BuildCowboy;
        case HeroType::Wizard:
            return BuildWizard;
        case HeroType::Amazon:
            return BuildAmazon;
    }
    // Reached only by a value outside the listed heroes, which then gets the Archer's model.
    return BuildArcher;
}

// Decides which animator controller a model gets. A controller has states for its own kind only,
// so the menu, which plays the idle of the weapon kind in the hero's config, needs that kind to
// match this one. Archer and Amazon get Bow through the default, as would a newly added hero.
WeaponType HeroModels::WeaponOf(HeroType type) {
    switch (type) {
        case HeroType::Ninja:
            return WeaponType::General;
        case HeroType::Cowboy:
            return WeaponType::Gun;
        case HeroType::Wizard:
            return WeaponType::Staff;
        default:
            return WeaponType::Bow;
    }
}

std::string HeroModels::TemplateName(HeroType type) {
    return "HeroModel_" + eng::EnumToString(type);
}
