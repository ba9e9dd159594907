/*
 * Turns clicks on the lobby page's buttons into the widget's own events, so listeners deal with
 * the page and not with its buttons. A click reaches those events after ConnectButtonsSignals has
 * wired the buttons, while ActivateButton decides which main button can be seen. An empty button
 * or area reference is passed over, so a page that lacks some of them still works.
 */
#include "menu/lobby/MainMenuSceneContentWidget.h"

#include "engine/core/GameObject.h"
#include "frame/widgets/BasicButton.h"
#include "menu/lobby/AreaWidget.h"

void MainMenuSceneContentWidget::ConnectButtonsSignals() {
    InitializePlayButton();
    InitializeRestartButton();
    InitializeLockedButton();
    InitializeMoveToNextAreaButton();
    InitializeMoveToPreviousAreaButton();
}

void MainMenuSceneContentWidget::InitializePlayButton() {
    if (BasicButton* button = _playButton.Get()) {
        // Clearing first keeps one click at one event when the wiring runs again; otherwise a
        // second run would raise OnPlayLevelClick twice for a click.
        button->RemoveAllListeners();
        button->AddListener(eng::Delegate<>(*this, [this] { OnPlayLevelClick.Invoke(); }));
    }
}

void MainMenuSceneContentWidget::InitializeRestartButton() {
    if (BasicButton* button = _restartAreaClick.Get()) {
        button->RemoveAllListeners();
        button->AddListener(eng::Delegate<>(*this, [this] { OnAreaRestartClick.Invoke(); }));
    }
}

void MainMenuSceneContentWidget::InitializeLockedButton() {
    if (BasicButton* button = _playButton_locked.Get()) {
        button->RemoveAllListeners();
        button->AddListener(eng::Delegate<>(*this, [this] { OnLockedButtonClick.Invoke(); }));
    }
}

void MainMenuSceneContentWidget::InitializeMoveToNextAreaButton() {
    if (BasicButton* button = _moveToNextAreaButton.Get())
        button->AddListener(eng::Delegate<>(*this, [this] { OnMoveToNextAreaClick.Invoke(); }));
}

void MainMenuSceneContentWidget::InitializeMoveToPreviousAreaButton() {
    if (BasicButton* button = _moveToPreviousAreaButton.Get())
        button->AddListener(eng::Delegate<>(*this, [this] { OnMoveToPreviousAreaClick.Invoke(); }));
}

void MainMenuSceneContentWidget::InitializeAreaProgressWidget(
    const std::shared_ptr<GameAreaConfig>& config, const std::shared_ptr<GameAreaSaveData>& saveData) {
    if (AreaWidget* area = _areaWidget.Get()) area->Initialize(config, saveData);
}

void MainMenuSceneContentWidget::ActivateButton(MainMenuScenePlayButtonType type) {
    struct Choice {
        BasicButton* Button;
        MainMenuScenePlayButtonType Type;
    };
    const Choice choices[] = {{_playButton.Get(), MainMenuScenePlayButtonType::PlayLevel},
                              {_restartAreaClick.Get(), MainMenuScenePlayButtonType::RestartAre},
                              {_playButton_locked.Get(), MainMenuScenePlayButtonType::Locked}};
    // Hiding comes as a pass of its own, before anything is shown, so the result does not depend
    // on the order of the table. With Locked, for example, the three buttons go off and
    // _playButton_locked comes back on.
    for (const Choice& choice : choices)
        if (choice.Button) choice.Button->GetGameObject().SetActive(false);
    for (const Choice& choice : choices)
        if (choice.Button && choice.Type == type) choice.Button->GetGameObject().SetActive(true);
}
