/*
 * Applies one LevelVisualSettings record to the scene each time the scene loader reports a loaded
 * level. Start subscribes ApplySettings to that event and OnDestroy removes it; in between,
 * ApplySettings picks a record, at random or by scene number, and pushes its values to the render
 * settings, the light, the water and the OnSettingsApply listeners.
 */
#include "frame/visuals/VisualSettingChanger.h"

#include "engine/core/Random.h"
#include "engine/render/QualityRenderSettings.h"
#include "frame/scenes/SceneLoader.h"

void VisualSettingChanger::Start() {
    if (!_sceneLoader) return;
    _sceneLoader->OnLevelLoaded += eng::Delegate<>(this, &VisualSettingChanger::ApplySettings);
    _subscribed = true;
}

void VisualSettingChanger::OnDestroy() {
    // Unsubscribes only if Start got as far as subscribing.
    if (_sceneLoader && _subscribed)
        _sceneLoader->OnLevelLoaded -= eng::Delegate<>(this, &VisualSettingChanger::ApplySettings);
    _subscribed = false;
}

void VisualSettingChanger::ApplySettings() {
    if (levelsVisualSettings.empty() || !_sceneLoader) return;
    const int count = static_cast<int>(levelsVisualSettings.size());
    int index = 0;
    if (randomSettings) {
        index = eng::Random::Range(0, count);
    } else {
        // Scene numbers count from 1 and wrap around the list. With 3 records, scene 1 gives 0 and
        // scene 4 gives 0 again; scene 0 gives (-1 + 3) % 3 = 2, so the added count keeps the
        // index from going negative.
        index = ((_sceneLoader->CurrentScene() - 1) % count + count) % count;
    }
    const std::shared_ptr<LevelVisualSettings> record = levelsVisualSettings[static_cast<std::size_t>(index)];
    if (!record) return;
    if (record->skyboxMaterial) eng::QualityRenderSettings::SetSkybox(record->skyboxMaterial);
    eng::QualityRenderSettings::SetSubtractiveShadowColor(record->shadowColor);
    eng::QualityRenderSettings::SetFog(record->enableFog);
    if (record->enableFog) {
        eng::QualityRenderSettings::SetFogColor(record->fogColor);
        eng::QualityRenderSettings::SetFogDensity(record->fogDensity);
        eng::QualityRenderSettings::SetFogStartDistance(record->fogStartDistance);
        eng::QualityRenderSettings::SetFogEndDistance(record->fogEndDistance);
    }
    if (directionalLight) {
        directionalLight->Color = record->lightColor;
        directionalLight->Intensity = record->lightIntensity;
    }
    if (record->waterMaterial && waterMeshRenderer)
        waterMeshRenderer->SetSharedMaterial(record->waterMaterial);
    if (record->objectsMaterial && OnSettingsApply) OnSettingsApply.Invoke(record->objectsMaterial);
}
