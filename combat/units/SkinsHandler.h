#pragma once

#include <memory>
#include <vector>

#include "combat/units/VisualsHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/audio/EnvironmentType.h"

// Models shown only in one environment (a fur hat in winter, leaves in the forest).
struct EnvironmentRelatedData {
    ::EnvironmentType EnvironmentType{};
    std::vector<eng::Ref<eng::Transform>> VisualsModels;
};

struct EnvironemtnRelatedMeshVisualsData {
    EnvironmentType Type{};
    std::vector<std::shared_ptr<eng::Material>> Materials;
};

// Body meshes with their materials per environment.
class BodyPartMaterialVisuals {
public:
    void SetCorrecrVisuals(EnvironmentType type);
    // `materials` null stands for an array that was never assigned.
    static void SetVisuals(eng::MeshRenderer* mesh,
                           const std::vector<std::shared_ptr<eng::Material>>* materials);

    std::vector<eng::Ref<eng::MeshRenderer>> Meshes;
    std::vector<EnvironemtnRelatedMeshVisualsData> VisualsData;
};

// The enemy's look for the level's environment.
class SkinsHandler : public eng::Component {
public:
    void SetSkinForEnviuronmentType(EnvironmentType type, VisualsHandler* visualsHandler);
    void SetBodyPartsSkins(EnvironmentType type);
    void SetCosmeticsItemas(EnvironmentType type);

    std::vector<EnvironmentRelatedData> _cosmeticsAdditionalItems;
    BodyPartMaterialVisuals _bodyPartsSkins;
    eng::Ref<VisualsHandler> _visualsHandler;
};
