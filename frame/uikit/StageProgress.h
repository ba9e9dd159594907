#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// One stage marker with its three looks.
struct Stage {
    eng::Ref<eng::Image> image;
    std::string inactiveSprite;
    std::string inProgressSprite;
    std::string doneSprite;
};

// A row of stage markers: done, in progress, not yet reached.
class StageProgress : public eng::Component {
public:
    std::vector<Stage> stages;

    void ResetStages();
    // Marks stage `stage` (from 1) done and the next one in progress; the last stage has no next one.
    void EndStage(int stage);

private:
    static void Show(Stage& stage, const std::string& sprite);
};
