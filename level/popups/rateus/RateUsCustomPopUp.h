#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUp.h"

// The five-star rating prompt: submit and cancel appear once a star is chosen.
class RateUsCustomPopUp : public PopUp {
public:
    eng::Ref<BasicButton> _submitButton;
    eng::Ref<BasicButton> _cancelButton;
    std::vector<eng::Ref<BasicButton>> starButtons;
    std::string fullStar = "Star";
    std::string emptyStar = "StarEmpty";
    std::vector<eng::Ref<eng::Image>> stars;
    int rating = 0;
    eng::Event<int> OnSubmitClicked;
    eng::Event<> OnCancelClicked;
    bool isStarSelected = false;

    // Rewires the buttons and empties the stars. A second showing in one scene starts from no choice.
    void Initialize();
    // Hides submit and cancel until a star is chosen, then opens as every pop-up does.
    eng::Task<> AnimatePopUpShow() override;
    void StarClick(int id);

private:
    void ShowStar(std::size_t index, bool full);
};
