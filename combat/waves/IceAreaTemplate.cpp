#include "combat/waves/IceAreaTemplate.h"

#include <memory>

#include "combat/waves/IceArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/logging/TagConstantsContainer.h"

namespace {

constexpr glm::vec4 ICE_COLOUR{0.45f, 0.75f, 1.0f, 1.0f};
// The detector stands up from the sheet so that a running unit's body meets it.
constexpr float DETECTOR_HEIGHT = 2.0f;

eng::Transform* Point(const char* name, eng::Transform* parent, const glm::vec3& position) {
    eng::Transform* point = &eng::GameObject::Create(name, parent)->GetTransform();
    point->SetLocalPosition(position);
    return point;
}

}  // namespace

void IceAreaTemplate::Register() {
    if (eng::Prefabs::IsRegistered(NAME)) return;
    eng::Prefabs::Register(NAME, &IceAreaTemplate::Build);
}

eng::GameObject* IceAreaTemplate::Build(eng::Container& /*container*/, eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create(NAME, parent);
    auto* ice = root->AddComponent<IceArea>();

    eng::GameObject* sheet = eng::GameObject::Create("Sheet", &root->GetTransform());
    sheet->GetTransform().SetLocalPosition({0.0f, SIZE.y / 2, 0.0f});
    sheet->GetTransform().SetLocalScale(SIZE);
    eng::MeshRenderer* renderer =
        eng::MeshRenderer::AddPrimitive(*sheet, eng::PrimitiveType::Box, ICE_COLOUR);
    auto material = std::make_shared<eng::Material>("Dissolve");
    material->SetColor(ICE_COLOUR);
    renderer->SetSharedMaterial(material);
    ice->_meshRenderer = renderer;

    // The brains look for the patch on the detector's parent.
    eng::GameObject* detector =
        eng::GameObject::Create(TagConstantsContainer::ICE_AREA, &root->GetTransform());
    detector->SetTag(TagConstantsContainer::ICE_AREA);
    detector->GetTransform().SetLocalPosition({0.0f, DETECTOR_HEIGHT / 2, 0.0f});
    auto* box = detector->AddComponent<eng::BoxCollider>();
    box->SetSize({SIZE.x, DETECTOR_HEIGHT, SIZE.z});
    box->SetIsTrigger(true);

    // Units cross toward the wall (-z): they slide from the far edge to the near one.
    ice->_startPoint = Point("SlideStart", &root->GetTransform(), {0.0f, 0.0f, SIZE.z / 2});
    ice->_finishPoint = Point("SlideFinish", &root->GetTransform(), {0.0f, 0.0f, -SIZE.z / 2});
    return root;
}
