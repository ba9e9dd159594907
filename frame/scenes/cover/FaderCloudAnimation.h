#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// Clouds that slide in from both sides over a background, and back out.
class FaderCloudAnimation : public BaseSceneFaderAnimation {
public:
    // Where a cloud stands when the screen is covered.
    struct CloudStartPos {
        eng::Ref<eng::Image> cloud;
        float startPosX = 0.0f;
    };

    glm::vec2 minMaxMoveTime{0.5f, 1.0f};
    std::vector<eng::Ref<eng::Image>> leftParts;
    std::vector<eng::Ref<eng::Image>> rightParts;
    eng::Ref<eng::Image> bgImage;
    eng::Ref<eng::CanvasGroup> loadingText;
    std::vector<CloudStartPos> startLeftPartPos;
    std::vector<CloudStartPos> startRightPartPos;

    void Awake() override;
    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

private:
    eng::Routine Animation(bool isHide, std::function<void()> callback);
};

}  // namespace Nordvik::SceneFader
