/*
 * Reads from the environment how many practice enemies are wanted and stands them on the field in
 * a grid in front of the hero. Each target is put together by hand: a body collider, a model, a
 * health bar and visuals, then its start with a fixed health.
 */
#include "level/hero/PracticeTargets.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "combat/enemies/EnemyLayers.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/models/EnemyModels.h"
#include "combat/units/models/UnitHealthBar.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

int PracticeTargets::CountFromEnvironment() {
    const char* text = std::getenv("WW_PRACTICE_TARGETS");
    if (text == nullptr) return 0;
    char* end = nullptr;
    const long count = std::strtol(text, &end, 10);
    // Text that does not start with a number leaves the end pointer at the start and counts as 0,
    // as do zero and negative numbers. Trailing text is ignored: "5x" gives 5.
    if (end == text || count <= 0) return 0;
    // The limit is applied while the value is still a long, so a huge number becomes 12 before it
    // is narrowed to int.
    return static_cast<int>(std::min<long>(count, MAX_TARGETS));
}

void PracticeTargets::Spawn(int count, float heroX) {
    const EnemyType kinds[] = {EnemyType::SwordsMan, EnemyType::Archer, EnemyType::Robot,
                               EnemyType::LadderMan};
    count = std::clamp(count, 0, MAX_TARGETS);
    for (int i = 0; i < count; ++i) {
        // Rows of four, spread across the hero's side of the field, nearer rows first.
        const int row = i / 4;
        const int column = i % 4;
        // Each row is set 1.2 to the side of the one before, so targets behind are not hidden
        // straight behind those in front. Target 5 (row 1, column 1) stands at heroX - 4.5 + 3 +
        // 1.2 = heroX - 0.3, z = 13.5.
        const glm::vec3 position{
            heroX - 4.5f + 3.0f * static_cast<float>(column) + 1.2f * static_cast<float>(row), 0.0f,
            9.0f + 4.5f * static_cast<float>(row)};
        const EnemyType kind = kinds[i % 4];
        eng::GameObject* root = eng::GameObject::Create("PracticeTarget_" + std::to_string(i + 1));
        root->SetLayer(EnemyLayers::BODIES);
        root->GetTransform().SetPosition(position);
        root->GetTransform().SetEulerAngles({0, 180, 0});  // facing the wall
        eng::GameObject* model = EnemyModels::BuilderFor(kind)(&root->GetTransform());
        auto* body = root->AddComponent<eng::BoxCollider>();
        body->SetSize({0.9f, 1.8f, 0.9f});
        // Half the height, so the box stands on the ground and reaches up to 1.8.
        body->SetCenter({0, 0.9f, 0});
        auto* target = root->AddComponent<PracticeTarget>();
        // The bar's height follows the model's scale: at scale 1 it is 1.75 + 0.2 = 1.95.
        const float height = model->GetTransform().GetLocalScale().y * 1.75f + 0.2f;
        target->_healthBarHandler = UnitHealthBar::Build(root->GetTransform(), height);
        auto* visuals = root->AddComponent<VisualsHandler>();
        for (eng::MeshRenderer* renderer : model->GetComponentsInChildren<eng::MeshRenderer>())
            visuals->_meshRenderers.emplace_back(renderer);
        visuals->_modelTrans = &model->GetTransform();
        target->_visualsHandler = visuals;
        EnemyUnitStats stats;
        stats.MaxHealth = TARGET_HEALTH;
        // Comes after the bar and the visuals have been handed over, so the target starts with
        // both in place.
        target->Initialize(stats, nullptr, nullptr);
    }
}
