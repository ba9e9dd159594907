#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "level/tutorial/PathHintVisualisator.h"
#include "support/UiTestApp.h"

namespace {

// A flat 40 x 40 floor with its top at y = 0, the hero and a target on it.
class PathHint : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<eng::NavMeshSource>()->Size = {40.0f, 1.0f, 40.0f};
        ASSERT_TRUE(
            eng::GameObject::Create("Navigation")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh());
        hero = &eng::GameObject::Create("Hero")->GetTransform();
        target = &eng::GameObject::Create("LadderZone")->GetTransform();
        target->SetPosition({10.5f, 0.0f, 0.0f});
        path = eng::GameObject::Create("PathHint")->AddComponent<PathHintVisualisator>();
        path->Initialize(hero);
    }

    uitest::UiTestApp ui;
    eng::Transform* hero = nullptr;
    eng::Transform* target = nullptr;
    PathHintVisualisator* path = nullptr;
};

}  // namespace

TEST_F(PathHint, ArrowsStandEveryUnitBetweenTheTargetsAndTheHerosMargins) {
    struct Case {
        float HeroX;  // the path is 10.5 - HeroX long
        int Arrows;
    };
    // From 3 units short of the target while more than 2 units from the hero.
    for (const Case& c : {Case{0.0f, 6}, Case{2.0f, 4}, Case{5.0f, 1}, Case{6.5f, 0}, Case{0.0f, 6}}) {
        hero->SetPosition({c.HeroX, 0.0f, 0.0f});
        if (!path->IsShowingPath()) {
            path->ShowPath(target);
        } else {
            ui.RunSeconds(1.0 / 60.0);  // the trail follows the hero every frame
        }
        EXPECT_EQ(path->ActiveArrowsCount(), c.Arrows) << c.HeroX;
    }
    EXPECT_EQ(path->SpawnedArrows().size(), 6u);  // hidden arrows are kept for reuse
}

TEST_F(PathHint, ShownArrowsGrowOutOfTheHeroAndSettleOnThePathFacingTheTarget) {
    path->ShowPath(target);
    ASSERT_EQ(path->ActiveArrowsCount(), 6);
    PointingArrow* nearest = path->SpawnedArrows()[0].Get();
    EXPECT_LT(glm::length(nearest->GetTransform().GetPosition() - hero->GetPosition()), 0.01f);
    ui.RunSeconds(1.5);
    const glm::vec3 place = nearest->GetTransform().GetPosition();
    EXPECT_NEAR(place.x, 7.5f, 0.05f);
    EXPECT_NEAR(place.z, 0.0f, 0.05f);
    EXPECT_GT(glm::dot(nearest->GetTransform().Forward(), glm::vec3(1, 0, 0)), 0.99f);
    EXPECT_NEAR(nearest->GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
}

TEST_F(PathHint, WithoutAPathTheArrowsStayAsTheyWere) {
    path->ShowPath(target);
    ui.RunSeconds(0.5);
    target->SetPosition({300.0f, 0.0f, 300.0f});  // far off the mesh
    ui.RunSeconds(0.5);
    EXPECT_EQ(path->ActiveArrowsCount(), 6);
}

TEST_F(PathHint, HidingPopsTheArrowsOneByOneFromTheHerosEnd) {
    path->ShowPath(target);
    ui.RunSeconds(0.5);
    path->HidePath();
    EXPECT_EQ(path->ActiveArrowsCount(), 5);  // the last arrow goes at once, then one every 0.05 s
    ui.RunSeconds(0.5);
    EXPECT_EQ(path->ActiveArrowsCount(), 0);
    EXPECT_FALSE(path->IsShowingPath());
    hero->SetPosition({1.0f, 0.0f, 0.0f});
    ui.RunSeconds(0.2);
    EXPECT_EQ(path->ActiveArrowsCount(), 0);  // no longer follows the hero
}
