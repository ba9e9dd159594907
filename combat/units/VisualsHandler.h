#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"

// One body renderer with its own material instances.
struct MeshRendererMaterialCollection {
    eng::Ref<eng::MeshRenderer> Renderer;
    std::vector<eng::Material*> Materials;
};

// A unit's look: material colour, the white hit flash with a scale punch, land and death particles.
class VisualsHandler : public eng::Component {
public:
    static constexpr int DELAY_HIT_MATERIAL_MS = 50;
    static constexpr float PUNCH_SCALE = 1.1f;
    static constexpr float PUNCH_HALF_DURATION = 0.15f;

    void Initialize();
    // Replaces the body renderers by a skin's; does nothing when the unit has no body renderers.
    void Initialize(const std::vector<eng::Ref<eng::MeshRenderer>>& bodyParts);
    void KillAnimation();
    void LaunchEnemyModelHitAnimation();
    void UpdateEmissionCOlor(const glm::vec4& targetColor);
    void ChangeModelColor(const glm::vec4& targetColor) { UpdateMaterialsColor(targetColor); }
    void ReturnModelOriginalColor() { UpdateMaterialsColor(_originalMaterialColor); }
    void UpdateMaterialsColor(const glm::vec4& targetColor);
    void AnimateLandParticles();
    void PlayDeathParticles();
    // Particle templates are registered template names; an empty name or a unit without a container gives
    // null.
    eng::ParticleSystem* TryToCreateParticles(const std::string& ps, bool release, float scaleMultiplyer);
    eng::ParticleSystem* TryToCreateParticles_Internal(const std::string& ps, bool release,
                                                       float scaleMultiplyer);
    void TryToPlayParticles(eng::ParticleSystem* ps);
    eng::Transform* ParticlesContainer() const { return _buffsParticlesContainer.Get(); }

    void OnDestroy() override { KillAnimation(); }

    // Template data.
    std::vector<eng::Ref<eng::MeshRenderer>> _meshRenderers;
    eng::Ref<eng::MeshRenderer> _mesh;
    std::string _deathParticleSystem;      // template copied at death
    eng::Container* _container = nullptr;  // builds the particle templates
    eng::Ref<eng::ParticleSystem> _landParticleSystem;
    eng::Ref<eng::Transform> _modelTrans;
    eng::Ref<eng::Transform> _buffsParticlesContainer;

    glm::vec3 originalScale{1.0f};
    eng::SequencePtr scaleSequence;
    glm::vec4 _originalMaterialColor{0.0f};
    const glm::vec4 _emissionColor_notHit{0.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec4 _emissionColor_hit{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<MeshRendererMaterialCollection> renderesData;

protected:
    void DelayMaterialBack(std::shared_ptr<bool> cancelled);

private:
    void AppendRenderers(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers);
    template <typename F>
    void ForEachMaterial(F&& apply);
    // Stands for the cancellation source: set when the pending flash resets must not run.
    std::shared_ptr<bool> _source = std::make_shared<bool>(false);
};
