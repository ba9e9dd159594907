#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "combat/weapons/ProjectileMove.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {

class Flight : public ::testing::Test {
protected:
    Flight() { _app.Boot(); }

    // A solid wall whose near face is at z = 10, and a trigger at z = 5 that must not stop anything.
    void BuildWalls() {
        eng::GameObject* wall = eng::GameObject::Create("Wall");
        wall->GetTransform().SetPosition({0, 0, 11});
        wall->AddComponent<eng::BoxCollider>()->SetSize({10, 10, 2});
        eng::GameObject* zone = eng::GameObject::Create("Zone");
        zone->GetTransform().SetPosition({0, 0, 5});
        auto* trigger = zone->AddComponent<eng::BoxCollider>();
        trigger->SetSize({10, 10, 1});
        trigger->SetIsTrigger(true);
    }

    // An effect whose particle system sits on its first child, lasting `duration`.
    std::function<eng::GameObject*()> Effect(const char* name, eng::Ref<eng::GameObject>& made,
                                             float duration) {
        return [name, &made, duration] {
            eng::GameObject* effect = eng::GameObject::Create(name);
            auto* particles = eng::GameObject::Create("Particles", &effect->GetTransform())
                                  ->AddComponent<eng::ParticleSystem>();
            particles->Duration = duration;
            made = effect;
            return effect;
        };
    }

    ProjectileMove* Launch(float speed) {
        eng::GameObject* projectile = eng::GameObject::Create("Fireball");
        projectile->GetTransform().SetEulerAngles({0, 0, 0});  // forward +z
        auto* move = projectile->AddComponent<ProjectileMove>();
        move->speed = speed;
        move->muzzlePrefab = Effect("Muzzle", Muzzle, 0.3f);
        move->hitPrefab = Effect("Hit", Hit, 0.5f);
        return move;
    }

    void RunSeconds(double seconds) { _app.RunFrames(std::llround(seconds * 60.0)); }

    eng::Application _app{eng::Application::HeadlessOptions()};
    eng::Ref<eng::GameObject> Muzzle;
    eng::Ref<eng::GameObject> Hit;
    eng::LogCapture Log;
};

TEST_F(Flight, FliesThroughTriggersAndStopsAtTheFirstSolidFaceEvenWhenFast) {
    BuildWalls();
    // 120 units a second is 2 units a frame: the wall's near face is crossed between two frames.
    eng::Ref<ProjectileMove> move(Launch(120.0f));
    RunSeconds(0.1);
    ASSERT_TRUE(Muzzle);
    EXPECT_FALSE(move);  // destroyed at its first collision
    RunSeconds(0.25);
    EXPECT_FALSE(Muzzle);  // released after its child's particle duration
    ASSERT_TRUE(Hit);
    const glm::vec3 point = Hit->GetTransform().GetPosition();
    EXPECT_NEAR(point.z, 10.0f, 1e-3f);
    // Turned from up onto the face's normal, which faces the projectile.
    const glm::vec3 up = Hit->GetTransform().GetRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.z, -1.0f, 1e-4f);
    RunSeconds(0.3);
    EXPECT_FALSE(Hit);
}

TEST_F(Flight, WithoutSpeedItStaysAndSaysSoEveryFrame) {
    eng::Ref<ProjectileMove> move(Launch(0.0f));
    RunSeconds(0.1);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->GetTransform().GetPosition(), glm::vec3(0.0f));
    int said = 0;
    for (const std::string& line : Log.Messages(eng::LogType::Info))
        if (line.find("No Speed") != std::string::npos) ++said;
    EXPECT_EQ(said, 6);
}

}  // namespace
