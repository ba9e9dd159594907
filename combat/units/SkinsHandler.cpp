/*
 * Dresses an enemy for one environment: body meshes get the materials listed for that environment,
 * and extra models are switched on or off to match it. SetSkinForEnviuronmentType is the entry
 * point and stores the visuals handler before the body step, which reads it. That step swaps the
 * materials and then passes the meshes on, so hit flashes and tints act on the new skin.
 */
#include "combat/units/SkinsHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/logging/CustomLogger.h"

void SkinsHandler::SetSkinForEnviuronmentType(EnvironmentType type, VisualsHandler* visualsHandler) {
    _visualsHandler = visualsHandler;
    SetBodyPartsSkins(type);
    SetCosmeticsItemas(type);
}

void SkinsHandler::SetBodyPartsSkins(EnvironmentType type) {
    // The swap comes first because Initialize collects each mesh's materials at that moment;
    // collected earlier, they would be the ones just replaced.
    _bodyPartsSkins.SetCorrecrVisuals(type);
    if (VisualsHandler* visuals = _visualsHandler.Get()) visuals->Initialize(_bodyPartsSkins.Meshes);
}

void SkinsHandler::SetCosmeticsItemas(EnvironmentType type) {
    for (const EnvironmentRelatedData& entry : _cosmeticsAdditionalItems)
        for (const eng::Ref<eng::Transform>& model : entry.VisualsModels)
            if (eng::Transform* t = model.Get()) t->GetGameObject().SetActive(entry.EnvironmentType == type);
}

void BodyPartMaterialVisuals::SetCorrecrVisuals(EnvironmentType type) {
    for (const EnvironemtnRelatedMeshVisualsData& entry : VisualsData) {
        // The first entry of the type wins; a later duplicate is not reached.
        if (entry.Type != type) continue;
        for (const eng::Ref<eng::MeshRenderer>& mesh : Meshes) SetVisuals(mesh.Get(), &entry.Materials);
        return;
    }
    CustomLogger::LogError("No visuals found for environment type: " + eng::EnumToString(type));
}

void BodyPartMaterialVisuals::SetVisuals(eng::MeshRenderer* mesh,
                                         const std::vector<std::shared_ptr<eng::Material>>* materials) {
    if (materials == nullptr) {
        eng::Log::Error("Materials list is not assigned.");
        return;
    }
    if (materials->empty()) {
        eng::Log::Warning("Materials list is empty. No materials will be assigned.");
        return;
    }
    if (mesh == nullptr) return;
    std::vector<std::shared_ptr<eng::Material>> slots = mesh->GetSharedMaterials();
    const std::size_t n = slots.size();
    if (materials->size() > n)
        eng::Log::Warning("The materials list (" + std::to_string(materials->size()) +
                          ") is longer than the mesh's material slots (" + std::to_string(n) +
                          "); only the first " + std::to_string(n) + " materials will be used.");
    // Slots beyond the list keep their material: with 3 slots and 2 materials, slot 2 is left as
    // it was.
    for (std::size_t k = 0; k < n && k < materials->size(); ++k) slots[k] = (*materials)[k];
    mesh->SetSharedMaterials(std::move(slots));
}
