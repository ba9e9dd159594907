/*
 * Declares the component that dresses a loaded level from a list of shared settings records. The
 * scene loader has to be set before Start runs, because Start is where the subscription is made,
 * and _subscribed remembers whether OnDestroy has one to undo.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Action.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "frame/visuals/LevelVisualSettings.h"

class SceneLoader;

// Applies the look of the scene that has just loaded.
class VisualSettingChanger : public eng::Component {
public:
    eng::Ref<eng::Light> directionalLight;
    eng::Ref<eng::MeshRenderer> waterMeshRenderer;
    bool randomSettings = false;
    std::vector<std::shared_ptr<LevelVisualSettings>> levelsVisualSettings;
    eng::Action<std::shared_ptr<eng::Material>> OnSettingsApply;
    std::shared_ptr<SceneLoader> _sceneLoader;

    void Start() override;
    void OnDestroy() override;
    void ApplySettings();

private:
    bool _subscribed = false;
};
