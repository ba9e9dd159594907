#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "menu/lobby/MainMenuScenePlayButtonType.h"

class AreaWidget;
class BasicButton;
class GameAreaConfig;
class GameAreaSaveData;

namespace eng {
class GameObject;
class Label;
}  // namespace eng

// The lobby's page: the area's name and progress, the next and previous area buttons and the three
// main buttons, of which one is shown.
class MainMenuSceneContentWidget : public eng::Component {
public:
    eng::Ref<AreaWidget> _areaWidget;
    eng::Ref<BasicButton> _moveToNextAreaButton;
    eng::Ref<BasicButton> _moveToPreviousAreaButton;
    eng::Ref<eng::Label> _areaNameLabel;
    eng::Ref<eng::GameObject> _buttonsContainer;
    eng::Ref<BasicButton> _playButton;
    eng::Ref<BasicButton> _playButton_locked;
    eng::Ref<BasicButton> _restartAreaClick;

    eng::Event<> OnPlayLevelClick;
    eng::Event<> OnAreaRestartClick;
    eng::Event<> OnLockedButtonClick;
    eng::Event<> OnMoveToNextAreaClick;
    eng::Event<> OnMoveToPreviousAreaClick;

    void ConnectButtonsSignals();
    void InitializeAreaProgressWidget(const std::shared_ptr<GameAreaConfig>& config,
                                      const std::shared_ptr<GameAreaSaveData>& saveData);
    // Hides the play, restart and locked buttons and shows the one asked for.
    void ActivateButton(MainMenuScenePlayButtonType type);

private:
    void InitializePlayButton();
    void InitializeRestartButton();
    void InitializeLockedButton();
    void InitializeMoveToNextAreaButton();
    void InitializeMoveToPreviousAreaButton();
};
