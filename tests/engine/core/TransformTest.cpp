/*
 * Checks how transforms combine local position, rotation and scale along a parent chain, and how
 * world values are turned back into local ones. World values are cached, so several tests read a
 * position first, then change an ancestor or the parent and read again: a missed invalidation
 * would show up as the old value. Expected positions are worked out by hand and compared within a
 * small tolerance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace eng;

namespace {

// The tolerance of 0.0001 per component absorbs the rounding of sines and cosines; exact equality
// would fail on turned values.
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
    // Scale applies first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the turn
    // makes it (2, 0, 0), and adding (10, 0, 0) gives 12.
    ExpectNear(child.GetPosition(), {12, 0, 0});  // local forward turned to +X, doubled
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.GetLossyScale(), glm::vec3(2));
    // The way back undoes those steps: the offset from the parent is (0, 0, 4), turning it back
    // gives (-4, 0, 0), and halving gives -2.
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
    // The world rotation stays at zero under a parent turned by 45 degrees, so the local rotation
    // must have taken up the opposite turn.
    ExpectNear(a.GetEulerAngles(), {0, 0, 0});
    Transform& b = GameObject::Create("b")->GetTransform();
    b.SetLocalPosition({1, 0, 0});
    b.SetParent(&parent, false);
    ExpectNear(b.GetLocalPosition(), {1, 0, 0});
    // a already hangs below parent, so this would close a cycle and is refused.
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
    // The angles come back in the range from 0 to 360, so 350 must not return as -10. X stays
    // short of 90, where the Y and Z turns share an axis and can't be told apart.
    for (auto c : {Case{{10, 20, 30}}, Case{{0, 270, 0}}, Case{{45, 0, 350}}, Case{{80, 100, 5}}}) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(c.Euler));
        ExpectNear(back, c.Euler);
    }
    // Z is applied first, then X, then Y.
    glm::quat q = Transform::EulerToQuat({90, 90, 0});
    // The X turn takes +Z to -Y, which the Y turn leaves alone. In the reverse order the result
    // would be (1, 0, 0).
    ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
    Transform& t = GameObject::Create("t")->GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
}

TEST_F(Transforms, CachedWorldValuesFollowEveryChangeUpTheChain) {
    Transform& root = GameObject::Create("root")->GetTransform();
    Transform& mid = GameObject::Create("mid", &root)->GetTransform();
    Transform& leaf = GameObject::Create("leaf", &mid)->GetTransform();
    mid.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 1});
    ExpectNear(leaf.GetPosition(), {0, 1, 1});  // fills the caches

    struct Step {
        const char* What;
        std::function<void()> Change;
        glm::vec3 LeafPosition;
    };
    // The steps build on each other, so their order matters and a new one shifts the expected
    // positions of those after it.
    const Step steps[] = {
        {"root moves",
         [&] {
             root.SetLocalPosition({5, 0, 0});
         },
         {5, 1, 1}},
        {"root turns",
         [&] {
             root.SetLocalEulerAngles({0, 90, 0});
         },
         {6, 1, 0}},
        {"root grows", [&] { root.SetLocalScale(glm::vec3(2)); }, {7, 2, 0}},
        {"mid moves in world space",
         [&] {
             // The root stands at the same point, so mid's local position becomes zero and only
             // the leaf's offset, doubled and turned, is left.
             mid.SetPosition({5, 0, 0});
         },
         {7, 0, 0}},
        {"mid turns by Rotate",
         [&] {
             // This adds to the root's turn, making 180 degrees, so the leaf's doubled offset
             // points to -Z.
             mid.Rotate({0, 90, 0});
         },
         {5, 0, -2}},
        {"leaf moves by Translate",
         [&] {
             // One world unit is half a local unit under the root's scale of 2, so the leaf's
             // local Z drops from 1 to 0.5.
             leaf.Translate({0, 0, 1}, Space::World);
         },
         {5, 0, -1}},
        {"root turns back", [&] { root.SetLocalRotation(glm::quat(1, 0, 0, 0)); }, {6, 0, 0}},
    };
    for (const Step& step : steps) {
        step.Change();
        SCOPED_TRACE(step.What);
        // The position, the matrix and the point conversions in both directions must agree, or one
        // of them has kept an old value.
        ExpectNear(leaf.GetPosition(), step.LeafPosition);
        ExpectNear(glm::vec3(leaf.LocalToWorldMatrix()[3]), step.LeafPosition);
        ExpectNear(leaf.InverseTransformPoint(step.LeafPosition), glm::vec3(0));
        ExpectNear(leaf.TransformPoint(glm::vec3(0)), step.LeafPosition);
    }
}

TEST_F(Transforms, ReparentingMovesCachedValuesWithTheNewParent) {
    Transform& left = GameObject::Create("left")->GetTransform();
    Transform& right = GameObject::Create("right")->GetTransform();
    left.SetPosition({-10, 0, 0});
    right.SetPosition({10, 0, 0});
    right.SetEulerAngles({0, 180, 0});
    Transform& child = GameObject::Create("child", &left)->GetTransform();
    Transform& grandchild = GameObject::Create("grandchild", &child)->GetTransform();
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(grandchild.GetPosition(), {-10, 0, 1});

    child.SetParent(&right, false);  // local values kept: the subtree now hangs off `right`
    // The half turn of right sends the local offset (0, 0, 1) to (0, 0, -1), which is added to
    // (10, 0, 0).
    ExpectNear(grandchild.GetPosition(), {10, 0, -1});
    ExpectNear(grandchild.Forward(), {0, 0, -1});
    right.SetPosition({20, 0, 0});
    ExpectNear(grandchild.GetPosition(), {20, 0, -1});
    child.SetParent(nullptr);  // world pose kept
    ExpectNear(grandchild.GetPosition(), {20, 0, -1});
    // The former parent moves once more to show that the detached subtree no longer depends on it.
    right.SetPosition({0, 0, 0});
    ExpectNear(grandchild.GetPosition(), {20, 0, -1});
    ExpectNear(child.GetLossyScale(), glm::vec3(1));
}
