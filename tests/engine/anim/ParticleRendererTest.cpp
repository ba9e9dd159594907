/*
 * Turns the live particles of several systems into quads in a UiBatch and inspects the raw
 * vertices and draw commands. The systems are stepped by hand with Simulate, so no frames run and
 * the age of each particle is known. Populate reads the particles, the camera's orientation and
 * the sprite, and appends to the batch.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiBatch.h"

namespace eng {
namespace {

TEST(ParticleRendererTest, OneCameraFacingQuadPerParticleInOneBatchFadingWithAge) {
    Application app{Application::HeadlessOptions()};
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* smoke = GameObject::Create("smoke")->AddComponent<ParticleSystem>();
    auto* sparks = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    smoke->StartLifetime = 2.0f;
    // Without speed the particles stay at the origin, which makes the corner positions below
    // predictable.
    smoke->StartSpeed = 0.0f;
    smoke->StartSize = 0.5f;
    smoke->Burst = 2;
    smoke->RateOverTime = 0.0f;
    sparks->Burst = 1;
    sparks->RateOverTime = 0.0f;
    smoke->Play(false);
    sparks->Play(false);
    // A step of zero length releases the burst at age 0. The next step then ages these particles
    // by exactly 1 of their 2 seconds.
    smoke->Simulate(0.0f);
    smoke->Simulate(1.0f);  // half its life
    sparks->Simulate(0.0f);
    Sprite sprite;
    sprite.Uv = {0.25f, 0.5f, 0.75f, 1.0f};
    UiBatch batch;
    // A null entry among the systems is skipped.
    ParticleRenderer::Populate(batch, {smoke, nullptr, sparks}, *camera, sprite);
    // Two smoke particles and one spark are three quads, with four vertices and six indices each.
    ASSERT_EQ(batch.Vertices().size(), 12u);
    ASSERT_EQ(batch.Commands().size(), 1u);  // one draw for every particle
    EXPECT_EQ(batch.Commands()[0].IndexCount, 18u);
    // A camera looking along +z sees the quad in the x-y plane, 0.5 wide, around the particle.
    const glm::vec3& corner = batch.Vertices()[0].Position;
    EXPECT_NEAR(corner.x, -0.25f, 1e-5f);
    EXPECT_NEAR(corner.y, -0.25f, 1e-5f);
    EXPECT_NEAR(corner.z, 0.0f, 1e-5f);
    // The first corner is the lower left one and takes the smallest u with the largest v, so v
    // runs downwards in the sprite.
    EXPECT_EQ(batch.Vertices()[0].Uv, glm::vec2(0.25f, 1.0f));
    // The top byte of the packed colour is alpha. At half its life a particle has alpha 0.5.
    EXPECT_EQ(batch.Vertices()[0].Color >> 24, UiBatch::Pack({1, 1, 1, 0.5f}) >> 24);
}

TEST(ParticleRendererTest, NoParticlesAddNothing) {
    Application app{Application::HeadlessOptions()};
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    auto* idle = GameObject::Create("idle")->AddComponent<ParticleSystem>();
    UiBatch batch;
    ParticleRenderer::Populate(batch, {idle}, *camera, Sprite{});
    // A system that was never played has no particles, and the batch gets no command at all, not
    // even an empty one.
    EXPECT_TRUE(batch.Commands().empty());
}

}  // namespace
}  // namespace eng
