/*
 * Checks damped springs at two levels: the four motion coefficients computed for a time step, and
 * the handlers that apply them to floats, vectors and quaternions. The coefficients map the offset
 * from the target and the velocity to their new values in one go. Handlers keep Value, velocity
 * and Target between calls, and vectors and quaternions move component by component. Quaternion
 * handlers return a normalised result from Update.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "frame/toolkits/dynamics/Spring.h"
#include "frame/toolkits/dynamics/SpringFloatHandler.h"
#include "frame/toolkits/dynamics/SpringQuaternionHandler.h"
#include "frame/toolkits/dynamics/SpringVector3Handler.h"
#include "frame/toolkits/dynamics/SpringVector4Handler.h"

using namespace Quantle::ProceduralEasing::Springs;

TEST(Spring, CoefficientsOfCriticalAndOverDampedSprings) {
    struct Case {
        float damping;
        float posPos, posVel, velPos, velVel;
    };
    // In the critical case the exponent is 15 * 0.1 = 1.5 and exp(-1.5) = 0.22313. That gives
    // posPos 0.22313 * (1 + 1.5) = 0.55783, posVel 0.1 * 0.22313 = 0.022313, velPos -225 *
    // 0.022313 = -5.0204 and velVel 0.22313 * (1 - 1.5) = -0.11157.
    for (const Case& c : {Case{1.0f, 0.55783f, 0.022313f, -5.0204f, -0.11157f},
                          Case{2.0f, 0.72049f, 0.012804f, -2.8809f, -0.047758f}}) {
        const Spring::DampedSpringMotionParams p =
            Spring::CalcDampedSpringMotionParams(0.1f, 15.0f, c.damping);
        EXPECT_NEAR(p.posPosCoef, c.posPos, 1e-5f) << c.damping;
        EXPECT_NEAR(p.posVelCoef, c.posVel, 1e-6f) << c.damping;
        EXPECT_NEAR(p.velPosCoef, c.velPos, 1e-4f) << c.damping;
        EXPECT_NEAR(p.velVelCoef, c.velVel, 1e-5f) << c.damping;
    }
}

TEST(Spring, DefaultHandlerTrajectoryTowardOne) {
    SpringFloatHandler spring;
    spring.Init(0.0f, 1.0f);
    EXPECT_NEAR(spring.Update(1.0f / 60.0f), 0.029353f, 1e-6f);
    EXPECT_NEAR(spring.Velocity(), 3.4045f, 1e-4f);
    spring.Update(1.0f / 60.0f);
    EXPECT_NEAR(spring.Update(1.0f / 60.0f), 0.22732f, 1e-5f);
    EXPECT_FLOAT_EQ(spring.Target, 1.0f);
}

TEST(Spring, UpdateWithTargetDoesNotStoreIt) {
    SpringFloatHandler spring;
    // The two-argument form aims at 5 for this call alone. A following Update with only a time
    // step would pull back toward the stored Target of 0.
    spring.Update(5.0f, 0.1f);
    EXPECT_FLOAT_EQ(spring.Target, 0.0f);
    EXPECT_GT(spring.Value, 0.0f);
}

TEST(Spring, TinyOrNegativeFrequencyMovesNothing) {
    for (float frequency : {0.00005f, -3.0f}) {
        SpringFloatHandler spring;
        spring.frequency = frequency;
        spring.Value = 2.0f;
        spring.velocity = 0.5f;
        spring.Update(10.0f, 0.1f);
        // Velocity is kept rather than cleared, and it does not move the value either, although
        // 0.1 s at 0.5 would add 0.05.
        EXPECT_FLOAT_EQ(spring.Value, 2.0f) << frequency;
        EXPECT_FLOAT_EQ(spring.velocity, 0.5f) << frequency;
    }
}

TEST(Spring, NegativeDampingOscillatesUndamped) {
    const auto negative = Spring::CalcDampedSpringMotionParams(0.1f, 15.0f, -1.0f);
    const auto zero = Spring::CalcDampedSpringMotionParams(0.1f, 15.0f, 0.0f);
    // Matching coefficients show that a negative ratio acts as 0, so it cannot feed energy into
    // the spring and make it grow.
    EXPECT_FLOAT_EQ(negative.posPosCoef, zero.posPosCoef);
    EXPECT_FLOAT_EQ(negative.velPosCoef, zero.velPosCoef);
}

TEST(Spring, EachComponentSettlesOnItsOwnTargetComponent) {
    SpringVector4Handler vector;
    vector.damping = 1.0f;
    vector.Init(glm::vec4(0.0f), glm::vec4(1.0f, 2.0f, 3.0f, 4.0f));
    SpringQuaternionHandler rotation;
    rotation.damping = 1.0f;
    const glm::quat target = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    rotation.Init(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), target);
    for (int i = 0; i < 300; ++i) {
        vector.Update(1.0f / 60.0f);
        rotation.Update(1.0f / 60.0f);
    }
    EXPECT_NEAR(vector.Value.x, 1.0f, 1e-4f);
    EXPECT_NEAR(vector.Value.w, 4.0f, 1e-4f);
    // The target has w = cos(0.5) = 0.87758 and y = sin(0.5) = 0.47943, so the two components
    // settle on different numbers.
    EXPECT_NEAR(rotation.Value.w, target.w, 1e-4f);
    EXPECT_NEAR(rotation.Value.y, target.y, 1e-4f);
    EXPECT_TRUE(vector.IsCalm());
    EXPECT_TRUE(rotation.IsCalm());
}

TEST(Spring, CalmComparesTheSizeOfTheVelocity) {
    struct Case {
        float velocity;
        bool calm;
    };
    for (const Case& c : {Case{-5.0f, false}, Case{5.0f, false}, Case{0.0005f, true}, Case{-0.0005f, true}}) {
        SpringFloatHandler spring;
        spring.velocity = c.velocity;
        EXPECT_EQ(spring.IsCalm(), c.calm) << c.velocity;
    }
    SpringVector3Handler vector;
    vector.velocity = glm::vec3(0.0006f, 0.0006f, 0.0006f);  // length 0.00104
    EXPECT_FALSE(vector.IsCalm());
    vector.velocity = glm::vec3(0.0005f, 0.0005f, 0.0f);
    // The length is 0.00071, below the limit, while the vector before it exceeds the limit only
    // through its length, as each component alone is just 0.0006.
    EXPECT_TRUE(vector.IsCalm());
}

TEST(Spring, QuaternionOutputIsAUnitRotation) {
    SpringQuaternionHandler rotation;
    rotation.Init(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::angleAxis(2.0f, glm::vec3(1.0f, 0.0f, 0.0f)));
    for (int i = 0; i < 30; ++i) {
        const glm::quat value = rotation.Update(1.0f / 60.0f);
        EXPECT_NEAR(glm::length(value), 1.0f, 1e-5f) << i;
    }
    // Between q and -q the raw value passes near zero; the output stays a valid rotation.
    rotation.Init(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::quat(-1.0f, 0.0f, 0.0f, 0.0f));
    for (int i = 0; i < 120; ++i) {
        const glm::quat value = rotation.Update(1.0f / 60.0f);
        EXPECT_NEAR(glm::length(value), 1.0f, 1e-5f) << i;
        // x, y and z are zero at both ends, so only w travels and normalising leaves +1 or -1. Its
        // sign flips once the raw w crosses zero, hence the absolute value.
        EXPECT_NEAR(std::abs(value.w), 1.0f, 1e-5f) << i;
    }
}
