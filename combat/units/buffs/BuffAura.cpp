/*
 * Tweens the aura's scale to zero and destroys its object on completion, holding a Ref in case the
 * object goes earlier.
 */
#include "combat/units/buffs/BuffAura.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void ShrinkAndDestroyAura(eng::ParticleSystem* aura) {
    if (aura == nullptr) return;
    eng::Ref<eng::GameObject> object(&aura->GetGameObject());
    eng::TransformTweens::Scale(aura->GetTransform(), 0.0f, 0.5f)->OnComplete([object] {
        if (object) eng::Object::Destroy(object.Get());
    });
}
