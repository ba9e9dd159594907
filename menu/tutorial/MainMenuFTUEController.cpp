#include "menu/tutorial/MainMenuFTUEController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "frame/animation/CoroutineTemplate.h"
#include "frame/devtools/DeveloperStartScene.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/scenes/SceneFaderController.h"
#include "level/tutorial/TutorUIController.h"
#include "menu/tabs/BottomMenuButton.h"
#include "menu/talents/TalentWidget.h"
#include "menu/talents/TalentWidgetStatus.h"

void MainMenuFTUEController::OnApplicationLaunch(const std::function<void()>& startLevel) {
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (!save) return;
    const std::shared_ptr<FTUEProgressionSaveData> flags =
        save->FtueDataController().FtueProgressionSaveData();
    if (!flags) return;
    // A developer's start scene wins: the menu is only passed through, so the first launch ends without
    // its jump into the first level (the developer's scene is that launch's first stop).
    if (DeveloperStartScene::Requested()) {
        if (flags->IsFirstLaunch) {
            flags->IsFirstLaunch = false;
            save->SaveGame();
        }
        return;
    }
    if (flags->IsFirstLaunch) {
        if (Nordvik::SceneFader::SceneFaderController* fader = _sceneFaderController.Get())
            fader->ShowImmediately();
        flags->IsFirstLaunch = false;
        // Saved before the level opens: a crash in the first level does not replay the first launch.
        save->SaveGame();
        if (startLevel) startLevel();
    }
    if (flags->IsFirstPlayTutorialComplete && !flags->IsTalentsTutorialComplete) StartTalentsTutorial();
}

void MainMenuFTUEController::StartTalentsTutorial() {
    const std::shared_ptr<FTUEProgressionSaveData> flags =
        GameSaveDataHelper::Instance->FtueDataController().FtueProgressionSaveData();
    // In memory only: the flag reaches the file with the next save of the game.
    flags->IsTalentsTutorialComplete = true;
    BottomMenuButton* button = talentsButton.Get();
    TutorUIController* tutor = tutorUI.Get();
    if (!button || !tutor) return;
    _talentsTutorialRunning = true;
    tutor->TurnShadeOn(true, true, {&button->GetGameObject()});
    tutor->ShowPointer(button->GetTransform().GetPosition());
    button->OnMenuButtonClick.AddListener(
        eng::Delegate<BottomMenuButtonType>(this, &MainMenuFTUEController::OnTallentsButtonClick));
}

void MainMenuFTUEController::OnTallentsButtonClick(BottomMenuButtonType /*type*/) {
    TutorUIController* tutor = tutorUI.Get();
    if (tutor) tutor->HidePointer();
    if (BottomMenuButton* button = talentsButton.Get())
        button->OnMenuButtonClick.RemoveListener(
            eng::Delegate<BottomMenuButtonType>(this, &MainMenuFTUEController::OnTallentsButtonClick));
    if (!tutor) return;
    tutor->ShowText(experienceHint);
    std::vector<eng::GameObject*> lifted;
    if (eng::GameObject* widget = experienceWidget.Get()) lifted.push_back(widget);
    tutor->TurnShadeOn(false, true, lifted);
    StartRoutine(CoroutineTemplate::WaitAndDo(HINT_DURATION_SECONDS, [this] {
        if (TutorUIController* overlay = tutorUI.Get()) overlay->HideText();
        HighlightTalent();
    }));
}

void MainMenuFTUEController::HighlightTalent() {
    TalentWidget* found = nullptr;
    for (TalentWidget* widget : eng::SceneManager::FindObjectsOfType<TalentWidget>()) {
        if (widget->ThisTalentStatus() == TalentWidgetStatus::Unlocked_ReadyToBuy) {
            found = widget;
            break;
        }
    }
    talentWidget = eng::Ref<TalentWidget>(found);
    TutorUIController* tutor = tutorUI.Get();
    if (!found) {
        // Nothing to point at (every open talent is bought): the shade must not stay over the menu.
        EndHint();
        return;
    }
    if (!tutor) return;
    tutor->ShowPointer(found->GetTransform().GetPosition());
    tutor->TurnShadeOn(true, true, {&found->GetGameObject()});
    found->TriggerPurchaseTalent.AddListener(
        eng::Delegate<TalentWidget*>(this, &MainMenuFTUEController::OnTalentShown));
}

void MainMenuFTUEController::OnTalentShown(TalentWidget* /*widget*/) {
    EndHint();
    if (TalentWidget* widget = talentWidget.Get())
        widget->TriggerPurchaseTalent.RemoveListener(
            eng::Delegate<TalentWidget*>(this, &MainMenuFTUEController::OnTalentShown));
}

void MainMenuFTUEController::EndHint() {
    if (TutorUIController* tutor = tutorUI.Get()) {
        tutor->TurnShadeOff();
        tutor->HidePointer();
    }
    _talentsTutorialRunning = false;
}
