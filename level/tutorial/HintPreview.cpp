#include "level/tutorial/HintPreview.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/render/MeshRenderer.h"
#include "frame/animation/CoroutineTemplate.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "level/hero/WallTopBuilder.h"
#include "level/tutorial/GameplayFTUEController.h"

namespace {

// A ladder's stand-in for the ladder hint: its drop zone marked on the walkway.
class PreviewLadder : public eng::Component {
public:
    // Lives inside the component because the controller keeps a pointer to it and relies on the
    // event lasting as long as the ladder.
    eng::Event<> OnLadderDrop;
};

FTUEProgressionSaveData* Flags() {
    if (GameSaveDataHelper::Instance == nullptr) return nullptr;
    return GameSaveDataHelper::Instance->FtueDataController().FtueProgressionSaveData().get();
}

void ShowLadderHint(GameplayFTUEController& hints, float distance) {
    const glm::vec3 hero = hints.player ? hints.player->GetPosition() : glm::vec3(0.0f);
    // The ladder goes towards the middle of the wall and, if the distance is long enough, past it.
    // A hero at -2 with distance 8 gets it at 6, and a hero at 3 with distance 3.5 gets it at
    // -0.5. A hero at exactly 0 gets it on the negative side.
    const float x = hero.x < 0.0f ? hero.x + distance : hero.x - distance;
    eng::GameObject* ladder = eng::GameObject::Create("PreviewLadder");
    ladder->GetTransform().SetPosition({x, WallTopBuilder::WALKWAY_TOP, 0.4f});
    eng::GameObject* mark = eng::GameObject::Create("DropZoneMark", &ladder->GetTransform());
    mark->GetTransform().SetLocalScale({1.6f, 0.02f, 1.6f});
    mark->GetTransform().SetLocalPosition({0.0f, 0.02f, 0.0f});
    eng::MeshRenderer::AddPrimitive(*mark, eng::PrimitiveType::Cylinder, {0.95f, 0.3f, 0.2f, 1.0f});
    auto* component = ladder->AddComponent<PreviewLadder>();
    // The ladder's own transform serves as the interaction zone, so the trail and the highlight
    // point at its position.
    hints.OnStairsSetup(&ladder->GetTransform(), *component, component->OnLadderDrop);
}

}  // namespace

void HintPreview::ShowFromEnvironment() {
    const char* setting = std::getenv(ENVIRONMENT);
    if (setting == nullptr || *setting == '\0') return;
    const std::string hint = setting;
    // Checked before the wait, so a mistyped name is logged at once. The comparison is exact,
    // including case.
    if (hint != "move" && hint != "experience" && hint != "ladder" && hint != "ladder-near") {
        CustomLogger::LogError("UNKNOWN HINT TO SHOW: " + hint +
                               " (move, experience, ladder or ladder-near)");
        return;
    }
    GameplayFTUEController* hints = GameplayFTUEController::Instance();
    if (hints == nullptr) return;
    eng::Ref<GameplayFTUEController> ref(hints);
    // The other hints wait for a first level's move hint to be over.
    const float delay = hint == "move" ? 0.0f : MOVE_HINT_OVER_SECONDS;
    // The wait runs on the controller, and the callback still tests its reference. The save is
    // looked up inside the callback, so the flags changed are those of the save loaded at that
    // moment.
    CoroutineTemplate::WaitAndDoCoroutine(hints, delay, [ref, hint] {
        if (!ref) return;
        FTUEProgressionSaveData* flags = Flags();
        if (flags == nullptr) {
            CustomLogger::LogError("NO SAVE: THE HINTS ARE OFF");
            return;
        }
        CustomLogger::LogMessage("SHOW HINT: " + hint);
        if (hint == "move") {
            // Stays cleared after this call, since the move hint does not set it; a first kill can
            // then still bring the experience hint.
            flags->IsFirstPlayTutorialComplete = false;
            ref->OnGameplayStarted();
        } else if (hint == "experience") {
            flags->IsFirstPlayTutorialComplete = false;
            // Called directly, so the hint needs no kill and leaves the kill count alone.
            ref->OnFirstKill();
        } else {
            // Both ladder names arrive here and differ just in the distance used below.
            flags->IsStairsTutorialComplete = false;
            // Far: the arrows lead out of the picture; near: the circle is in it and no arrow is needed.
            ShowLadderHint(*ref, hint == "ladder" ? 8.0f : 3.5f);
        }
    });
}
