/*
 * Runs the whole character demo scene frame by frame and checks that its parts act together. The
 * test feeds the move direction itself: it runs until the character sprints, watches the main
 * camera widen to the sprint view, then lets go and sees the sprint end and the view return.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "movement/camera/CameraController.h"
#include "movement/character/Player.h"
#include "movement/character/PlayerJoystickInput.h"
#include "movement/character/TemplateCharacterMovement.h"
#include "movement/demo/CharacterDemoBuilder.h"

namespace {

int LiveParticles(eng::GameObject& root) {
    int count = 0;
    for (eng::ParticleSystem* system : root.GetComponentsInChildren<eng::ParticleSystem>(true))
        count += system->ParticleCount();
    return count;
}

TEST(CharacterDemoTest, TheCharacterRunsSprintsAndTheViewWidens) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::SceneManager::RegisterScene(0, "Empty", [](eng::Scene&) {});
    CharacterDemoBuilder::Register();
    app.RunFrame();
    eng::SceneManager::LoadSceneImmediate(CharacterDemoBuilder::SCENE_INDEX);
    app.RunFrames(2);
    auto* movement = eng::SceneManager::FindObjectOfType<TemplateCharacterMovement>();
    ASSERT_NE(movement, nullptr);
    // Otherwise the input component could write its own move direction and compete with the one
    // set below.
    movement->GetGameObject().GetComponent<PlayerJoystickInput>()->InputIsEnabled = false;
    auto* rig = eng::SceneManager::FindObjectOfType<CameraController>();
    const glm::vec3 start = movement->Position();
    auto runFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Set again before each frame, so the run does not depend on how long the movement
            // keeps a direction.
            movement->SetMoveDirection({0, 0, 1});
            app.RunFrame();
        }
    };
    runFor(30);  // half a second: running, not yet sprinting
    EXPECT_GT(glm::length(movement->Position() - start), 1.0f);
    EXPECT_FALSE(movement->IsSprinting());
    EXPECT_GT(LiveParticles(movement->GetGameObject()), 0);  // the smoke trail
    // With the 30 frames before, this makes 2 s of steady running, enough for the sprint to begin.
    runFor(90);
    EXPECT_TRUE(movement->IsSprinting());
    EXPECT_GT(movement->LastFrameSpeed(), 6.5f);
    runFor(60);  // the 0.6 s change to the sprint view
    EXPECT_NEAR(rig->CurrentVirtualCamera()->FieldOfView, 72.0f, 1e-3f);
    EXPECT_NEAR(eng::Camera::Main()->FieldOfView, 72.0f, 1e-3f);
    // 1.5 s leave time for the sprint to end and for the view to change back to 55.
    for (int i = 0; i < 90; ++i) {
        movement->SetMoveDirection({0, 0, 0});
        app.RunFrame();
    }
    EXPECT_FALSE(movement->IsSprinting());
    EXPECT_NEAR(eng::Camera::Main()->FieldOfView, 55.0f, 1e-3f);
}

}  // namespace
