/*
 * Fades an ice patch by tweening one float of its material, where 1 is fully dissolved and 0 fully
 * shown. Both tweens carry the component as target, so the removal can stop a fade-in.
 */
#include "combat/waves/IceArea.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

eng::Material* IceArea::DissolveMaterial() const {
    eng::MeshRenderer* renderer = _meshRenderer.Get();
    if (renderer == nullptr) return nullptr;
    eng::Material* material = renderer->GetMaterial();
    if (material == nullptr || !material->HasProperty(BANG_VALUE)) return nullptr;
    return material;
}

std::function<bool()> IceArea::Alive() {
    return [self = eng::Ref<IceArea>(this)] { return self.Get() != nullptr; };
}

void IceArea::AnimateShow() {
    eng::Material* material = DissolveMaterial();
    if (material == nullptr) return;
    // Starts dissolved, then falls linearly to 0; halfway, at 0.75 seconds, the value is 0.5.
    material->SetFloat(BANG_VALUE, 1.0f);
    eng::Tweens::To<float>([material] { return material->GetFloat(BANG_VALUE); },
                           [material](const float& v) { material->SetFloat(BANG_VALUE, v); }, 0.0f,
                           DISOLVE_ANIMATION_DURATION)
        ->SetEase(eng::Ease::Linear)
        .SetTarget(this)
        .SetLink(Alive());
}

void IceArea::LaunchDestroy() {
    eng::Material* material = DissolveMaterial();
    if (material == nullptr) return;
    // Stops a running fade-in, which would otherwise write the same property against this tween.
    // The object is destroyed in the completion callback, after the fade.
    eng::Tweens::Kill(this);
    eng::GameObject* self = &GetGameObject();
    eng::Tweens::To<float>([material] { return material->GetFloat(BANG_VALUE); },
                           [material](const float& v) { material->SetFloat(BANG_VALUE, v); }, 1.0f,
                           DISOLVE_ANIMATION_DURATION)
        ->SetEase(eng::Ease::Linear)
        .SetTarget(this)
        .SetLink(Alive())
        .OnComplete([self] { eng::Object::Destroy(self); });
}
