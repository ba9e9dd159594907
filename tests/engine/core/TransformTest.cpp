#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace eng;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

class Transforms : public ::testing::Test {
protected:
    Application app;
};

}  // namespace

TEST_F(Transforms, ChildFollowsParentPositionRotationAndScale) {
    Transform& parent = GameObject::Create("p")->GetTransform();
    Transform& child = GameObject::Create("c", &parent)->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(glm::vec3(2));
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.GetPosition(), {12, 0, 0});  // local forward turned to +X, doubled
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.GetLossyScale(), glm::vec3(2));
    child.SetPosition({10, 0, 4});
    ExpectNear(child.GetLocalPosition(), {-2, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldPoseUnlessAsked) {
    Transform& parent = GameObject::Create("p")->GetTransform();
    parent.SetPosition({5, 5, 5});
    parent.SetEulerAngles({0, 0, 45});
    Transform& a = GameObject::Create("a")->GetTransform();
    a.SetPosition({1, 2, 3});
    a.SetParent(&parent);
    ExpectNear(a.GetPosition(), {1, 2, 3});
    ExpectNear(a.GetEulerAngles(), {0, 0, 0});
    Transform& b = GameObject::Create("b")->GetTransform();
    b.SetLocalPosition({1, 0, 0});
    b.SetParent(&parent, false);
    ExpectNear(b.GetLocalPosition(), {1, 0, 0});
    EXPECT_THROW(parent.SetParent(&a), std::logic_error);
    EXPECT_EQ(parent.ChildCount(), 2u);
    b.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1u);
}

TEST_F(Transforms, EulerAnglesRoundTripInZxyOrder) {
    struct Case {
        glm::vec3 Euler;
    };
    for (auto c : {Case{{10, 20, 30}}, Case{{0, 270, 0}}, Case{{45, 0, 350}}, Case{{80, 100, 5}}}) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(c.Euler));
        ExpectNear(back, c.Euler);
    }
    // Z is applied first, then X, then Y.
    glm::quat q = Transform::EulerToQuat({90, 90, 0});
    ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
    Transform& t = GameObject::Create("t")->GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
}
