/*
 * Runs the three first-time hints of a level: moving, experience and the ladder. A hint checks its
 * flag in the loaded save, and the experience and ladder hints set theirs as they begin, pause the
 * game and resume it from a timed callback. Kills arrive through the spawner's event, which Start
 * subscribes to, so that event has to be wired before Start. The ladder hint also keeps a trail
 * that outlasts the pause, until the ladder drops or is destroyed.
 */
#include "level/tutorial/GameplayFTUEController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "frame/animation/CoroutineTemplate.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "services/publisher/PublisherManagers.h"
#include "services/publisher/VorlandSDK.h"

FTUEProgressionSaveData* GameplayFTUEController::Flags() {
    if (GameSaveDataHelper::Instance == nullptr) return nullptr;
    return GameSaveDataHelper::Instance->FtueDataController().FtueProgressionSaveData().get();
}

void GameplayFTUEController::Start() {
    StartRoutine(StartRoutineBody());
}

eng::Routine GameplayFTUEController::StartRoutineBody() {
    if (tutorPath) tutorPath->Initialize(player.Get());
    if (tutorItem) tutorItem->GetGameObject().SetActive(false);
    const FTUEProgressionSaveData* flags = Flags();
    // Once the first-play hint is done, kills are not listened to at all, so enemiesKilled stays
    // at zero.
    if (flags != nullptr && !flags->IsFirstPlayTutorialComplete && EnemyDiedEvent != nullptr) {
        _enemyDiedListener = EnemyDiedEvent->AddListener(*this, [this](int exp) { OnEnemyKilled(exp); });
        _isListeningKills = true;
    }
    co_yield eng::WaitForSeconds{1.0f};
    if (auto* crossPromo = Vorland::SabelSDK::VorlandSDK::CrossPromo()) crossPromo->ShowInterstitial(nullptr);
}

void GameplayFTUEController::Update() {
    // A ladder destroyed while its trail shows would leave the trail for good.
    if (_ladderDrop != nullptr && !ladder) {
        // The event is a member of the ladder and went with it, so the pointer is dropped without
        // removing the listener through it.
        _ladderDrop = nullptr;
        if (tutorPath) tutorPath->HidePath();
        if (tutorUI) tutorUI->HideText();
    }
}

void GameplayFTUEController::OnGameplayStarted() {
    const FTUEProgressionSaveData* flags = Flags();
    // Shares its flag with the experience hint but does not set it, so the move hint can return at
    // a later level start until that hint has run.
    if (flags == nullptr || flags->IsFirstPlayTutorialComplete || !tutorItem) return;
    eng::Ref<TutorialItem> item = tutorItem;
    // The item appears after 1 second and stops at 4, so it plays for about 3. The callbacks hold
    // a reference to the item, which they test because it may be gone by then.
    CoroutineTemplate::WaitAndDoCoroutine(this, 1.0f, [item] {
        if (!item) return;
        CustomLogger::LogMessage("FTUE -> MOVE HINT");
        item->GetGameObject().SetActive(true);
        item->Play();
    });
    CoroutineTemplate::WaitAndDoCoroutine(this, 4.0f, [item] {
        if (item) item->Stop();
    });
}

void GameplayFTUEController::OnEnemyKilled(int /*exp*/) {
    enemiesKilled += 1;
    // Equality makes the hint start at one exact kill. With the default of 1 that is the first;
    // with 0 it would not start this way, because the count is already 1 here.
    if (enemiesKilled == killsForTutor) OnFirstKill();
}

void GameplayFTUEController::OnFirstKill() {
    FTUEProgressionSaveData* flags = Flags();
    if (flags == nullptr || flags->IsFirstPlayTutorialComplete) return;
    // This method can also be called directly, without a subscription, so the listener id is used
    // only while the flag says it is valid.
    if (_isListeningKills && EnemyDiedEvent != nullptr) EnemyDiedEvent->RemoveListener(_enemyDiedListener);
    _isListeningKills = false;
    flags->IsFirstPlayTutorialComplete = true;
    CustomLogger::LogMessage("FTUE -> EXPERIENCE HINT");
    if (tutorUI) tutorUI->ShowText(experienceTutorText);
    PauseTheGame();
    std::vector<eng::GameObject*> lifted;
    if (expirienceContent) lifted.push_back(expirienceContent.Get());
    if (tutorUI) tutorUI->TurnShadeOn(false, true, lifted);
    eng::Ref<TutorUIController> ui = tutorUI;
    // The game is resumed before the UI is tested, so a missing or destroyed UI cannot leave it
    // paused.
    CoroutineTemplate::WaitAndDoCoroutine(this, HINT_PAUSE_SECONDS, [this, ui] {
        ResumeTheGame();
        if (!ui) return;
        ui->HideText();
        ui->TurnShadeOff();
    });
}

void GameplayFTUEController::OnStairsSetup(eng::Transform* interactionZone, eng::Component& placedLadder,
                                           eng::Event<>& onLadderDrop) {
    FTUEProgressionSaveData* flags = Flags();
    if (flags == nullptr || flags->IsStairsTutorialComplete) return;
    // Set at the first ladder, so ladders placed later return above and do not replace the one
    // being tracked.
    flags->IsStairsTutorialComplete = true;
    CustomLogger::LogMessage("FTUE -> LADDER HINT");
    // The trail and the text end differently: the text goes after the pause at the latest, while
    // the trail stays until the drop.
    if (tutorPath) tutorPath->ShowPath(interactionZone);
    if (tutorUI) tutorUI->ShowText(stairsTutorText);
    ladder = eng::Ref<eng::Component>(&placedLadder);
    _ladderDrop = &onLadderDrop;
    _ladderDropListener = onLadderDrop.AddListener(*this, [this] { OnStairsDropped(); });
    PauseTheGame();
    if (tutorUI && interactionZone != nullptr) {
        eng::Camera* camera = eng::Camera::Main();
        // The highlight takes a screen point, with the depth set to zero. Without a main camera
        // the world coordinates are passed as they are.
        const glm::vec3 screen = camera ? camera->WorldToScreenPoint(interactionZone->GetPosition())
                                        : interactionZone->GetPosition();
        tutorUI->TurnHighlightOn(glm::vec3(screen.x, screen.y, 0.0f), LADDER_HIGHLIGHT_SIZE);
    }
    eng::Ref<TutorUIController> ui = tutorUI;
    CoroutineTemplate::WaitAndDoCoroutine(this, HINT_PAUSE_SECONDS, [this, ui] {
        ResumeTheGame();
        if (!ui) return;
        ui->HideText();
        ui->TurnHighlightOff();
    });
}

void GameplayFTUEController::OnStairsDropped() {
    // The event may be touched only while its ladder exists. Clearing the pointer afterwards tells
    // Update that no trail is left to end.
    if (_ladderDrop != nullptr && ladder) _ladderDrop->RemoveListener(_ladderDropListener);
    _ladderDrop = nullptr;
    if (tutorPath) tutorPath->HidePath();
    if (tutorUI) tutorUI->HideText();
}

void GameplayFTUEController::PauseTheGame() {
    // Calling an empty std::function throws, so an unwired pause makes the hints run without
    // stopping the game.
    if (Pause.Pause) Pause.Pause();
}

void GameplayFTUEController::ResumeTheGame() {
    if (Pause.Resume) Pause.Resume();
}
