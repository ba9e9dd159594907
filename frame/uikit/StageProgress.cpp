/*
 * Switches stage sprites as stages finish, ignoring indices outside the row.
 */
#include "frame/uikit/StageProgress.h"

void StageProgress::Show(Stage& stage, const std::string& sprite) {
    if (stage.image) stage.image->SetSprite(sprite);
}

void StageProgress::ResetStages() {
    for (Stage& stage : stages) Show(stage, stage.inactiveSprite);
    if (!stages.empty()) Show(stages.front(), stages.front().inProgressSprite);
}

// With three stages, EndStage(1) marks index 0 done and index 1 in progress; EndStage(3) marks
// only index 2 done.
void StageProgress::EndStage(int stage) {
    const int count = static_cast<int>(stages.size());
    const int done = stage - 1;
    if (done >= 0 && done < count) Show(stages[done], stages[done].doneSprite);
    if (stage >= 0 && stage < count) Show(stages[stage], stages[stage].inProgressSprite);
}
