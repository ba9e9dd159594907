/*
 * Declares a component that is given its source of materials by injection and listens to it from
 * Start to OnDestroy.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class VisualSettingChanger;

// Takes the objects material of the scene's look.
class RecieveMaterialFromVisualSettings : public eng::Component {
public:
    // May be left unset: Awake then looks on the same object.
    eng::Ref<eng::MeshRenderer> meshRenderer;

    void Inject(VisualSettingChanger* visualSettingChanger);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMaterialReceived(std::shared_ptr<eng::Material> material);

private:
    eng::Ref<VisualSettingChanger> _visualSettingChanger;
    // Set once the handler is added, so OnDestroy removes only what was added.
    bool _subscribed = false;
};
