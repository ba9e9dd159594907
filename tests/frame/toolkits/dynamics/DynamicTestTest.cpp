/*
 * Runs the demo component in a small scene and checks that its model follows its target in tween,
 * spring and dynamic mode. A press of Space gives the target a new random pose, and the frames
 * after it move the model there. The fixture wires one shared preset into the position, rotation
 * and scale dynamics, so changing its fields affects all three.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "frame/toolkits/dynamics/DynamicPreset.h"
#include "frame/toolkits/dynamics/DynamicTest.h"

using namespace Quantle::ProceduralEasing;

namespace {

class DynamicTestScene : public ::testing::Test {
protected:
    // Each call creates new objects and points model and target at them. Nothing here destroys the
    // earlier ones, so in a loop the assertions see only the latest demo.
    DynamicTest* Make(MoveMode mode) {
        eng::GameObject* object = eng::GameObject::Create("demo");
        model = &eng::GameObject::Create("model")->GetTransform();
        target = &eng::GameObject::Create("target")->GetTransform();
        DynamicTest* demo = object->AddComponent<DynamicTest>();
        demo->model = model;
        demo->target = target;
        demo->mode = mode;
        demo->movementDynamics.preset = &preset;
        demo->rotationDynamics.preset = &preset;
        demo->scaleDynamics.preset = &preset;
        return demo;
    }

    void PressAndRun(int frames) {
        // No input module runs here: the test ends each frame's key states itself.
        eng::Input::InjectKey(eng::KeyCode::Space, true);
        // The key must read as newly pressed for this one frame only. BeginFrame then ages the
        // press before the release is injected, and a second call ages the release, so the
        // remaining frames see an idle key.
        app.RunFrame();
        eng::Input::BeginFrame(0.0f);
        eng::Input::InjectKey(eng::KeyCode::Space, false);
        eng::Input::BeginFrame(0.0f);
        app.RunFrames(frames);
    }

    eng::Application app;
    Dynamics::DynamicPreset preset;
    eng::Transform* model = nullptr;
    eng::Transform* target = nullptr;
};

}  // namespace

TEST_F(DynamicTestScene, EveryModeBringsTheModelToTheRandomTarget) {
    for (MoveMode mode : {MoveMode::Tween, MoveMode::Spring, MoveMode::Dynamic}) {
        // A fixed seed makes the random pose repeatable from run to run.
        eng::Random::InitState(5);
        preset.f = 3.0f;
        preset.z = 1.0f;
        DynamicTest* demo = Make(mode);
        // A damping of 1 is critical: the springs reach the target without ringing, so 240 frames
        // are enough to get within 1e-3.
        demo->movementSpring.damping = 1.0f;
        demo->rotationSpring.damping = 1.0f;
        demo->scaleSpring.damping = 1.0f;
        app.RunFrame();
        PressAndRun(240);
        EXPECT_LE(glm::length(target->GetLocalPosition()), 1.0f);
        const float scale = target->GetLocalScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LE(scale, 1.5f);
        EXPECT_NEAR(glm::length(model->GetLocalPosition() - target->GetLocalPosition()), 0.0f, 1e-3f)
            << static_cast<int>(mode);
        EXPECT_NEAR(model->GetLocalScale().y, scale, 1e-3f) << static_cast<int>(mode);
        // q and -q describe the same rotation, so the sign of the dot product is dropped before
        // comparing with 1.
        EXPECT_NEAR(std::abs(glm::dot(model->GetRotation(), target->GetRotation())), 1.0f, 1e-3f)
            << static_cast<int>(mode);
    }
}

TEST_F(DynamicTestScene, TargetStaysUntilTheKeyGoesDown) {
    DynamicTest* demo = Make(MoveMode::Spring);
    target->SetLocalPosition(glm::vec3(0.5f, 0.0f, 0.0f));
    app.RunFrames(3);
    EXPECT_EQ(target->GetLocalPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
    // The model follows wherever the target stands, even when no key has ever been pressed.
    EXPECT_GT(model->GetLocalPosition().x, 0.0f);
    EXPECT_GT(demo->movementSpring.Value.x, 0.0f);
}
