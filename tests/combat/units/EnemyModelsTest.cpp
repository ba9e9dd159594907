/*
 * Checks the enemy models built in code: their bones, their looks, their registration as templates
 * and the link from animator parameters to clips and events. A headless Application is booted for
 * each test so that frames can be run and animators advance. The clip tests set a parameter, run
 * frames, and read both the animator's state and the events heard by a Recorder on the same
 * object.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/units/models/EnemyAnimatorContract.h"
#include "combat/units/models/EnemyModels.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Prefabs.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The tests loop over this list and compare against its size, so a kind that is left out here is
// not tested. None is absent on purpose, as it has no builder.
constexpr EnemyType KINDS[] = {
    EnemyType::SwordsMan,
    EnemyType::LadderMan,
    EnemyType::Robot,
    EnemyType::BarrelThrower,
    EnemyType::Boss,
    EnemyType::Assasin,
    EnemyType::Archer,
    EnemyType::Exploder,
    EnemyType::Boss_Wizzard,
    EnemyType::Boss_Giant,
    EnemyType::Robot_With_Shield,
    EnemyType::Train,
    EnemyType::Robot_With_Axe,
};

class Recorder : public eng::AnimationEventReceiver {
public:
    // The names are registered in Awake, so the recorder listens from the moment it is added. The
    // lambda copies the pointer to the name, which stays valid because it refers to a static
    // member of EnemyAnimatorContract, not to the loop variable.
    void Awake() override {
        for (const std::string* name :
             {&EnemyAnimatorContract::EVENT_ACTIVATE_HITBOX, &EnemyAnimatorContract::EVENT_HIDE_HITBOX,
              &EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END,
              &EnemyAnimatorContract::EVENT_THROW_PROJECTILE})
            RegisterAnimationEvent(*name, [this, name] { Heard.push_back(*name); });
    }
    std::vector<std::string> Heard;
};

// The colour of the torso mesh and the model's height scale: what tells kinds apart at a glance.
std::pair<glm::vec4, float> Signature(eng::GameObject& model) {
    // Relies on a child "Body/Mesh" with a MeshRenderer; the results are used without a null
    // check, so a model lacking them would crash the test instead of failing it.
    eng::Transform* torso = model.GetTransform().Find("Body/Mesh");
    return {torso->GetGameObject().GetComponent<eng::MeshRenderer>()->GetMaterial()->GetColor(),
            model.GetTransform().GetLocalScale().y};
}

class Models : public ::testing::Test {
protected:
    // The member _app is built before this body runs, even though it is declared below it, so Boot
    // has a complete object to work on.
    Models() { _app.Boot(); }
    eng::Application _app{eng::Application::HeadlessOptions()};
};

}  // namespace

TEST_F(Models, EveryKindHasTheBonesTheClipsMoveAndADistinctLook) {
    std::set<std::vector<float>> looks;
    for (EnemyType kind : KINDS) {
        eng::GameObject* model = EnemyModels::BuilderFor(kind)(nullptr);
        ASSERT_NE(model, nullptr) << ToString(kind);
        for (const char* bone :
             {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/ArmR/Weapon", "LegL", "LegR"})
            EXPECT_NE(model->GetTransform().Find(bone), nullptr) << ToString(kind) << " " << bone;
        EXPECT_NE(model->GetComponent<eng::Animator>(), nullptr);
        auto [colour, height] = Signature(*model);
        // Colour and height are flattened into four floats because std::set needs an ordering,
        // which glm::vec4 does not offer. Two kinds of the same colour still count as distinct if
        // their heights differ.
        looks.insert({colour.r, colour.g, colour.b, height});
    }
    // A duplicate look is swallowed by the set, so the size falls below the number of kinds.
    EXPECT_EQ(looks.size(), std::size(KINDS));
    EXPECT_EQ(EnemyModels::BuilderFor(EnemyType::None), nullptr);
}

TEST_F(Models, TheTemplatesAreRegisteredByKindName) {
    EnemyModels::RegisterTemplates();
    eng::Container container;
    for (EnemyType kind : KINDS) {
        eng::GameObject* copy = eng::Prefabs::Instantiate(EnemyModels::TemplateName(kind), container);
        ASSERT_NE(copy, nullptr) << ToString(kind);
        EXPECT_NE(copy->GetComponent<eng::Animator>(), nullptr);
    }
    // Spells out one full name, so a change to the prefix or the kind's text is noticed even if
    // TemplateName changes with it.
    EXPECT_TRUE(eng::Prefabs::IsRegistered("EnemyModel_Robot_With_Shield"));
}

TEST_F(Models, TheBooleansLeadToTheirClipsAndTheClipsCallTheBrainsEvents) {
    struct Case {
        const std::string* Parameter;
        std::string State;
        std::vector<std::string> Events;
    };
    // Events are listed in the order in which the clip must call them: an attack opens the hitbox,
    // hides it and then reports its end. Climb and Run end with empty lists because they call none
    // of the recorded events.
    const Case cases[] = {
        {&EnemyAnimatorContract::IS_ATTACKING,
         "Attack",
         {EnemyAnimatorContract::EVENT_ACTIVATE_HITBOX, EnemyAnimatorContract::EVENT_HIDE_HITBOX,
          EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END}},
        {&EnemyAnimatorContract::IS_THROWING_BARREL,
         "Throw",
         {EnemyAnimatorContract::EVENT_THROW_PROJECTILE, EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END}},
        {&EnemyAnimatorContract::IS_SHOOTING,
         "Shoot",
         {EnemyAnimatorContract::EVENT_THROW_PROJECTILE, EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END}},
        {&EnemyAnimatorContract::IS_EXPLODING,
         "Explode",
         {EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END}},
        {&EnemyAnimatorContract::IS_PLACING_LADDER,
         "PlaceLadder",
         {EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END}},
        {&EnemyAnimatorContract::IS_PUSHING, "Push", {EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END}},
        {&EnemyAnimatorContract::IS_CLIMBING, "Climb", {}},
        {&EnemyAnimatorContract::IS_RUNNING, "Run", {}},
    };
    for (const Case& c : cases) {
        eng::GameObject* model = EnemyModels::BuilderFor(EnemyType::SwordsMan)(nullptr);
        // Added before the parameter is set, so no event can fire unheard.
        auto* recorder = model->AddComponent<Recorder>();
        auto* animator = model->GetComponent<eng::Animator>();
        animator->SetBool(eng::Animator::StringToHash(*c.Parameter), true);
        _app.RunFrames(3);
        EXPECT_TRUE(animator->IsInState(0, c.State)) << c.State;
        // The parameter stays true all this time, so the exact comparison below also proves that a
        // one-shot clip does not start again and send its events twice.
        _app.RunFrames(70);  // past every one-shot clip's end
        EXPECT_EQ(recorder->Heard, c.Events) << c.State;
        // Removes the model before the next case builds its own.
        eng::Object::Destroy(model);
    }
}

TEST_F(Models, RunningSwingsTheLegsAndTheShieldTriggerStaggers) {
    eng::GameObject* model = EnemyModels::BuilderFor(EnemyType::Robot_With_Shield)(nullptr);
    auto* animator = model->GetComponent<eng::Animator>();
    eng::Transform* leg = model->GetTransform().Find("LegL");
    animator->SetBool(eng::Animator::StringToHash(EnemyAnimatorContract::IS_RUNNING), true);
    float widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        _app.RunFrame();
        // The leg swings through zero, so a single sample could miss the movement. The largest
        // angle in either direction over 60 frames is kept.
        widest = std::max(widest, std::abs(leg->GetLocalEulerAngles().x));
    }
    EXPECT_GT(widest, 20.0f);
    // The running parameter is still true here, so the stagger has to win over the run state.
    animator->SetTrigger(eng::Animator::StringToHash(EnemyAnimatorContract::ON_SHIELD_DESTROYED));
    _app.RunFrames(2);
    EXPECT_TRUE(animator->IsInState(0, "ShieldDestroyed")) << animator->GetCurrentStateName(0);
}
