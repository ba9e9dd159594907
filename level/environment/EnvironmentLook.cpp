/*
 * Writes one look's colours and fog into the global render settings, the sun and the main camera.
 * A static pointer remembers which look was applied last, so that only this one may clear the sky
 * and fog when it is disabled.
 */
#include "level/environment/EnvironmentLook.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/QualityRenderSettings.h"

void EnvironmentLook::Apply() {
    _shown = this;
    auto sky = std::make_shared<eng::Material>("Unlit");
    sky->SetColor("_SkyTint", SkyZenith);
    sky->SetColor("_GroundColor", SkyHorizon);
    eng::QualityRenderSettings::SetSkybox(sky);
    // Linear fog hides the far edge of the field where the units appear.
    eng::QualityRenderSettings::SetFog(true);
    eng::QualityRenderSettings::SetFogMode(eng::FogMode::Linear);
    eng::QualityRenderSettings::SetFogColor(FogColor);
    eng::QualityRenderSettings::SetFogStartDistance(FogStart);
    eng::QualityRenderSettings::SetFogEndDistance(FogEnd);
    eng::QualityRenderSettings::SetSubtractiveShadowColor(ShadowColor);
    if (auto* sun = eng::SceneManager::FindObjectOfType<eng::Light>()) {
        sun->Color = SunColor;
        sun->Intensity = SunIntensity;
    }
    if (auto* camera = eng::Camera::Main()) camera->BackgroundColor = SkyHorizon;
}

void EnvironmentLook::OnDisable() {
    // If winter is enabled before forest is disabled, the pointer already names winter, and forest
    // must not wipe its sky.
    if (_shown != this) return;
    _shown = nullptr;
    // Only sky and fog are cleared; the shadow colour, sun and camera background keep this look's
    // values.
    eng::QualityRenderSettings::SetSkybox(nullptr);
    eng::QualityRenderSettings::SetFog(false);
}
