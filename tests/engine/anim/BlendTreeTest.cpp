/*
 * Checks how a blend tree shares weight among its children, first as bare numbers and then through
 * an animator. Weights fills a list with one entry per child, in the order of the children, and it
 * needs no clips for that. The last test puts a tree into a state, where an animator parameter
 * selects the point and the weights mix the poses of the clips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BlendTree.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

TEST(BlendTree, OneParameterSharesBetweenTheTwoNeighbours) {
    BlendTree tree;
    // The children are not sorted by position: the one at 0.5 comes last. At 0.75 the neighbours
    // are therefore the third and second child, and the weights are {0, 0.5, 0.5}. Below 0 and
    // above 1 the nearest end child takes all the weight.
    tree.Children = {{nullptr, {0.0f, 0.0f}}, {nullptr, {1.0f, 0.0f}}, {nullptr, {0.5f, 0.0f}}};
    struct Case {
        float x;
        std::vector<float> weights;
    };
    for (const Case& c : {Case{-1.0f, {1, 0, 0}}, Case{0.0f, {1, 0, 0}}, Case{0.25f, {0.5f, 0, 0.5f}},
                          Case{0.75f, {0, 0.5f, 0.5f}}, Case{1.0f, {0, 1, 0}}, Case{3.0f, {0, 1, 0}}}) {
        std::vector<float> weights;
        tree.Weights(c.x, 0.0f, weights);
        ASSERT_EQ(weights.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(weights[i], c.weights[i], 1e-6f) << c.x << " child " << i;
    }
}

TEST(BlendTree, TwoParametersWeighByInverseSquaredDistance) {
    BlendTree tree;
    tree.Type = BlendTree::BlendType::Freeform2D;
    // Idle in the middle, run forward, back, left and right around it.
    tree.Children = {
        {nullptr, {0, 0}}, {nullptr, {0, 1}}, {nullptr, {0, -1}}, {nullptr, {-1, 0}}, {nullptr, {1, 0}}};
    std::vector<float> weights;
    tree.Weights(0.0f, 1.0f, weights);
    // The point lies exactly on the forward child, which takes everything; an inverse distance of
    // zero could not be computed.
    EXPECT_EQ(weights, (std::vector<float>{0, 1, 0, 0, 0}));
    // The squared distances are 0.5 to the middle, forward and right, and 2.5 to back and left.
    // Their inverses 2 and 0.4 sum to 6.8, giving about 0.29 and 0.06.
    tree.Weights(0.5f, 0.5f, weights);
    // The same vector is passed again. A sum of 1 shows that its old contents were replaced, not
    // added to.
    EXPECT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(weights[1], weights[4], 1e-6f);  // forward and right alike
    EXPECT_NEAR(weights[2], weights[3], 1e-6f);
    EXPECT_GT(weights[1], weights[2]);
}

TEST(BlendTree, AStateOfATreePosesTheBonesByItsParameter) {
    LaunchOptions options = Application::HeadlessOptions();
    options.FixedDt = 0.1;
    Application app(options);
    GameObject* hero = GameObject::Create("hero");
    Transform* legs = &GameObject::Create("Legs", &hero->GetTransform())->GetTransform();
    auto stand = std::make_shared<AnimationClip>("stand", 1.0f, true);
    stand->Key("Legs", TransformProperty::LocalPosition, 0.0f, {0, 0, 0})
        .Key("Legs", TransformProperty::LocalRotation, 0.0f, {0, 0, 0});
    // Run is half as long as stand, but with a single key per track the pose is the same at every
    // phase.
    auto run = std::make_shared<AnimationClip>("run", 0.5f, true);
    run->Key("Legs", TransformProperty::LocalPosition, 0.0f, {0, 1, 0})
        .Key("Legs", TransformProperty::LocalRotation, 0.0f, {40, 0, 0});
    auto tree = std::make_shared<BlendTree>();
    // The tree finds its value by name, so this must match the parameter declared in the
    // controller below.
    tree->ParameterX = "ForwardSpeed";
    tree->Children = {{stand, {0, 0}}, {run, {1, 0}}};

    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"ForwardSpeed", AnimatorParameterType::Float}};
    AnimatorLayer base;
    base.States = {AnimatorState::FromBlendTree("Locomotion", tree)};
    controller->Layers = {base};
    auto* animator = hero->AddComponent<Animator>();
    animator->SetController(controller);

    // The speeds go up and down again, so each pose must follow from the current value and not
    // from the one before. At 0.25 the legs are at y = 0.25 and turned by about 10 degrees.
    for (float speed : {0.0f, 0.25f, 1.0f, 0.5f}) {
        animator->SetFloat(Animator::StringToHash("ForwardSpeed"), speed);
        app.RunFrames(1);
        EXPECT_NEAR(legs->GetLocalPosition().y, speed, 1e-5f) << speed;
        EXPECT_NEAR(legs->GetLocalEulerAngles().x, 40.0f * speed, 0.5f) << speed;
    }
}

}  // namespace
}  // namespace eng
