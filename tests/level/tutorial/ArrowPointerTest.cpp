/*
 * Drives one pointer through show, retarget and hide on simulated time, checking where its arrow
 * hangs and whether it is visible. The fixture places the arrow under a host object and runs a
 * frame, after which the arrow must be inactive. A change of target is sampled twice, because the
 * arrow takes its new parent after it has shrunk over the old one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/tutorial/ArrowPointer.h"
#include "support/UiTestApp.h"

namespace {

class Pointer : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* host = eng::GameObject::Create("ArrowPointer");
        arrow = &eng::GameObject::Create("Arrow", &host->GetTransform())->GetTransform();
        pointer = host->AddComponent<ArrowPointer>();
        pointer->arrow = eng::Ref<eng::Transform>(arrow);
        first = &eng::GameObject::Create("First")->GetTransform();
        second = &eng::GameObject::Create("Second")->GetTransform();
        second->SetPosition({5.0f, 0.0f, 0.0f});
        ui.RunSeconds(1.0 / 60.0);
    }

    uitest::UiTestApp ui;
    eng::Transform* arrow = nullptr;
    ArrowPointer* pointer = nullptr;
    eng::Transform* first = nullptr;
    eng::Transform* second = nullptr;
};

}  // namespace

TEST_F(Pointer, HangsOverItsTargetBobbingAndMovesBetweenTargetsThroughAHide) {
    EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
    pointer->SetTarget(first);
    EXPECT_EQ(arrow->GetParent(), first);
    ui.RunSeconds(0.6);
    EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
    EXPECT_NEAR(arrow->GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_GT(arrow->GetLocalPosition().y, pointer->offset.y);  // on its way up the bounce

    pointer->SetTarget(second);
    // The sample at 0.3 s falls inside the shrink. By 0.8 s the parent has changed, and the last
    // 0.5 s lets the arrow grow back to full size.
    ui.RunSeconds(0.3);
    EXPECT_EQ(arrow->GetParent(), first);  // still shrinking over the first target
    ui.RunSeconds(0.5);
    EXPECT_EQ(arrow->GetParent(), second);
    ui.RunSeconds(0.5);
    EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
    EXPECT_NEAR(arrow->GetLocalScale().x, 1.0f, 1e-3f);

    pointer->Hide();
    ui.RunSeconds(0.6);
    EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
    // Hiding has to end both looping tweens as well as deactivate the arrow.
    EXPECT_FALSE(pointer->bounceTween->IsActive());
    EXPECT_FALSE(pointer->spinTween->IsActive());
}
