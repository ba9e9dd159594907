/*
 * Exercises second-order easing from its settings down to the handlers that apply it. A preset
 * supplies the coefficients and draws a preview by simulating the response to a target of 1. A
 * handler builds its own dynamics from the preset at Init, and each Update then advances that
 * state by one time step and returns the new value. State lives in the handler between updates, so
 * the order of Init and Update decides every expected number here.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/LogCapture.h"
#include "engine/serial/json/JsonSerializer.h"
#include "frame/toolkits/dynamics/DynamicPreset.h"
#include "frame/toolkits/dynamics/QuaternionDynamicHandler.h"
#include "frame/toolkits/dynamics/Vector3DynamicHandler.h"

using namespace Quantle::ProceduralEasing::Dynamics;

TEST(DynamicPreset, DefaultPreviewHoldsTheValueAfterEachUpdate) {
    DynamicPreset preset;
    preset.DrawPlot();
    const auto& keys = preset.plotCurve.Keys();
    // The preview covers one second in 50 steps with key i at i / 50, so the last key sits at 0.98
    // and not at 1.
    ASSERT_EQ(keys.size(), 50u);
    EXPECT_FLOAT_EQ(keys[0].Time, 0.0f);
    EXPECT_NEAR(keys[1].Time, 0.02f, 1e-6f);
    EXPECT_NEAR(keys[49].Time, 0.98f, 1e-5f);
    EXPECT_FLOAT_EQ(keys[0].Value, 0.0f);
    // Position advances with the old velocity before the velocity changes, so the first update
    // still returns 0. It leaves a velocity of 0.02 / 0.0253303 = 0.78957, and the second update
    // returns 0.02 * 0.78957 = 0.015791.
    EXPECT_NEAR(keys[1].Value, 0.015791f, 1e-5f);
    EXPECT_NEAR(keys[2].Value, 0.045140f, 1e-5f);
    EXPECT_FLOAT_EQ(keys[2].InTangent, 0.0f);
    EXPECT_FLOAT_EQ(keys[2].OutTangent, 0.0f);
}

TEST(DynamicPreset, NoStepsGiveAnEmptyPreview) {
    for (int steps : {0, -3}) {
        DynamicPreset preset;
        preset.simulationSteps = steps;
        preset.DrawPlot();
        EXPECT_EQ(preset.plotCurve.Length(), 0) << steps;
    }
}

TEST(DynamicPreset, LoadedPresetRedrawsItsPreview) {
    auto preset =
        eng::JsonSerializer::FromJson<DynamicPreset>(R"({"f":2,"z":0.5,"r":2,"simulationSteps":3})");
    EXPECT_FLOAT_EQ(preset.F(), 2.0f);
    ASSERT_EQ(preset.plotCurve.Length(), 3);
    EXPECT_NEAR(preset.plotCurve.Keys()[2].Time, 2.0f / 3.0f, 1e-6f);
    // The inner handler points back at its owner, so after loading it must hold the address of
    // this object and not that of a temporary.
    EXPECT_EQ(preset.floatDynamics.preset, &preset);
}

TEST(DynamicHandler, FollowsThroughTheDynamicsOfItsPreset) {
    DynamicPreset preset;
    Vector3DynamicHandler handler;
    handler.Init(&preset, glm::vec3(0.0f));
    handler.Update(glm::vec3(1.0f, 0.0f, 0.0f), 0.02f);
    const glm::vec3 value = handler.Update(glm::vec3(1.0f, 0.0f, 0.0f), 0.02f);
    EXPECT_NEAR(value.x, 0.015791f, 1e-5f);
    EXPECT_FALSE(handler.IsCalm());

    // Later preset edits reach the handler only at its next Init, which restarts at rest.
    preset.f = 5.0f;
    handler.Init(value);
    EXPECT_TRUE(handler.IsCalm());
    EXPECT_FLOAT_EQ(handler.SecondOrderDynamics->Y().x, value.x);
}

TEST(DynamicHandler, WithoutPresetLogsAndPassesTheTargetThrough) {
    eng::LogCapture log;
    Vector3DynamicHandler handler;
    EXPECT_EQ(handler.Update(glm::vec3(3.0f), 0.02f), glm::vec3(3.0f));
    EXPECT_TRUE(handler.IsCalm());
    handler.Init(glm::vec3(1.0f));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "Dynamic handler has no preset to initialise from"));
    EXPECT_EQ(handler.SecondOrderDynamics, nullptr);
}

TEST(DynamicHandler, QuaternionOutputIsAUnitRotation) {
    DynamicPreset preset;
    preset.f = 2.0f;
    QuaternionDynamicHandler handler;
    handler.Init(&preset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Toward -identity the raw output passes close to the zero quaternion.
    for (int i = 0; i < 120; ++i) {
        const glm::quat value = handler.Update(glm::quat(-1.0f, 0.0f, 0.0f, 0.0f), 1.0f / 60.0f);
        EXPECT_NEAR(glm::length(value), 1.0f, 1e-5f) << i;
    }
    const glm::quat target = glm::angleAxis(1.2f, glm::normalize(glm::vec3(1.0f, 1.0f, 0.0f)));
    handler.Init(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    glm::quat value;
    for (int i = 0; i < 300; ++i) value = handler.Update(target, 1.0f / 60.0f);
    EXPECT_NEAR(glm::length(value), 1.0f, 1e-5f);
    // A dot product near +1 also fixes the sign: -target is the same rotation but would give -1.
    EXPECT_NEAR(glm::dot(value, target), 1.0f, 1e-4f);
}
