/*
 * Checks that the helper turns off the renderers of both its lists when the scene starts, and that
 * showing or hiding one list leaves the other as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "level/HiddenTrigghersHelper.h"
#include "support/UiTestApp.h"

TEST(HiddenTrigghersHelper, HidesBothListsAtStartAndShowsEachOnItsOwn) {
    uitest::UiTestApp app;
    auto shape = [](const char* name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        return eng::MeshRenderer::AddPrimitive(*object, eng::PrimitiveType::Box, glm::vec4(1.0f));
    };
    eng::MeshRenderer* trigger = shape("Trigger");
    eng::MeshRenderer* collider = shape("Collider");
    eng::MeshRenderer* gone = shape("Gone");
    auto* helper = eng::GameObject::Create("Helper")->AddComponent<HiddenTrigghersHelper>();
    // The lists are filled before the first frame runs, because the hiding at start works on what
    // they hold by then.
    helper->_hiddenTriggers = {trigger, gone};
    helper->_hiddenColliders = {collider};
    eng::Object::Destroy(&gone->GetGameObject());  // a destroyed entry is skipped
    app.RunSeconds(0.05);
    EXPECT_FALSE(trigger->IsEnabled());
    EXPECT_FALSE(collider->IsEnabled());
    helper->ShowAllTrigger();
    EXPECT_TRUE(trigger->IsEnabled());
    EXPECT_FALSE(collider->IsEnabled());
    // The two lists end in opposite states, so a call that touched both would fail one of the
    // checks.
    helper->ShowAllColliders();
    helper->HideAllTrigger();
    EXPECT_FALSE(trigger->IsEnabled());
    EXPECT_TRUE(collider->IsEnabled());
}
