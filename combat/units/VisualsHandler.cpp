/*
 * Drives a unit's material colours, hit flash, scale punch and particles. Initialize gathers the
 * materials of the body renderers into renderesData, and every colour change then goes through
 * ForEachMaterial, which also covers the separate _mesh. A hit sets the glow at once and leaves
 * its end to a delayed call, while a tween sequence scales the model up and back. Particles are
 * either played in place or built from a named template under the unit.
 */
#include "combat/units/VisualsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void VisualsHandler::AppendRenderers(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers) {
    for (const eng::Ref<eng::MeshRenderer>& renderer : renderers) {
        MeshRendererMaterialCollection entry;
        entry.Renderer = renderer;
        // A renderer that is already gone still adds an entry, with no materials, and
        // ForEachMaterial passes over it.
        if (eng::MeshRenderer* r = renderer.Get()) entry.Materials = r->GetMaterials();
        renderesData.push_back(std::move(entry));
    }
}

void VisualsHandler::Initialize() {
    // A fresh flag lets later flashes reset normally even if KillAnimation had set the old one.
    _source = std::make_shared<bool>(false);
    AppendRenderers(_meshRenderers);
    if (!_meshRenderers.empty()) _originalMaterialColor = glm::vec4(1.0f);
    eng::Transform* model = _modelTrans.Get();
    // Each punch starts from and returns to this scale, so the model must be at its resting size
    // here.
    originalScale = model ? model->GetLocalScale() : glm::vec3(1.0f);
}

void VisualsHandler::Initialize(const std::vector<eng::Ref<eng::MeshRenderer>>& bodyParts) {
    // This tests the unit's own list, not bodyParts, so it must be filled before a skin is
    // applied.
    if (_meshRenderers.empty()) return;
    _source = std::make_shared<bool>(false);
    _meshRenderers = bodyParts;
    AppendRenderers(bodyParts);
    if (!bodyParts.empty()) _originalMaterialColor = glm::vec4(1.0f);
}

void VisualsHandler::KillAnimation() {
    *_source = true;
}

template <typename F>
void VisualsHandler::ForEachMaterial(F&& apply) {
    for (MeshRendererMaterialCollection& entry : renderesData) {
        // The entry holds raw material pointers, so the renderer is checked before they are
        // touched.
        if (!entry.Renderer) continue;  // a renderer destroyed with its piece
        for (eng::Material* material : entry.Materials)
            if (material) apply(*material);
    }
    if (eng::MeshRenderer* mesh = _mesh.Get())
        if (eng::Material* material = mesh->GetMaterial()) apply(*material);
}

void VisualsHandler::UpdateEmissionCOlor(const glm::vec4& targetColor) {
    ForEachMaterial([&](eng::Material& m) {
        m.SetColor("_EmissionColor", targetColor);
        m.SetColor("_Emission", targetColor);
    });
}

void VisualsHandler::UpdateMaterialsColor(const glm::vec4& targetColor) {
    ForEachMaterial([&](eng::Material& m) { m.SetColor(targetColor); });
}

void VisualsHandler::LaunchEnemyModelHitAnimation() {
    UpdateEmissionCOlor(_emissionColor_hit);
    DelayMaterialBack(_source);
    eng::Transform* model = _modelTrans.Get();
    if (model == nullptr) return;
    if (scaleSequence) scaleSequence->Kill();
    // A hit during a running punch would otherwise start from a half-grown model. The full punch
    // takes 0.15 s up to 1.1 times the size and 0.15 s back.
    model->SetLocalScale(originalScale);
    scaleSequence = eng::Tweens::NewSequence();
    scaleSequence
        ->Append(eng::TransformTweens::Scale(*model, originalScale * PUNCH_SCALE, PUNCH_HALF_DURATION))
        .Append(eng::TransformTweens::Scale(*model, originalScale, PUNCH_HALF_DURATION));
}

void VisualsHandler::DelayMaterialBack(std::shared_ptr<bool> cancelled) {
    eng::Ref<VisualsHandler> self(this);
    // The call may outlive this component, so it holds a Ref and its own share of the flag instead
    // of a bare this.
    eng::Tweens::DelayedCall(DELAY_HIT_MATERIAL_MS / 1000.0f, [self, cancelled] {
        if (*cancelled || !self) return;
        self->UpdateEmissionCOlor(self->_emissionColor_notHit);
    });
}

void VisualsHandler::AnimateLandParticles() {
    TryToPlayParticles(_landParticleSystem.Get());
}

void VisualsHandler::PlayDeathParticles() {
    // Released from the unit, so the effect does not go with the dying unit's object.
    TryToCreateParticles(_deathParticleSystem, true, 1.0f);
}

eng::ParticleSystem* VisualsHandler::TryToCreateParticles(const std::string& ps, bool release,
                                                          float scaleMultiplyer) {
    return TryToCreateParticles_Internal(ps, release, scaleMultiplyer);
}

eng::ParticleSystem* VisualsHandler::TryToCreateParticles_Internal(const std::string& ps, bool release,
                                                                   float scaleMultiplyer) {
    if (ps.empty() || _container == nullptr) return nullptr;
    eng::Transform* parent = _buffsParticlesContainer.Get();
    if (parent == nullptr) parent = &GetTransform();
    eng::ParticleSystem* copy = eng::Prefabs::Instantiate<eng::ParticleSystem>(ps, *_container, parent);
    if (copy == nullptr) return nullptr;
    eng::Transform& trans = copy->GetTransform();
    // Position and scale are set while the copy is still under its parent, so that a released
    // effect starts at the unit and not at the world origin.
    trans.SetLocalPosition(glm::vec3(0.0f));
    trans.SetLocalScale(glm::vec3(1.0f) * scaleMultiplyer);
    if (release) trans.SetParent(nullptr, true);
    copy->Play();
    return copy;
}

void VisualsHandler::TryToPlayParticles(eng::ParticleSystem* ps) {
    if (ps) ps->Play();
}
