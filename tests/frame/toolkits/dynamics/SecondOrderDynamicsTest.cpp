/*
 * Pins down the numeric core of second-order easing: the coefficients derived from f, z and r, the
 * trajectory of single updates, and the limit on step length that keeps the integration stable.
 * Each Update first moves the position with the stored velocity, then corrects the velocity from
 * the remaining distance, the damping and the target's own velocity. An object therefore carries
 * position, velocity and previous target from call to call, and expected values hold only for that
 * exact sequence of updates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/toolkits/dynamics/FloatSecondOrderDynamics.h"
#include "frame/toolkits/dynamics/QuaternionSecondOrderDynamics.h"
#include "frame/toolkits/dynamics/Vector3SecondOrderDynamics.h"

using namespace Quantle::ProceduralEasing::Dynamics;

TEST(SecondOrderDynamics, DefaultPresetCoefficients) {
    FloatSecondOrderDynamics dynamics(1.0f, 0.5f, 0.0f, 0.0f);
    // k1 = z / (pi f) = 0.5 / pi, and k2 = 1 / (2 pi f)^2 = 1 / 39.478.
    EXPECT_NEAR(dynamics.K1(), 0.159155f, 1e-6f);
    EXPECT_NEAR(dynamics.K2(), 0.0253303f, 1e-7f);
    EXPECT_FLOAT_EQ(dynamics.K3(), 0.0f);
    // 0.8 sqrt(4 k2 + k1^2) - k1: the share scales the root alone while that stays positive.
    EXPECT_NEAR(dynamics.TCrit(), 0.12555f, 1e-5f);
}

TEST(SecondOrderDynamics, StepResponseTrajectories) {
    struct Case {
        float f, z, r;
        float expected[3];
    };
    for (const Case& c : {Case{1.0f, 0.5f, 0.0f, {0.0f, 0.015791f, 0.045140f}},
                          Case{2.0f, 0.5f, 2.0f, {0.0f, 0.31449f, 0.59325f}}}) {
        FloatSecondOrderDynamics dynamics(c.f, c.z, c.r, 0.0f);
        // With r 2 the passed target velocity of 0 is replaced by the estimate (1 - 0) / 0.02 =
        // 50. As k3 is 0.0795775, the first velocity becomes 0.02 * (1 + 3.97887) / 0.00633257 =
        // 15.7246, which gives 0.31449 on the second update. By then the target has stopped
        // changing and the estimate is 0.
        for (float expected : c.expected) {
            EXPECT_NEAR(dynamics.Update(0.02f, 1.0f, 0.0f), expected, 1e-5f) << c.f << " " << c.r;
        }
    }
}

TEST(SecondOrderDynamics, LongStepIsSubSteppedWithinTheCriticalStep) {
    FloatSecondOrderDynamics dynamics(1.0f, 0.5f, 0.0f, 0.0f);
    // ceil(0.3 / 0.12555) = 3 sub-steps of 0.1 s; two sub-steps would give 0.888264.
    EXPECT_NEAR(dynamics.Update(0.3f, 1.0f, 0.0f), 0.78045f, 1e-5f);
}

TEST(SecondOrderDynamics, CriticalStepFallsBackOnlyWhereTheRootFormulaGivesNone) {
    struct Case {
        float z;
        float expectedTCrit;
    };
    // f 1 Hz: k1 = z / pi, k2 = 1 / (4 pi^2). Below z 4/3 the root formula holds; from it up
    // 0.8 sqrt(4 k2 + k1^2) - k1 <= 0 and the share scales the whole limit instead.
    for (const Case& c : {Case{0.2f, 0.8f * std::sqrt(0.1013212f + 0.0040528f) - 0.0636620f},
                          Case{1.0f, 0.8f * std::sqrt(0.1013212f + 0.1013212f) - 0.3183099f},
                          Case{1.5f, 0.8f * (std::sqrt(0.1013212f + 0.2279727f) - 0.4774648f)},
                          Case{3.0f, 0.8f * (std::sqrt(0.1013212f + 0.9118907f) - 0.9549297f)}}) {
        FloatSecondOrderDynamics dynamics(1.0f, c.z, 0.0f, 0.0f);
        // For z 1.5 the root formula would give 0.45907 - 0.47746 = -0.0184, useless as a step
        // length, while the fallback gives 0.8 * 0.09638 = 0.0771.
        EXPECT_NEAR(dynamics.TCrit(), c.expectedTCrit, 1e-5f) << c.z;
        EXPECT_GT(dynamics.TCrit(), 0.0f) << c.z;
    }
}

TEST(SecondOrderDynamics, OverDampedPresetMoves) {
    FloatSecondOrderDynamics dynamics(1.0f, 1.5f, 0.0f, 0.0f);
    EXPECT_GT(dynamics.TCrit(), 0.0f);
    float value = 0.0f;
    for (int i = 0; i < 3; ++i) value = dynamics.Update(0.02f, 1.0f, 0.0f);
    EXPECT_NEAR(value, 0.041172f, 1e-5f);
    // Above z 1 the approach is slow and has no overshoot, so 600 more updates, 12 simulated
    // seconds, are run before expecting the target.
    for (int i = 0; i < 600; ++i) value = dynamics.Update(0.02f, 1.0f, 0.0f);
    EXPECT_NEAR(value, 1.0f, 1e-3f);
}

TEST(SecondOrderDynamics, HugeStepsStayBoundedAndConverge) {
    // f 200 Hz at a 1 s hitch would need hundreds of sub-steps; the count is capped and stays stable.
    for (float z : {0.2f, 0.5f, 1.0f, 3.0f}) {
        Vector3SecondOrderDynamics dynamics(200.0f, z, 0.0f, glm::vec3(0.0f));
        glm::vec3 value(0.0f);
        for (int i = 0; i < 50; ++i)
            value = dynamics.Update(1.0f, glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f));
        EXPECT_TRUE(std::isfinite(value.x)) << z;
        EXPECT_NEAR(value.z, 3.0f, 1e-2f) << z;
    }
}

TEST(SecondOrderDynamics, StepsWithoutTimeLeaveTheOutputButRecordTheTarget) {
    // Zero, negative, infinite and NaN steps take the same path: position and velocity stay as
    // they were, so a bad frame time cannot spread into the state.
    for (float dt : {0.0f, -0.1f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        FloatSecondOrderDynamics dynamics(1.0f, 0.5f, 0.0f, 2.0f);
        EXPECT_FLOAT_EQ(dynamics.Update(dt, 5.0f, 0.0f), 2.0f) << dt;
        EXPECT_FLOAT_EQ(dynamics.Xp(), 5.0f) << dt;
        EXPECT_FLOAT_EQ(dynamics.Yd(), 0.0f) << dt;
    }
}

TEST(SecondOrderDynamics, GivenTargetVelocityKeepsThePreviousTarget) {
    FloatSecondOrderDynamics dynamics(1.0f, 0.5f, 1.0f, 0.0f);
    dynamics.Update(0.02f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(dynamics.Xp(), 1.0f);
    dynamics.Update(0.02f, 3.0f, 2.0f);
    // A velocity other than zero is used as given, and the stored target stays at 1 although 3 was
    // passed. A later update that has to estimate would measure from that older target.
    EXPECT_FLOAT_EQ(dynamics.Xp(), 1.0f);
}

TEST(SecondOrderDynamics, ZeroFrequencyNeverMoves) {
    FloatSecondOrderDynamics dynamics(0.0f, 0.5f, 0.0f, 4.0f);
    EXPECT_FLOAT_EQ(dynamics.Update(0.02f, 1.0f, 0.0f), 4.0f);
}

TEST(SecondOrderDynamics, CalmComparesTheSizeOfTheOutputVelocity) {
    FloatSecondOrderDynamics falling(1.0f, 0.5f, 0.0f, 1.0f);
    for (int i = 0; i < 5; ++i) falling.Update(0.02f, -10.0f, 0.0f);
    // Guards the premise: the velocity is clearly negative, so comparing it with the threshold
    // without taking its size would wrongly report calm.
    ASSERT_LT(falling.Yd(), -1.0f);
    EXPECT_FALSE(falling.IsCalm(0.001f));
    FloatSecondOrderDynamics rising(1.0f, 0.5f, 0.0f, 1.0f);
    for (int i = 0; i < 5; ++i) rising.Update(0.02f, 10.0f, 0.0f);
    EXPECT_FALSE(rising.IsCalm(0.001f));
    EXPECT_TRUE(FloatSecondOrderDynamics(1.0f, 0.5f, 0.0f, 1.0f).IsCalm(0.001f));
}

TEST(SecondOrderDynamics, VectorArithmetic) {
    QuaternionSecondOrderDynamics dynamics(1.0f, 0.5f, 0.0f, glm::vec4(0.0f));
    EXPECT_EQ(dynamics.Add({glm::vec4(1.0f), glm::vec4(1.0f, 2.0f, 3.0f, 4.0f)}),
              glm::vec4(2.0f, 3.0f, 4.0f, 5.0f));
    // An empty list sums to zero, the neutral value.
    EXPECT_EQ(dynamics.Add({}), glm::vec4(0.0f));
    EXPECT_EQ(dynamics.Divide(glm::vec4(2.0f, 6.0f, 1.0f, 0.0f), glm::vec4(2.0f, 3.0f, 4.0f, 1.0f)),
              glm::vec4(1.0f, 2.0f, 0.25f, 0.0f));
    EXPECT_EQ(dynamics.Multiply(2.0f, glm::vec4(1.0f, -1.0f, 0.5f, 0.0f)),
              glm::vec4(2.0f, -2.0f, 1.0f, 0.0f));
    EXPECT_TRUE(dynamics.IsDefault(glm::vec4(0.0f)));
    // The test for zero is exact, with no tolerance: even 1e-30 in a single component counts as a
    // value.
    EXPECT_FALSE(dynamics.IsDefault(glm::vec4(0.0f, 0.0f, 0.0f, 1e-30f)));
    EXPECT_EQ(dynamics.VectorOne(), glm::vec4(1.0f));
}
