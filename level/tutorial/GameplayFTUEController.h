#pragma once

#include <functional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/ListenerId.h"
#include "frame/singletons/MonoSingleton.h"
#include "frame/uikit/hints/TutorialItem.h"
#include "level/tutorial/PathHintVisualisator.h"
#include "level/tutorial/TutorUIController.h"

class FTUEProgressionSaveData;

// The first-time hints inside a level: the move hint after the first level starts, the experience hint at
// the first kill and the ladder hint when the first enemy ladder stands on the wall. Each runs once per
// save: its flag is set in memory when it starts and reaches the file with the next save.
class GameplayFTUEController : public MonoSingleton<GameplayFTUEController> {
public:
    static constexpr float HINT_PAUSE_SECONDS = 3.0f;
    static constexpr float LADDER_HIGHLIGHT_SIZE = 1.5f;

    // How the hints pause the level. The scene wires them to the pause controller's tutorial hold, which
    // resumes the game only when no one else (the level's task runner) still holds it: a hint's timed
    // resume never releases a card pop-up opened meanwhile.
    struct HintPause {
        std::function<void()> Pause;
        std::function<void()> Resume;
    };

    eng::Ref<PathHintVisualisator> tutorPath;
    eng::Ref<TutorUIController> tutorUI;
    eng::Ref<TutorialItem> tutorItem;
    int killsForTutor = 1;
    std::string stairsTutorText = "Raiders move faster on a ladder!\n\nDrop the ladder\nOn your enemies!";
    std::string experienceTutorText = "Kill raiders\ngain experience to level up!";
    // The experience bar, lifted above the shade by the experience hint.
    eng::Ref<eng::GameObject> expirienceContent;
    eng::Ref<eng::Transform> player;
    int enemiesKilled = 0;

    // Scene wiring: the spawner's kill event and the pause.
    eng::Event<int>* EnemyDiedEvent = nullptr;
    HintPause Pause;

    void Start() override;
    void Update() override;

    // The level controller's call at a level start without the start super talent.
    void OnGameplayStarted();
    // Every placed ladder's call: its drop zone, the ladder and its drop event (a member of the ladder). A
    // ladder destroyed before it drops ends the trail as a drop would.
    void OnStairsSetup(eng::Transform* interactionZone, eng::Component& ladder, eng::Event<>& onLadderDrop);
    void OnEnemyKilled(int exp);
    void OnFirstKill();
    void OnStairsDropped();

private:
    eng::Routine StartRoutineBody();
    // The loaded save's tutorial flags, or null without a save (no hint is shown then).
    static FTUEProgressionSaveData* Flags();
    void PauseTheGame();
    void ResumeTheGame();

    eng::Ref<eng::Component> ladder;
    eng::Event<>* _ladderDrop = nullptr;
    eng::ListenerId _ladderDropListener{};
    eng::ListenerId _enemyDiedListener{};
    bool _isListeningKills = false;
};
