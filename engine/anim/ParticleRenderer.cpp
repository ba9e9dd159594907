/*
 * Draws particles as quads that face the camera. Install registers a world pass; when that pass
 * runs for the main camera, it picks a sprite and hands the current particle systems to Populate,
 * which adds one quad per particle to the batch.
 */
#include "engine/anim/ParticleRenderer.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatch.h"

namespace eng {

void ParticleRenderer::Populate(UiBatch& batch, const std::vector<ParticleSystem*>& systems,
                                const Camera& camera, const Sprite& sprite) {
    const Transform& eye = camera.GetTransform();
    const glm::vec3 right = eye.Right();
    const glm::vec3 up = eye.Up();
    // Listed in the order of `corners` below: left-down, right-down, right-up, left-up. Changing
    // one order alone would twist or mirror the sprite.
    const glm::vec2 uvs[4] = {{sprite.Uv.x, sprite.Uv.w},
                              {sprite.Uv.z, sprite.Uv.w},
                              {sprite.Uv.z, sprite.Uv.y},
                              {sprite.Uv.x, sprite.Uv.y}};
    bool matrixSet = false;
    for (const ParticleSystem* system : systems) {
        if (system == nullptr) continue;
        for (const ParticleSystem::Particle& p : system->Particles()) {
            // Set at the first particle, so a batch that gets no particles keeps its matrix
            // untouched.
            if (!matrixSet) {
                batch.SetMatrix(camera.ProjectionMatrix() * camera.ViewMatrix());
                matrixSet = true;
            }
            const float half = p.Size * 0.5f;
            const glm::vec3 corners[4] = {p.Position - (right + up) * half, p.Position + (right - up) * half,
                                          p.Position + (right + up) * half, p.Position - (right - up) * half};
            // Fades alpha linearly with age: at age 1 of a lifetime of 4 it is 0.75. A lifetime of
            // zero or less gives 0 instead of a division by zero.
            const float life = p.Lifetime > 0.0f ? std::clamp(1.0f - p.Age / p.Lifetime, 0.0f, 1.0f) : 0.0f;
            batch.AddQuad(corners, uvs, {p.Color.r, p.Color.g, p.Color.b, p.Color.a * life});
        }
    }
}

void ParticleRenderer::Install() {
    RenderSystem* render = RenderSystem::Instance();
    // Without a render system nothing is registered, so this has to run once one exists.
    if (render == nullptr) return;
    render->AddWorldPass([](UiBatch& batch, const Camera& camera) {
        // The scene is seen through the main camera; other cameras draw no particles.
        if (&camera != Camera::Main()) return;
        const Sprite* sprite = SpriteLibrary::Instance().Get(SPRITE_NAME);
        if (sprite == nullptr) sprite = &SpriteLibrary::Instance().White();
        Populate(batch, AnimationSystem::Particles(), camera, *sprite);
    });
}

}  // namespace eng
