/*
 * Subscribes to the settings event in Start and puts the material it delivers on the mesh
 * renderer, until OnDestroy unsubscribes. Inject must come before Start, or no subscription is
 * made.
 */
#include "frame/visuals/RecieveMaterialFromVisualSettings.h"

#include "frame/visuals/VisualSettingChanger.h"

void RecieveMaterialFromVisualSettings::Inject(VisualSettingChanger* visualSettingChanger) {
    _visualSettingChanger = visualSettingChanger;
}

void RecieveMaterialFromVisualSettings::Awake() {
    // A renderer assigned beforehand is kept.
    if (!meshRenderer) meshRenderer = GetComponent<eng::MeshRenderer>();
}

void RecieveMaterialFromVisualSettings::Start() {
    if (!_visualSettingChanger) return;
    _visualSettingChanger->OnSettingsApply += eng::Delegate<std::shared_ptr<eng::Material>>(
        this, &RecieveMaterialFromVisualSettings::OnMaterialReceived);
    _subscribed = true;
}

void RecieveMaterialFromVisualSettings::OnDestroy() {
    // The flag tells that Start did subscribe; the changer is tested too, as it may be gone by
    // now.
    if (!_subscribed || !_visualSettingChanger) return;
    _visualSettingChanger->OnSettingsApply -= eng::Delegate<std::shared_ptr<eng::Material>>(
        this, &RecieveMaterialFromVisualSettings::OnMaterialReceived);
}

void RecieveMaterialFromVisualSettings::OnMaterialReceived(std::shared_ptr<eng::Material> material) {
    if (meshRenderer) meshRenderer->SetSharedMaterial(std::move(material));
}
