/*
 * Builds the buff effects in code and registers them under the names that content and handlers ask
 * for. Each row of LOOKS becomes one template: BuildEffect makes the object, Emit sets its
 * particles, and one-offs also get a timed end. The fire area is assembled separately from a
 * patch, flames, a trigger and its handler. Bursts and auras are returned unstarted, so whoever
 * instantiates one must play it.
 */
#include "combat/units/buffs/BuffEffectTemplates.h"

#include <glm/vec4.hpp>

#include "combat/units/buffs/FireAreaHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

struct Look {
    const char* Name;
    glm::vec4 Colour;
    bool Aura;  // loops around its unit until its owner shrinks it away
    int Count;  // particles of a one-off burst, or a second of an aura
    float Speed;
    float Size;
};

// One-offs are gone a moment after their last particle; auras are their owners' to end.
constexpr float ONE_OFF_LIFE = 1.5f;

// Names here are the lookup keys, so a renamed row must be renamed wherever it is asked for, such
// as FireImpact in BuildFireArea.
const Look LOOKS[] = {
    {"PoisonBurst", {0.45f, 0.95f, 0.25f, 1.0f}, false, 24, 2.5f, 0.22f},
    {"PoisonAura", {0.35f, 0.85f, 0.2f, 0.8f}, true, 10, 0.6f, 0.18f},
    {"PoisonImpact", {0.5f, 1.0f, 0.3f, 1.0f}, false, 10, 1.8f, 0.15f},
    {"FrostBurst", {0.7f, 0.9f, 1.0f, 1.0f}, false, 28, 2.8f, 0.22f},
    {"FrostAura", {0.75f, 0.92f, 1.0f, 0.8f}, true, 12, 0.5f, 0.16f},
    {"FrostImpact", {0.85f, 0.95f, 1.0f, 1.0f}, false, 10, 1.8f, 0.15f},
    {"FireImpact", {1.0f, 0.55f, 0.1f, 1.0f}, false, 12, 2.2f, 0.2f},
    {"ElectricSparks", {1.0f, 0.95f, 0.35f, 1.0f}, false, 20, 4.5f, 0.12f},
    {"ExplosionBlast", {1.0f, 0.5f, 0.1f, 1.0f}, false, 40, 5.0f, 0.4f},
    {"HeadshotFlash", {1.0f, 0.25f, 0.2f, 1.0f}, false, 16, 3.5f, 0.25f},
};

void Emit(eng::ParticleSystem& particles, const Look& look) {
    particles.StartColor = look.Colour;
    particles.StartSpeed = look.Speed;
    // Sizes vary from the row's value up to 1.8 times it, so 0.2 gives 0.2 to 0.36.
    particles.SetStartSizeRange(look.Size, look.Size * 1.8f);
    particles.ConeAngle = look.Aura ? 35.0f : 85.0f;
    if (look.Aura) {
        particles.Looping = true;
        particles.Duration = 1.0f;
        particles.StartLifetime = 0.9f;
        // With a life of 0.9 s, a count of 10 a second keeps about 9 particles in the air.
        particles.RateOverTime = static_cast<float>(look.Count);
        particles.Burst = 0;
    } else {
        particles.Duration = 0.2f;
        particles.StartLifetime = 0.6f;
        particles.RateOverTime = 0.0f;
        particles.Burst = look.Count;
        particles.Gravity = 3.0f;
    }
}

eng::GameObject* BuildEffect(const Look& look, eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::Create(look.Name, parent);
    Emit(*object->AddComponent<eng::ParticleSystem>(), look);
    if (!look.Aura) {
        // The clock starts when the object is built, not when it plays. Emission of 0.2 s and a
        // life of 0.6 s end by 0.8 s, well inside 1.5 s. The Ref covers an effect destroyed
        // earlier along with its unit.
        eng::Tweens::DelayedCall(ONE_OFF_LIFE, [effect = eng::Ref<eng::GameObject>(object)] {
            if (eng::GameObject* o = effect.Get()) eng::Object::Destroy(o);
        });
    }
    return object;
}

// A glowing patch of ground a unit wide with flames rising from it; its trigger burns what walks in.
eng::GameObject* BuildFireArea(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create(BuffEffectTemplates::FIRE_AREA, parent);
    eng::GameObject* patch = eng::GameObject::Create("Patch", &root->GetTransform());
    // The flattening is on a child, so that it does not squash the flames and the trigger on the
    // root.
    patch->GetTransform().SetLocalScale({2.0f, 0.02f, 2.0f});
    patch->GetTransform().SetLocalPosition({0.0f, 0.03f, 0.0f});
    eng::MeshRenderer::AddPrimitive(*patch, eng::PrimitiveType::Cylinder, {1.0f, 0.42f, 0.08f, 1.0f});
    auto* flames = root->AddComponent<eng::ParticleSystem>();
    Emit(*flames, {"Flames", {1.0f, 0.6f, 0.15f, 0.9f}, true, 18, 1.4f, 0.25f});
    // Started here because CreateFireArea only places and initializes the area.
    flames->Play();
    auto* trigger = root->AddComponent<eng::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(1.0f);
    auto* handler = root->AddComponent<FireAreaHandler>();
    handler->_impactParticles = "FireImpact";
    return root;
}

}  // namespace

void BuffEffectTemplates::Register() {
    // The lambda keeps a reference to the row, which stays valid because LOOKS is static; a local
    // table would leave it dangling.
    for (const Look& look : LOOKS)
        eng::Prefabs::Register(look.Name, [&look](eng::Container&, eng::Transform* parent) {
            return BuildEffect(look, parent);
        });
    eng::Prefabs::Register(FIRE_AREA,
                           [](eng::Container&, eng::Transform* parent) { return BuildFireArea(parent); });
}
