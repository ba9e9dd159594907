// Cost of the animation pass for a wave: 200 enemy models of ten bones, each cross-fading between a
// run and an attack clip with two events, advanced and posed in one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int MODEL_COUNT = 200;
// Paths relative to a model's root, used both to build the hierarchy and as the clips' key
// targets. A parent must stand before its children, because the building loop looks the parent up
// by path: "Body/ArmR" comes before "Body/ArmR/Sword".
const char* const BONES[] = {"Body",      "Body/Head", "Body/ArmL",  "Body/ArmR", "Body/ArmR/Sword",
                             "Body/LegL", "Body/LegR", "Body/Chest", "Body/Hip",  "Body/Back"};

// Gives every bone five keys, so a clip holds 50. The rotation goes from `swing` to `-swing` at
// half length and back, so the last key equals the first and a repeat joins without a jump.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length, float swing) {
    auto clip = std::make_shared<eng::AnimationClip>(name, length, true);
    for (const char* bone : BONES) {
        clip->Key(bone, eng::TransformProperty::LocalRotation, 0.0f, {swing, 0, 0})
            .Key(bone, eng::TransformProperty::LocalRotation, length * 0.5f, {-swing, 0, 0})
            .Key(bone, eng::TransformProperty::LocalRotation, length, {swing, 0, 0})
            .Key(bone, eng::TransformProperty::LocalPosition, 0.0f, {0, 0, 0})
            .Key(bone, eng::TransformProperty::LocalPosition, length * 0.5f, {0, 0.05f, 0});
    }
    return clip;
}

// Builds the controller and all models before the timed loop, so only the parameter changes and
// the animation update are measured.
void BM_AnimatorsOfAWave(benchmark::State& state) {
    eng::Application app{eng::Application::HeadlessOptions()};
    auto run = Clip("run", 0.6f, 30.0f);
    auto attack = Clip("attack", 0.8f, 60.0f);
    attack->Event(0.3f, "AnimationEvent_ActivateHitbox").Event(0.45f, "AnimationEvent_HideHitbox");
    auto controller = std::make_shared<eng::AnimatorController>();
    // The name must match the transitions' conditions and the SetBool call below.
    controller->Parameters = {{"isAttacking", eng::AnimatorParameterType::Bool}};
    eng::AnimatorLayer base;
    base.States = {eng::AnimatorState::FromClip("Run", run), eng::AnimatorState::FromClip("Attack", attack)};
    // The two transitions test opposite values of one parameter, so at any time only one of the
    // states has a way out. A fade of 0.2 s lasts 12 frames at 60 frames per second.
    eng::AnimatorTransition toAttack{"Run", "Attack", {{eng::AnimatorConditionMode::If, "isAttacking"}}};
    toAttack.Duration = 0.2f;
    eng::AnimatorTransition toRun{"Attack", "Run", {{eng::AnimatorConditionMode::IfNot, "isAttacking"}}};
    toRun.Duration = 0.2f;
    base.Transitions = {toAttack, toRun};
    controller->Layers = {base};

    std::vector<eng::Animator*> animators;
    int events = 0;
    for (int i = 0; i < MODEL_COUNT; ++i) {
        eng::GameObject* root = eng::GameObject::Create("enemy");
        for (const char* bone : BONES) {
            // Splits at the last slash: "Body/ArmR/Sword" becomes a "Sword" under "Body/ArmR",
            // while "Body" has no slash and hangs on the root itself.
            std::string path = bone;
            const auto slash = path.rfind('/');
            eng::Transform* parent = slash == std::string::npos
                                         ? &root->GetTransform()
                                         : root->GetTransform().Find(path.substr(0, slash));
            eng::GameObject::Create(path.substr(slash + 1), parent);
        }
        auto* animator = root->AddComponent<eng::Animator>();
        // All models share one controller and its clips.
        animator->SetController(controller);
        animator->OnAnimationEvent = [&events](const std::string&) { ++events; };
        animators.push_back(animator);
    }
    // Drives which models change and to what. Frame 3 sets models 3, 13, ... 193 to true, and
    // frame 13 sets the same 20 to false. Each model thus flips every 10 frames, about 0.17 s,
    // which is sooner than a 0.2 s fade ends.
    int frame = 0;
    for (auto _ : state) {
        // A tenth of the wave starts or stops attacking every frame.
        for (int i = frame % 10; i < MODEL_COUNT; i += 10)
            animators[static_cast<std::size_t>(i)]->SetBool("isAttacking", (frame / 10) % 2 == 0);
        // A fixed step keeps the animated time per iteration the same however fast the machine
        // runs.
        eng::AnimationSystem::Update(1.0f / 60.0f);
        ++frame;
    }
    benchmark::DoNotOptimize(events);
    // Counts one item per model and frame, so the reported rate is animators per second.
    state.SetItemsProcessed(state.iterations() * MODEL_COUNT);
}
BENCHMARK(BM_AnimatorsOfAWave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
