/*
 * Tests the particle burst that a sprint start throws out behind the character. The scene builds a
 * hero with a mesh, a root system and a child spray. Raising SprintingStarted on the movement
 * makes the effect aim and play the system, and Simulate then lets the particles out so that their
 * number and direction can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "movement/effects/SprintParticles.h"
#include "movement/mover/CharacterDirectionMovement.h"

namespace {

// A sprint burst as the character is built with: a root system and a spray turned so that it emits along
// the root's forward axis.
struct SprintScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    CharacterDirectionMovement* Movement = nullptr;
    eng::Transform* Mesh = nullptr;
    eng::ParticleSystem* Root = nullptr;
    eng::ParticleSystem* Spray = nullptr;
    SprintParticles* Effect = nullptr;

    SprintScene() {
        eng::GameObject* hero = eng::GameObject::Create("hero");
        Movement = hero->AddComponent<CharacterDirectionMovement>();
        Mesh = &eng::GameObject::Create("body", &hero->GetTransform())->GetTransform();
        Movement->_rotationMesh = Mesh;
        eng::GameObject* burst = eng::GameObject::Create("burst", &hero->GetTransform());
        Root = burst->AddComponent<eng::ParticleSystem>();
        Root->RateOverTime = 0.0f;
        eng::GameObject* spray = eng::GameObject::Create("spray", &burst->GetTransform());
        spray->GetTransform().SetLocalEulerAngles({90, 0, 0});
        Spray = spray->AddComponent<eng::ParticleSystem>();
        Spray->Burst = 12;
        Spray->RateOverTime = 0.0f;
        Spray->StartSpeed = 5.0f;
        Spray->ConeAngle = 10.0f;
        Spray->StartLifetime = 1.0f;
        Effect = hero->AddComponent<SprintParticles>();
        Effect->_directionMovement = Movement;
        Effect->_particles = Root;
        // Called by hand, since no frame runs here, and only after the movement and the particle
        // system have been assigned.
        Effect->Start();
    }
};

}  // namespace

TEST(SprintParticlesTest, ASprintStartSpraysBehindTheMeshWhicheverWayItFaces) {
    SprintScene scene;
    for (const glm::vec3 facing : {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(-0.6f, 0, 0.8f)}) {
        SCOPED_TRACE(testing::Message() << facing.x << "," << facing.z);
        scene.Root->Clear(true);
        // The mesh turns while the hero stays as it is, so the burst has to take its direction
        // from the mesh.
        scene.Mesh->LookAt(scene.Mesh->GetPosition() + facing);
        scene.Movement->SprintingStarted.Invoke(scene.Movement);
        EXPECT_TRUE(scene.Root->IsPlaying());
        // A step of 0 s releases the burst without letting time pass for the particles.
        scene.Root->Simulate(0.0f);
        scene.Spray->Simulate(0.0f);
        ASSERT_EQ(scene.Spray->ParticleCount(), 12);
        // For unit vectors the dot product is the cosine of the angle between them, so a larger
        // value means closer to straight behind. The half degree beyond the cone of 10 allows for
        // rounding.
        for (const auto& particle : scene.Spray->Particles())
            EXPECT_GT(glm::dot(glm::normalize(particle.Velocity), -facing), std::cos(glm::radians(10.5f)))
                << "inside the 10 degree cone behind the mesh";
    }
}

TEST(SprintParticlesTest, ARestartKeepsTheParticlesInFlight) {
    SprintScene scene;
    scene.Movement->SprintingStarted.Invoke(scene.Movement);
    scene.Spray->Simulate(0.0f);
    // 0.2 s of a lifetime of 1 s, so the first 12 are still alive when the sprint starts again.
    scene.Spray->Simulate(0.2f);
    scene.Movement->SprintingStarted.Invoke(scene.Movement);  // sprinting again before they have faded
    EXPECT_EQ(scene.Spray->ParticleCount(), 12);
    scene.Spray->Simulate(0.0f);
    EXPECT_EQ(scene.Spray->ParticleCount(), 24) << "the new burst joins the old one";
}

TEST(SprintParticlesTest, NoSenderOrNoSystemPlaysNothing) {
    SprintScene scene;
    scene.Effect->OnSprintStarted(nullptr);
    EXPECT_FALSE(scene.Root->IsPlaying());
    // Cleared after Start, so the handler itself must cope with a missing system when the event
    // arrives.
    scene.Effect->_particles = nullptr;
    scene.Movement->SprintingStarted.Invoke(scene.Movement);
    EXPECT_FALSE(scene.Root->IsPlaying());
}
