/*
 * Builds the tester's controls by copying two prefabs and binding each copy to functions that read
 * and write engine settings. InitInternal makes the resolution, DPI and skybox controls, while
 * SetupDirectionalLight and SetupVolume add switches when a light or a volume is offered. Those
 * later switches hold Ref handles and check them at each call. A missing prefab or a failed copy
 * gives no control, and the rest goes on.
 */
#include "frame/devtools/PerfomanceTester.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "engine/render/Light.h"
#include "engine/render/QualityPostProcessVolume.h"
#include "engine/render/QualityRenderSettings.h"
#include "engine/render/QualityResolution.h"
#include "engine/render/QualitySettings.h"

namespace Nordvik::DeveloperUtilities {

namespace {

// Returns null for a missing prefab or a failed copy, so callers test the result before they call
// Init.
template <typename T>
T* CopyOf(T* prefab, eng::Transform* parent) {
    if (!prefab) return nullptr;
    // InstantiateLike takes a container; an empty one will do, as the copies need nothing
    // injected.
    eng::Container switchesNeedNoInjection;
    eng::GameObject* copy =
        eng::Prefabs::InstantiateLike(prefab->GetGameObject(), switchesNeedNoInjection, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// Searches again from the start after each cut, so repeated suffixes go too: "Bloom(Clone)(Clone)"
// becomes "Bloom".
std::string WithoutClone(std::string name) {
    const std::string clone = "(Clone)";
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    return name;
}

}  // namespace

PerfomanceTesterButton* PerfomanceTester::AddButton(eng::Transform* parent) {
    return CopyOf(perfomanceTesterButtonPrefab.Get(), parent);
}

PerfomanceTesterSlider* PerfomanceTester::AddSlider() {
    return CopyOf(perfomanceTesterSliderPrefab.Get(), holder.Get());
}

void PerfomanceTester::InitInternal() {
    if (PerfomanceTesterSlider* resolution = AddSlider()) {
        // Stored before the slider can act, so that each change scales the starting size and not
        // the last result: from 1920 x 1080, 0.5 gives 960 x 540 and a later 1.0 gives 1920 x 1080
        // again.
        initialScreenResolution = {eng::QualityResolution::Width(), eng::QualityResolution::Height()};
        resolution->Init("Resolution: ", "{0:0.0}", 1.0f, [this](float v) {
            eng::QualityResolution::SetResolution(static_cast<int>(initialScreenResolution.x * v),
                                                  static_cast<int>(initialScreenResolution.y * v), true);
        });
    }
    if (PerfomanceTesterSlider* dpi = AddSlider()) {
        dpi->Init("DPI: ", "{0:0.0}", 1.0f,
                  [](float v) { eng::QualitySettings::SetResolutionScalingFixedDPIFactor(v); });
    }
    // Off clears the skybox; on puts back skyboxMaterial, which TogglePanel fills when the panel
    // opens.
    if (PerfomanceTesterButton* skybox = AddButton(holder.Get())) {
        skybox->Init(
            "Skybox", [] { return eng::QualityRenderSettings::Skybox() != nullptr; },
            [this](bool on) { eng::QualityRenderSettings::SetSkybox(on ? skyboxMaterial : nullptr); });
    }
}

void PerfomanceTester::TogglePanel() {
    // Runs first, because isOpened is read below as the state after the toggle.
    BaseDeveloperTool::TogglePanel();
    // Only a skybox that is there is taken: with the switch off, the one kept earlier stays recoverable.
    if (isOpened && eng::QualityRenderSettings::Skybox())
        skyboxMaterial = eng::QualityRenderSettings::Skybox();
}

void PerfomanceTester::SetupDirectionalLight(eng::Light* light) {
    if (!light) return;
    eng::Ref<eng::Light> ref(light);
    if (PerfomanceTesterButton* shadows = AddButton(holder.Get())) {
        shadows->Init(
            "Shadows", [ref] { return ref && ref->Shadows != eng::LightShadows::None; },
            [ref](bool on) {
                if (ref) ref->Shadows = on ? eng::LightShadows::Soft : eng::LightShadows::None;
            });
    }
}

void PerfomanceTester::SetupVolume(eng::QualityPostProcessVolume* volume) {
    if (!volume) return;
    eng::Ref<eng::QualityPostProcessVolume> ref(volume);
    if (PerfomanceTesterButton* all = AddButton(holder.Get())) {
        all->Init(
            "Post Processing", [ref] { return ref && ref->IsEnabled(); },
            [ref](bool on) {
                if (ref) ref->SetEnabled(on);
            });
    }
    // Only effects active at this moment get a switch. The functions keep the index and check it
    // against the current size, so a profile that has become shorter is not read past its end.
    for (std::size_t i = 0; i < volume->Profile.size(); ++i) {
        if (!volume->Profile[i].Active) continue;
        // Effect switches go under content, the main switches under holder.
        PerfomanceTesterButton* effect = AddButton(content.Get());
        if (!effect) continue;
        effect->Init(
            WithoutClone(volume->Profile[i].Name),
            [ref, i] { return ref && i < ref->Profile.size() && ref->Profile[i].Active; },
            [ref, i](bool on) {
                if (ref && i < ref->Profile.size()) ref->Profile[i].Active = on;
            });
    }
}

}  // namespace Nordvik::DeveloperUtilities
