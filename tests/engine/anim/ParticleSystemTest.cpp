/*
 * Follows particle systems through emission, ageing and stopping by counting their live particles.
 * The fixture creates an effect with a second system on a child object, since Play can start the
 * children too. Two tests let the application advance the systems in frames of 0.1 s, and the
 * third calls Simulate itself to move the emitter between steps.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

eng::LaunchOptions TenthSecondFrames() {
    LaunchOptions options = Application::HeadlessOptions();
    options.FixedDt = 0.1;
    return options;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* object = GameObject::Create("effect");
        particles = object->AddComponent<ParticleSystem>();
        particles->Duration = 0.5f;
        // At 0.1 s a frame this is two particles per frame.
        particles->RateOverTime = 20.0f;
        particles->Burst = 5;
        // Shorter than the Duration, so the first particles die while later ones are still being
        // emitted.
        particles->StartLifetime = 0.35f;
        particles->StartSpeed = 2.0f;
        particles->ConeAngle = 0.0f;
        child = GameObject::Create("sparks", &object->GetTransform())->AddComponent<ParticleSystem>();
        child->Burst = 3;
        child->RateOverTime = 0.0f;
    }
    Application app{TenthSecondFrames()};
    ParticleSystem* particles = nullptr;
    ParticleSystem* child = nullptr;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndParticlesDieOfAge) {
    particles->Play();
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    app.RunFrames(1);
    EXPECT_EQ(particles->ParticleCount(), 5 + 2);  // the burst, then 20 a second
    EXPECT_EQ(child->ParticleCount(), 3);
    // A new particle does not move in the frame that emits it; its first 0.2 units come one frame
    // later.
    EXPECT_NEAR(particles->Particles()[0].Position.y, 0.0f, 1e-6f);
    app.RunFrames(1);
    EXPECT_NEAR(particles->Particles()[0].Position.y, 0.2f, 1e-5f);  // straight up at 2 units a second
    app.RunFrames(3);
    // After five frames emission is over, but the particles emitted last are still alive. Five
    // more frames exceed their 0.35 s.
    EXPECT_FALSE(particles->IsPlaying());  // one cycle of 0.5 s
    EXPECT_TRUE(particles->IsAlive());
    app.RunFrames(5);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleSystemTest, StopWithClearAndLooping) {
    particles->Looping = true;
    particles->Play(false);
    // Passing false starts this system alone and leaves the child as it is.
    EXPECT_FALSE(child->IsPlaying());
    // Twenty frames are four cycles. Particles of the first cycle are long dead by then, so live
    // ones show that emission went on.
    app.RunFrames(20);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_GT(particles->ParticleCount(), 0);
    particles->Stop(true, true);
    // The particles are gone at once, without another frame.
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleSystemTest, EmitsByDistanceTravelledWithSizesInTheirRange) {
    particles->RateOverTime = 0.0f;
    particles->Burst = 0;
    // The five steps below add up to the whole Duration of 0.5 s, and looping keeps the system
    // emitting past it.
    particles->Looping = true;
    // Longer than the test runs, so no particle dies and the live count is the total emitted.
    particles->StartLifetime = 10.0f;
    particles->RateOverDistance = 2.0f;
    particles->SetStartSizeRange(0.2f, 0.65f);
    particles->Play(false);
    struct Step {
        float MoveX;
        int Total;
    };
    // The first step only notes where the emitter is; standing still emits nothing.
    const Step steps[] = {{0.0f, 0}, {1.5f, 3}, {0.0f, 3}, {0.25f, 3}, {0.25f, 4}};
    float x = 0.0f;
    for (const Step& step : steps) {
        x += step.MoveX;
        particles->GetTransform().SetPosition({x, 0, 0});
        particles->Simulate(0.1f);
        EXPECT_EQ(particles->ParticleCount(), step.Total) << "at x = " << x;
    }
    for (const ParticleSystem::Particle& p : particles->Particles()) {
        EXPECT_GE(p.Size, 0.2f);
        EXPECT_LE(p.Size, 0.65f);
    }
}

}  // namespace
}  // namespace eng
